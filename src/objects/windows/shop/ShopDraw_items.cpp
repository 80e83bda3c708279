// The shop panel's item grid with its fly-ins, the empty-garage notice and the hovered item's details.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/TextUtil.h"
#include "core/gfx/CachedTextCut.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/windows/shop/ShopDraw.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/GameWindow.h"
#include "objects/company/GlobalState.h"
#include "objects/shop/Shop.h"

namespace {

// Loose PC parts and floor tiles sit on a plain box; everything else on the "ItemBack" picture.
bool onPlainBox(const Object& type) { return type.isComponent(false) || type.subtype == stFloorTile; }

// The gold of the detail lines.
constexpr SDL_Color kDetailGold = palette::kGold;
// Pixels between the description and the price and power column beside it.
constexpr int kRightColumnGap = 10;
// Labels beside the picture stay this far inside the card's picture box: within the frame the box's picture draws
// 3 pixels in, with room for the pixel the picture's placement may lose to rounding on either side.
constexpr int kCardFrameInset = 5;
// The card's lines end this far above the panel's bottom edge.
constexpr int kCardBottomMargin = 6;

// The type's picture in that orientation with the labels the shop's pictures print on it, at zoom 1 with the
// picture's top left corner at (0, 0): wider or taller than the picture where a label stands beside it (an ASIC's
// coin above its corner, its number below the other, a memory stick's size above it).
SDL_Rect labelledPicture(const Object& type, int orientation) {
  const ImageRef& picture = type.gfx.background(std::clamp(orientation, 0, 3));
  SDL_Rect bounds{0, 0, picture.w, picture.h};
  for (const Marking& mark : type.mark) {
    if ((mark.layers & shopPictureMode) == 0 || !mark.gfx.hasPicture()) continue;
    const SDL_Rect label{mark.offsetX, mark.offsetY, mark.gfx.w, mark.gfx.h};
    SDL_UnionRect(&bounds, &label, &bounds);
  }
  return bounds;
}

// The box the card's picture is centred in and its zoom: the picture fitted into the card's box at no more than
// the wanted zoom. Where labels stand beside the picture, the picture and its labels are fitted as one inside the
// box's frame and centred there, so that no label reaches past the box (a motherboard fits itself).
SDL_Rect cardPictureBox(const Object& type, int orientation, const SDL_Rect& box, float wanted, float& zoom) {
  zoom = fittedZoom(&type, orientation, box.w, box.h, wanted);
  const ImageRef& picture = type.gfx.background(std::clamp(orientation, 0, 3));
  if (type.type == itMotherboard || !picture.hasPicture()) return box;
  const SDL_Rect bounds = labelledPicture(type, orientation);
  if (bounds.x >= 0 && bounds.y >= 0 && bounds.x + bounds.w <= picture.w && bounds.y + bounds.h <= picture.h) return box;
  const float roomW = static_cast<float>(box.w - 2 * kCardFrameInset);
  const float roomH = static_cast<float>(box.h - 2 * kCardFrameInset);
  zoom = std::min({wanted, roomW / static_cast<float>(bounds.w), roomH / static_cast<float>(bounds.h)});
  // The labelled picture's middle, seen from the picture's own middle: the picture moves the other way.
  const float fromMiddleX = static_cast<float>(bounds.x) + static_cast<float>(bounds.w - picture.w) / 2.0f;
  const float fromMiddleY = static_cast<float>(bounds.y) + static_cast<float>(bounds.h - picture.h) / 2.0f;
  return SDL_Rect{box.x - static_cast<int>(std::lround(fromMiddleX * zoom)), box.y - static_cast<int>(std::lround(fromMiddleY * zoom)),
                  box.w, box.h};
}

// A row of the card's text column: its text (a label where a value follows), a second text beside it (the CPU's
// noise value), or a hash rate in the detail text right-aligned at rateRight; the pixels above it.
struct CardRow {
  int gap = 0;
  CachedText* text = nullptr;
  CachedText* second = nullptr;
  int secondX = 0;
  std::string rate;
  int rateRight = 0;
};

CardRow textRow(int gap, CachedText* text, CachedText* second = nullptr, int secondX = 0) {
  CardRow row;
  row.gap = gap;
  row.text = text;
  row.second = second;
  row.secondX = secondX;
  return row;
}

int rowHeight(const CardRow& row, CachedText& value) {
  int height = row.text ? row.text->height : 0;
  if (row.second) height = std::max(height, row.second->height);
  if (!row.rate.empty()) {
    value.setText(row.rate);
    height = std::max(height, value.height);
  }
  return height;
}

}  // namespace

