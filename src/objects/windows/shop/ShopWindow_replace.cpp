// ShopWindow::drawReplacement, drawReplacementProgress, drawReplacementItem: the hardware replacement page beside the shop.
#include <algorithm>
#include <string>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/InterfaceHelpers.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/shop/HardwareReplacement.h"
#include "objects/shop/Shop.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/shop/ShopWindow.h"

namespace {

// Translator note shared by the replacement page's strings.
const char* const kReplaceComment = "replacing hardware";
// Border of the 70-px item box; the inner 68-px square is filled over it.
constexpr SDL_Color kItemBoxEdge{8, 8, 8, 255};
constexpr SDL_Color kBarWell = palette::kBarFrame;
// Fill of the bar while steps are still running.
constexpr SDL_Color kBarRunning{115, 176, 4, 255};
// Fill of the whole bar once the replacement has finished.
constexpr SDL_Color kBarDone{158, 196, 76, 255};
// The "Replace all" button's colour while it may start.
constexpr SDL_Color kReplaceAllFace{113, 60, 71, 255};
// Time a frame gives the running replacement.
constexpr uint32_t kReplacementBudgetMs = 5;

// The owned text for a changing line, made on first use in the collection's font.
CachedText& changingText(ShopScreenWidgets& widgets, int which, Camera* camera, CachedTextCollection& style) {
  // Each index has its own owned slot in widgets.replaceTexts. It is created once with empty text,
  // then setText is called every frame, so text that changes reuses the same object.
  std::unique_ptr<CachedText>& text = widgets.replaceTexts[which];
  if (!text) text = std::make_unique<CachedText>(camera, style.font, style.color, "");
  return *text;
}

// Only the first occurrence of key is replaced, and text without the key comes back unchanged. For
// example, with "[NUMBER]" and "35", "Found [NUMBER] in [LOCATION]." becomes "Found 35 in
// [LOCATION]."
std::string withNumber(std::string text, const std::string& key, const std::string& value) {
  if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

}  // namespace

// Draws one 70×70 item box. With an item it shows the item's picture; without one it shows which
// mouse button fills the box (left for the item to remove, right for the replacement). hovered is
// only ever set to true here, never cleared.
int ShopWindow::drawReplacementItem(Camera* view, Item* item, int x, int y, SDL_Point mouse, bool& hovered, bool remove,
                                    WindowContext& context) {
  TRACE("ShopWindow::drawReplacementItem");
  Camera& camera = *view;
  int count = fillRect(camera, {x, y, 70, 70}, kItemBoxEdge);
  const SDL_Rect inner{x + 1, y + 1, 68, 68};
  const Object* type = item ? item->type() : nullptr;
  if (type) {
    // Only a box holding an item reports hover.
    if (SDL_PointInRect(&mouse, &inner)) hovered = true;
    AtlasImage* back = context.assets ? context.assets->getAtlasImage("pack.png", "ItemBack") : nullptr;
    // Components, floor tiles, or a missing ItemBack texture all get the flat box colour.
    if (type->isComponent(false) || type->subtype == stFloorTile || !back || !back->texture) {
      count += fillRect(camera, inner, kComponentBoxColour);
    } else {
      const SDL_Rect src{back->x, back->y, back->w, back->h};
      count += camera.renderCropped(back->texture, &src, &inner) ? 1 : 0;
    }
    // The type's shop zoom applies only while its picture is drawn; the camera's own zoom is
    // restored after.
    const float zoom = camera.zoom;
    camera.zoom = static_cast<float>(type->shopImageZoom);
    count += context.host.drawItemPicture(view, item, inner);
    camera.zoom = zoom;
    return count;
  }
  // Empty box: a flat fill plus a mouse icon centred in the 68-px square.
  count += fillRect(camera, inner, kComponentBoxColour);
  AtlasImage* mouseImage = context.assets ? context.assets->getAtlasImage("build.png", remove ? "mouse-lmb" : "mouse-rmb") : nullptr;
  if (mouseImage) count += drawAtlasImage(camera, mouseImage, inner.x + inner.w / 2 - mouseImage->w / 2, inner.y + inner.h / 2 - mouseImage->h / 2);
  return count;
}

// Every widget rect is cleared first, so widgets not drawn this frame keep empty rects and cannot
// be hit. A replacement that has not started (state 0) gets the setup page drawn here; any other
// state hands the whole frame to drawReplacementProgress.
int ShopWindow::drawReplacement(Camera* view, Shop* shop, const SDL_Rect& panel, SDL_Point mouse, WindowContext& context) {
  TRACE("ShopWindow::drawReplacement");
  for (SDL_Rect& rect : replaceRects) rect = SDL_Rect{0, 0, 0, 0};
  HardwareReplacementInfo& info = shop->replacement;
  if (info.state != 0) return drawReplacementProgress(view, shop, panel, mouse, context);
  AssetManager* assets = context.assets;
  CachedTextCollection* heading = assets ? assets->getCachedTexts("contextMenu", false) : nullptr;
  CachedTextCollection* body = assets ? assets->getCachedTexts("thin16silver", false) : nullptr;
  if (!view || !heading || !body) return 0;
  Camera& camera = *view;
  GlobalState& company = context.company;
  const int x = panel.x + 15;
  const int w = panel.w - 30;
  int y = panel.y + 15;
  int count = 0;
  // y moves down past each block as it is drawn.
  if (CachedText* line = heading->get(translate("Select items on the left side", "list of items is on the left side of the screen"), w)) {
    count += line->draw(x, y);
    y += line->height + 3;
  }
  if (CachedText* line = body->get(translate("To replace broken hardware, set the same item in both boxes below.", kReplaceComment), w)) {
    count += line->draw(x, y);
    y += line->height + 6;
  }
  AtlasImage* arrow = assets->getAtlasImage("build.png", "arrow-white-left");
  const int arrowH = arrow ? arrow->h : 0;
  // The two rows: the item to remove (left click) and the replacement (right click).
  for (int row = 0; row < 2; row++) {
    const bool remove = row == 0;
    Item* item = remove ? info.itemToReplace : info.replacement;
    // The arrow is centred on the 70-px box: y + 35 − arrowH / 2.
    if (arrow) count += drawAtlasImage(camera, arrow, x, y + 35 - arrowH / 2);
    const int boxX = x + arrowH + 3;
    // Stored so the pointer handler can tell which box was clicked.
    replaceRects[remove ? replaceRemoveBox : replaceReplacementBox] = SDL_Rect{boxX, y, 70, 70};
    count += drawReplacementItem(view, item, boxX, y, mouse, remove ? hoverOf(*shop).replaceRemoveHovered : hoverOf(*shop).replaceReplacementHovered,
                                 remove, context);
    // The text starts 7 px after the box, which spans arrowH + 3 to arrowH + 73.
    const int tx = x + arrowH + 80;
    int ty = y;
    const std::string instruction = remove ? translate("Left click to set item to remove", kReplaceComment)
                                           : translate("Right click to set the replacement", kReplaceComment);
    if (CachedText* line = body->get(instruction, panel.w - 110)) {
      count += line->draw(tx, ty);
      ty += line->height;
    }
    if (item) {
      if (CachedText* name = heading->get(item->name)) {
        count += name->draw(tx, ty);
        ty += name->height;
      }
      if (remove) {
        std::string found;
        // For every facility, the text has only [NUMBER] to fill; otherwise [LOCATION] becomes the
        // current facility's building name, or empty when there is none.
        if (info.allFacilities) {
          found = translate("Found [NUMBER] in all facilities.", "replacing hardware. How many items were found, ex: Found 35 in all facilities");
        } else {
          Facility* here = company.getCurrentFacility();
          found = withNumber(translate("Found [NUMBER] in [LOCATION].", "replacing hardware. How many items were found, ex: Found 35 in Laboratory"),
                             "[LOCATION]", here ? here->building.name : std::string());
        }
        CachedText& line = changingText(widgets, replaceTextFound, view, *body);
        line.setText(withNumber(found, "[NUMBER]", std::to_string(info.matched)));
        count += line.draw(tx, ty);
      }
    }
    // 70-px box plus a 5-px gap per row.
    y += 75;
  }
  const Object* pattern = info.itemToReplace ? info.itemToReplace->type() : nullptr;
  // The notice appears only when matched items carry components and the item to remove is neither
  // ASIC nor FPGA.
  if (pattern && info.matchedWithComponents > 0 && pattern->subtype != stASIC && pattern->subtype != stFPGA) {
    std::string notice;
    if (info.sellReplaced)
      notice = translatePlural(info.matchedWithComponents, "# item will be sold with all its components.",
                               "# items will be sold with all their components.", "replacing hardware. Item is PC, ASIC or FPGA machine");
    // The garage supplies garageWithComponents replacements that have components; the rest are
    // empty. For example, 5 matched with 2 in the garage gives "3 items with components will be
    // replaced with empty ones."
    if (info.garageWithComponents < info.matchedWithComponents) {
      if (!notice.empty()) notice += "\n";
      notice += translatePlural(info.matchedWithComponents - info.garageWithComponents,
                                "# item with components will be replaced with an empty one.",
                                "# items with components will be replaced with empty ones.", kReplaceComment);
    }
    if (!notice.empty()) {
      AtlasImage* icon = assets->getAtlasImage("pack.png", "phone/alertInfo");
      const int iconW = icon ? icon->w : 0;
      const int iconH = icon ? icon->h : 0;
      if (icon) count += drawAtlasImage(camera, icon, x, y + 6);
      CachedText& text = changingText(widgets, replaceTextNotice, view, *body);
      // Wrapped to the panel width minus the icon, then advanced by whichever is taller, text or
      // icon.
      text.setTextWrapped(notice, w - iconW);
      count += text.draw(x + iconW + 6, y);
      y += std::max(text.height, iconH) + 3;
    }
  }
  y += 3;
  if (CachedText* options = heading->get(translate("Options"))) {
    count += options->draw(x, y);
    y += options->height + 3;
  }
  CachedText& garageLabel = changingText(widgets, replaceTextGarage, view, *body);
  std::string garageText = translate("Use items from garage", kReplaceComment);
  // The garage count is shown only once a replacement has been chosen.
  if (info.replacement) garageText += " (" + std::to_string(info.garageCount) + ")";
  garageLabel.setText(garageText);
  CachedText& buyLabel = changingText(widgets, replaceTextBuy, view, *body);
  std::string buyText = translate("Buy from shop if needed", kReplaceComment);
  // For example, 10 matched with the garage in use and 4 in it gives 6 to buy, shown as "(6)";
  // when the garage covers all matches, no count is added.
  const int toBuy = info.matched - (info.useGarage ? info.garageCount : 0);
  if (info.replacement && info.buyIfNeeded && toBuy > 0) buyText += " (" + std::to_string(toBuy) + ")";
  buyLabel.setText(buyText);
  // One entry per checkbox: its widget index, whether it is ticked, and its label. "Only in
  // current facility" is ticked when allFacilities is false.
  struct OptionRow {
    int widget;
    bool ticked;
    CachedText* label;
  } rows[] = {
      {replaceOptionGarage, info.useGarage, &garageLabel},
      {replaceOptionBuy, info.buyIfNeeded, &buyLabel},
      {replaceOptionBroken, info.onlyBroken, body->get(translate("Only replace broken items", kReplaceComment))},
      {replaceOptionCurrent, !info.allFacilities, body->get(translate("Only in current facility", kReplaceComment))},
      {replaceOptionSell, info.sellReplaced, body->get(translate("Sell replaced items", kReplaceComment))},
  };
  // drawCheckbox moves y past its row; the hit rect runs from the old y to the new y less 3 px.
  for (int i = 0; i < 5; i++) {
    const int top = y;
    count += drawCheckbox(view, mouse, x, y, w, rows[i].ticked, info.optionHovered[i], rows[i].label);
    replaceRects[rows[i].widget] = SDL_Rect{x, top, w, y - top - 3};
  }
  // Shown only when non-zero: a positive balance is shown as Profit, a negative one as Cost with
  // its sign dropped.
  if (info.balance != 0) {
    const bool profit = info.balance > 0;
    CachedText& balance = changingText(widgets, replaceTextBalance, view, *heading);
    balance.setText((profit ? translate("Profit:") : translate("Cost:")) + " " + company.finance.playerCurrency + " " +
                    formatNumber(profit ? info.balance : -info.balance, 2, ','));
    count += balance.draw(x, y + balance.height);
    y += 2 * balance.height + 3;
  }
  if (CachedText* label = heading->get(translate("Replace all", "replacing hardware, imperative."))) {
    ButtonDraw3D button(view, panel, mouse.x, mouse.y);
    // The button turns red whenever getReplaceItemError reports an error.
    if (!getReplaceItemError(info).empty())
      button.setRedColor();
    else
      button.setColor(kReplaceAllFace.r, kReplaceAllFace.g, kReplaceAllFace.b);
    // The bottom-right corner sits 15 px inside the panel's bottom and at the right edge of the
    // content width.
    const SDL_Rect rect{x + w - label->width - 32, panel.y + 15 + (panel.h - 30) - label->height - 20, label->width + 32,
                        label->height + 20};
    replaceRects[replaceAllButton] = rect;
    count += button.draw(rect.x, rect.y, rect.w, rect.h, label, &hoverOf(*shop).replaceAllHovered);
  }
  return count;
}

// While the replacement runs (state 1), this advances it and draws a partly filled bar with a
// processed count. In any other non-zero state it draws a full bar, a summary with one line per
// refusal, and three finishing buttons.
int ShopWindow::drawReplacementProgress(Camera* view, Shop* shop, const SDL_Rect& panel, SDL_Point mouse, WindowContext& context) {
  TRACE("ShopWindow::drawReplacementProgress");
  HardwareReplacementInfo& info = shop->replacement;
  AssetManager* assets = context.assets;
  CachedTextCollection* heading = assets ? assets->getCachedTexts("contextMenu", false) : nullptr;
  CachedTextCollection* body = assets ? assets->getCachedTexts("thin16silver", false) : nullptr;
  // Steps run before the null checks, so the replacement keeps moving even in frames where nothing
  // can be drawn.
  if (info.state == 1) {
    // The steps run here, within the frame's budget; one at least.
    ReplacementContext run = context.host.replacementContext();
    // A set replaceClock is used for timing; otherwise SDL_GetTicks.
    runReplacementSteps(info, run, replaceClock ? replaceClock : ReplacementClock(SDL_GetTicks), kReplacementBudgetMs);
  }
  if (!view || !heading || !body) return 0;
  Camera& camera = *view;
  int count = 0;
  CachedText* title = heading->get(translate("Replacing items...", kReplaceComment));
  const int titleW = title ? title->width : 0;
  const int titleH = title ? title->height : 0;
  if (title) count += title->draw(panel.x + 48, panel.y + 65);
  // The bar sits under the title; its inner fill is inset 4 px on each side.
  const SDL_Rect bar{panel.x + 45, panel.y + 70 + titleH, panel.w - 90, 30};
  const SDL_Rect inner{bar.x + 4, bar.y + 4, bar.w - 8, bar.h - 8};
  count += fillRect(camera, bar, kBarWell);
  // replaceFill is kept on the window with the width shown this frame.
  replaceFill = SDL_Rect{inner.x, inner.y, 0, inner.h};
  if (info.state == 1) {
    // Processed counts replaced items plus every refusal's count.
    int processed = info.replaced;
    for (const auto& [text, times] : info.refusals) processed += times;
    CachedText& number = changingText(widgets, replaceTextFound, view, *body);
    number.setText(std::to_string(processed));
    count += number.draw(panel.x + titleW + 51, panel.y + 65);
    replaceFill.w = fillWidth(processed, info.matched, inner.w);
    count += fillRect(camera, replaceFill, kBarRunning);
    return count;
  }
  replaceFill.w = inner.w;
  count += fillRect(camera, inner, kBarDone);
  const int barBottom = bar.y + bar.h;
  CachedText* done = heading->get(translate("All items processed.", "replacing hardware process finished"));
  if (done) count += done->draw(panel.x + 48, barBottom + 20);
  int y = barBottom + 30 + (done ? done->height : 0);
  // Draws one icon-and-text summary row. A non-negative which uses an owned, wrapped text; -1 uses
  // the collection's cache. y then moves past whichever is taller, text or icon.
  auto line = [&](const char* icon, const std::string& text, int which) {
    AtlasImage* image = assets->getAtlasImage("build.png", icon);
    const int iconW = image ? image->w : 0;
    const int iconH = image ? image->h : 0;
    if (image) count += drawAtlasImage(camera, image, panel.x + 47, y + 4);
    CachedText* shown = nullptr;
    if (which >= 0) {
      shown = &changingText(widgets, which, view, *body);
      shown->setTextWrapped(text, inner.w + 30);
    } else {
      shown = body->get(text, inner.w + 30);
    }
    if (shown) count += shown->draw(panel.x + 47 + iconW + 6, y);
    y += std::max(shown ? shown->height : 0, iconH) + 3;
  };
  line("plavi-info", translatePlural(info.replaced, "Replaced # item", "Replaced # items", "hardware replacement"), replaceTextNotice);
  for (const auto& [text, times] : info.refusals) line("crveni-uzvik", text + " (" + std::to_string(times) + ")", -1);
  y += 20;
  CachedText* another = heading->get(translate("Replace another", "replacing hardware. shown when replacement is complete"));
  CachedText* software = heading->get(translate("Software and mining"));
  CachedText* close = heading->get(translate("Done", "confirm and close the screen"));
  // Buttons are drawn only if all three labels exist.
  if (!another || !software || !close) return count;
  const int x = panel.x + 15;
  const int w = panel.w - 30;
  const int h = another->height + 16;
  struct Finish {
    int widget;
    CachedText* label;
    bool* hovered;
    bool blue;
  } buttons[] = {
      {replaceAnotherButton, another, &info.replaceAnotherHovered, false},
      {replaceSoftwareButton, software, &info.softwareHovered, true},
      {replaceDoneButton, close, &info.doneHovered, false},
  };
  // Only two labels decide stacking. For example, 100 and 150 need w ≥ 308 to stay in a row.
  const bool stacked = w < software->width + another->width + 58;
  // In a stack, every button takes the widest label's width plus 24.
  const int widest = std::max({another->width, software->width, close->width}) + 24;
  int rowWidth = 0;
  // Each button is its label plus 24, with 20 for the two 10-px gaps. Labels of 100, 150 and 60
  // give 402; with w = 500 the row starts at x + 49.
  for (const Finish& b : buttons) rowWidth += b.label->width + 24;
  rowWidth += 20;
  int bx = x + w / 2 - rowWidth / 2;
  for (const Finish& b : buttons) {
    ButtonDraw3D button(view, panel, mouse.x, mouse.y);
    if (b.blue)
      button.setBlueColor();
    else
      button.setGreenColor();
    SDL_Rect rect;
    if (stacked) {
      rect = SDL_Rect{x + w / 2 - widest / 2, y, widest, h};
      y += h + 10;
    } else {
      rect = SDL_Rect{bx, y, b.label->width + 24, h};
      bx += rect.w + 10;
    }
    replaceRects[b.widget] = rect;
    count += button.draw(rect.x, rect.y, rect.w, rect.h, b.label, b.hovered);
  }
  return count;
}

// Returns processed / matched of innerWidth, multiplied in long long so large counts do not
// overflow int, then clamped to [1, innerWidth] so a sliver shows from the start. For example, 3
// of 12 over 400 px gives 100; 0 processed gives 1. A matched of 0 or less gives 1, and a
// non-positive width gives 0.
int ShopWindow::fillWidth(int processed, int matched, int innerWidth) {
  if (innerWidth <= 0) return 0;
  if (matched <= 0) return 1;
  const long long wanted = static_cast<long long>(processed) * innerWidth / matched;
  return static_cast<int>(std::clamp<long long>(wanted, 1, innerWidth));
}