void ShopDraw::drawItems(WindowContext& context) {
  TRACE("ShopDraw::drawItems");
  widgets.hover.buyButtonHovered = false;
  drawColoredBox(grid, toSdlColor(shop->getDarkColor()));
  if (!camera) return;
  std::vector<Item*> items = shop->getCurrentItems();
  const int n = static_cast<int>(items.size());
  widgets.drawnCells.clear();
  if (n == 0) {
    if (!shop->isShop) drawEmptyGarageNotice();
    return;
  }
  ScrollBar& bar = widgets.scroll;
  if (shop->scrollToTopRequested) {
    bar.resetPosition();
    shop->scrollToTopRequested = false;
  }
  const int contentHeight = (n + columns - 1) / columns * shopCellPitch + 5;
  const int viewHeight = grid.h;
  renderCount += drawScrollBar(*camera, grid.x + columns * shopCellPitch + 5, grid.y + 4, contentHeight, viewHeight, bar,
                               pointer.x, pointer.y);
  const int s = bar.pos();
  bool arrivalsDone = false;
  for (int i = s / shopCellPitch * columns; i < n; i++) {
    camera->setCropRect(&grid);
    Item* item = items[i];
    if (!item || !item->type()) continue;
    const Object& type = *item->type();
    SDL_Rect cell{grid.x + shopCellInset + (i % columns) * shopCellPitch,
                  grid.y + shopCellInset + (i / columns) * shopCellPitch - s, shopCellSize, shopCellSize};
    // A fly-in advances only while its cell shows; when one arrives they all end (after the walk).
    auto arrival = shop->arrivals.find(item->uid);
    if (arrival != shop->arrivals.end() && !arrivalsDone && SDL_HasIntersection(&cell, &grid)) {
      ItemArrival& fly = arrival->second;
      fly.progress -= frameTime;
      if (fly.progress <= 0) {
        arrivalsDone = true;
      } else {
        camera->setCropRect(nullptr);
        const double p = fly.progress;
        cell.x = static_cast<int>((1 - p) * cell.x + p * fly.startX);
        cell.y = static_cast<int>((1 - p) * cell.y + p * fly.startY);
        fly.startX = cell.x;
        fly.startY = cell.y;
      }
    }
    SDL_Rect visible{0, 0, 0, 0};
    const bool shows = SDL_IntersectRect(&cell, &grid, &visible);
    if (shows) widgets.drawnCells.emplace_back(item, visible);
    if (selectionAllowed && shows && SDL_PointInRect(&pointer, &visible)) widgets.hover.setHoveredItem(*shop, item);
    if (widgets.hover.hoveredItem(*shop) == item && assets)
      renderCount += drawAtlasImage(*camera, assets->getAtlasImage("pack.png", "shopCursor"), cell.x - 5, cell.y - 5);
    bool drawn = false;
    if (onPlainBox(type)) {
      drawn = camera->renderCroppedBox(cell, kComponentBoxColour.r, kComponentBoxColour.g, kComponentBoxColour.b, 255);
    } else if (itemBack && itemBack->texture) {
      const SDL_Rect src{itemBack->x, itemBack->y, itemBack->w, itemBack->h};
      drawn = camera->renderCropped(itemBack->texture, &src, &cell);
    }
    if (!drawn) {
      // Below the view: the rest of the section lies lower still.
      if (cell.y >= grid.y + grid.h) break;
      continue;
    }
    renderCount += 1;
    camera->zoom = static_cast<float>(type.shopImageZoom);
    renderCount += context.host.drawItemPicture(camera, item, cell);
  }
  if (arrivalsDone) shop->arrivals.clear();
  camera->zoom = savedZoom;
  camera->setCropRect(nullptr);
}

void ShopDraw::drawEmptyGarageNotice() {
  CachedTextCollection* body = assets ? assets->getCachedTexts("thin16silver", false) : nullptr;
  CachedText* notice = body ? body->get(translate("(no items)", "shown in empty storage")) : nullptr;
  if (!notice || !camera) return;
  const int centre = grid.x + grid.w / 2;
  if (shop->topTab > topTabFurniture) {
    renderCount += notice->draw(centre - notice->width / 2, grid.y + grid.h / 2 - notice->height);
    return;
  }
  renderCount += notice->draw(centre - notice->width / 2, grid.y + grid.h / 3 - notice->height);
  AtlasImage* image = assets->getAtlasImage("pack.png", "buttons/shop-press");
  CachedTextCollection* labels = assets->getCachedTexts("contextMenu", false);
  const int imageW = image ? image->w : 0;
  const int imageH = image ? image->h : 0;
  CachedText* label = labels ? labels->get(translate("Want to buy some?"), grid.w - imageW - 60) : nullptr;
  if (!label) return;
  const int w = imageW + label->width + 36;
  const int h = std::max(imageH, label->height) + 24;
  const SDL_Rect rect{centre - w / 2, grid.y + grid.h / 2, w, h};
  ButtonDraw3D button(camera, grid, pointer.x, pointer.y);
  button.textOffset = imageW + 24;
  renderCount += button.draw(rect.x, rect.y, rect.w, rect.h, label, &widgets.hover.buyButtonHovered);
  renderCount += drawAtlasImage(*camera, image, rect.x + 12, rect.y + h / 2 - imageH / 2);
}

void ShopDraw::drawSelectedItemInfo(WindowContext& context) {
  TRACE("ShopDraw::drawSelectedItemInfo");
  Item* item = widgets.hover.hoveredItem(*shop);
  if (!item || !item->type() || !camera || !assets) return;
  const Object& type = *item->type();
  const int backW = itemBack ? itemBack->w : shopCellSize;
  const int backH = itemBack ? itemBack->h : shopCellSize;
  const SDL_Rect picture{grid.x, grid.y + grid.h + 11, backW, backH};
  if (!onPlainBox(type)) {
    if (itemBack && itemBack->texture) {
      const SDL_Rect src{itemBack->x, itemBack->y, itemBack->w, itemBack->h};
      renderCount += camera->renderCropped(itemBack->texture, &src, &picture) ? 1 : 0;
    }
  } else if (type.type != itMotherboard) {
    renderCount += fillRect(*camera, picture, kComponentBoxColour);
  }
  float zoom = 1.0f;
  const SDL_Rect pictureBox = cardPictureBox(type, item->ori, picture, static_cast<float>(type.shopImageZoom * 2), zoom);
  camera->zoom = zoom;
  renderCount += context.host.drawItemPicture(camera, item, pictureBox);
  camera->zoom = savedZoom;

  CachedTextCollection* bold = assets->getCachedTexts("twentyone0", false);
  CachedTextCollection* small = assets->getCachedTexts("thin12", false);
  if (!bold || !small) return;
  if (!widgets.nameText) widgets.nameText = std::make_unique<CachedText>(camera, bold->font, bold->color, "");
  if (!widgets.detailText) widgets.detailText = std::make_unique<CachedText>(camera, small->font, kDetailGold, "");
  const int wrap = gridFrame.w - picture.w - 40;
  const int column = picture.x + picture.w + 10;
  const bool completeBuild = shop->isShop && type.subtype == stPC && !item->contents.empty();
  // The price and the power stand bottom right; the description wraps short of them so that they never meet.
  const bool miner = type.type == itCPU || isRealGPU(&type) || type.subtype == stASIC || type.subtype == stFPGA;
  CachedText* power = miner ? small->get(std::to_string(static_cast<long long>(type.kW * 1000)) + "W") : nullptr;
  CachedText* price = shop->isShop ? bold->get(context.company.getLocalAmountAsString(Shop::priceForSale(*item, context.company.datum, context.company.scenario.region.hardwarePrices))) : nullptr;
  const int rightColumn = std::max(power ? power->width : 0, price ? price->width : 0);
  const int textWrap = rightColumn > 0 ? std::max(wrap - rightColumn - kRightColumnGap, wrap / 2) : wrap;

  // The column's rows from the top; the name and the description are laid out below, as far as the card has room.
  std::vector<CardRow> rows;
  rows.push_back(CardRow{});  // the name
  if (type.type == itCPU) {
    CachedText* label = small->get(translate("Noise at full load:"));
    CachedText* value = small->get(formatNumber(type.noiseMaxDB, 1) + " dB");
    if (label && value) rows.push_back(textRow(0, label, value, label->width + 8));
  }
  const bool described = !completeBuild && !type.description.empty();
  if (described) rows.push_back(CardRow{});  // the description
  const size_t descriptionRow = rows.size() - 1;
  if (miner) {
    CachedText& value = *widgets.detailText;
    int columnWidth = 0;
    for (const auto& [algorithm, rate] : type.hashRate) {
      value.setText(GlobalState::formatHashRateTHs(rate / 1000000.0));
      CachedText* label = small->get(algorithm);
      columnWidth = std::max(columnWidth, value.width + 10 + (label ? label->width : 0));
    }
    int gap = 3;
    for (const auto& [algorithm, rate] : type.hashRate) {
      CardRow row = textRow(gap, small->get(algorithm));
      row.rate = GlobalState::formatHashRateTHs(rate / 1000000.0);
      row.rateRight = columnWidth;
      rows.push_back(row);
      gap = 0;
    }
  }
  if (!completeBuild && (type.subtype == stPC || type.subtype == stRack)) {
    if (type.subtype == stPC) {
      int fans = 0;
      for (const ObjectSlot& slot : type.slot) fans += slot.type == itFAN;
      std::string removal = Translator::insertNumber(translate("#% heat removal", "percent of heat removed by fans"),
                                                     static_cast<int>(item->getFanHeatRemoved() * 100));
      if (CachedText* text = small->get(translatePlural(fans, "# fan", "# fans", "Number of fans in PC case") + " (" + removal + ")"))
        rows.push_back(textRow(3, text));
    }
    std::string dust = Translator::insertNumber(translate("#% dust reduction."), static_cast<int>(type.dustReduction01 * 100));
    if (CachedText* text = small->get(dust)) {
      rows.push_back(textRow(0, text));
      if (type.noiseMaxDB != 0) {
        std::string noise = Translator::insertNumber(translate("Keeps noise under # dB."), static_cast<int>(type.noiseMaxDB));
        if (CachedText* under = small->get(noise)) rows.push_back(textRow(0, under));
      }
    }
  }
  if (completeBuild) {
    CachedText* parts = small->get(translatePlural(item->getChildrenCount(), "+ # component", "+ # components",
                                                   "hardware with components. Example: motherboard + 3 components like "
                                                   "RAM, GPU, CPU plugged into it"));
    if (parts) rows.push_back(textRow(10, parts));
  }

  // The card's lines keep inside its box, above the panel's bottom edge: when they would pass it, the name gives up
  // lines first (the hint bar's title below shows it whole), then the description; each cut ends in an ellipsis.
  const int bottom = gridFrame.y + gridFrame.h - kCardBottomMargin;
  ShopPanelWidgets::CardFit& fit = widgets.cardFit;
  const std::string key = item->name + '\x1f' + (described ? type.description : std::string()) + '\x1f' +
                          std::to_string(wrap) + ',' + std::to_string(textWrap) + ',' + std::to_string(bottom - picture.y) + ',' +
                          std::to_string(reinterpret_cast<uintptr_t>(bold->font)) + ',' +
                          std::to_string(reinterpret_cast<uintptr_t>(small->font));
  CachedText& name = *widgets.nameText;
  auto columnHeight = [&](const std::string& shownName, const std::string& shownDescription) {
    name.setTextWrapped(shownName, wrap);
    rows.front().text = &name;
    if (described) rows[descriptionRow].text = shownDescription.empty() ? nullptr : small->get(shownDescription, textWrap);
    int height = 0;
    for (const CardRow& row : rows) height += row.gap + rowHeight(row, *widgets.detailText);
    return height;
  };
  if (fit.key != key) {
    fit.key = key;
    fit.name = item->name;
    fit.description = described ? type.description : std::string();
    const int room = bottom - picture.y;
    auto over = [&] { return columnHeight(fit.name, fit.description) > room; };
    auto give = [&](std::string& shown, const std::string& whole, CachedTextCollection& texts, int width, int least) {
      CachedText* laid = texts.get(whole, width);
      for (int lines = laid ? laid->lines - 1 : 0; lines >= least && over(); lines--) shown = cutTextToLines(texts, whole, width, lines);
    };
    if (over()) give(fit.name, item->name, *bold, wrap, 1);
    if (over() && described) give(fit.description, type.description, *small, textWrap, 0);
  }
  columnHeight(fit.name, fit.description);

  int line = picture.y;
  for (const CardRow& row : rows) {
    line += row.gap;
    const int height = rowHeight(row, *widgets.detailText);
    // Whatever would still pass the box's bottom (a mod's long list of rates) is left out.
    if (line + height > bottom) break;
    if (row.text) renderCount += row.text->draw(column, line);
    if (row.second) renderCount += row.second->draw(column + row.secondX, line);
    if (!row.rate.empty()) {
      CachedText& value = *widgets.detailText;
      value.setText(row.rate);
      renderCount += value.draw(column + row.rateRight - value.width, line);
    }
    line += height;
  }
  int priceBottom = picture.y + picture.h;
  const int right = grid.x + grid.w - 5;
  if (price) {
    renderCount += price->draw(right - price->width, priceBottom - price->height);
    priceBottom -= price->height;
  }
  if (power) renderCount += power->draw(right - power->width, priceBottom - power->height);
}

