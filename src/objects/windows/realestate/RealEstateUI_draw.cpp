// The real-estate window's list: one row per offer (thumbnail, prices, "Rent" and "Buy", details) and the plans.
#include "objects/windows/realestate/RealEstateUI.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/facility/Tile.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/WindowText.h"

namespace {

// The floor plans, by shape, of the three size classes: six rows of six cells ("#" drawn). A size class
// without a plan of its own (null) shows the plan of the nearest smaller class that has one.
constexpr const char* kThumbnailPlans[11][3] = {
    {"...... ...... ..###. ..###. ..###. ......", "...... .####. .####. .####. .####. ......", "###### ###### ###### ###### ###### ######"},
    {"...... ..##.. ..##.. ..##.. ..##.. ......", "..###. ..###. ..###. ..###. ..###. ......", ".####. .####. .####. .####. .####. .####."},
    {"...... .####. .####. .##... .##... ......", "###### ###### ###### ###... ###... ###...", nullptr},
    {"...... ###### ###### ##.... ##.... ......", nullptr, nullptr},
    {"...... ...##. ...##. .####. .####. ......", "...### ...### ...### ###### ###### ######", nullptr},
    {"...... ....## ....## ###### ###### ......", nullptr, nullptr},
    {".##... .##... .####. .####. .##... .##...", nullptr, nullptr},
    {"...... ..##.. ..##.. ###### ###### ......", nullptr, nullptr},
    {".##... .##... .##... .##... .####. .####.", nullptr, nullptr},
    {"...... ###### ###### ##..## ##..## ......", nullptr, nullptr},
    {"...... .##### .##### .##.## .##### .#####", "###### ###### ##..## ##..## ###### ######", nullptr},
};

// A thumbnail cell: its size, and the steps between cells along a row and a column.
constexpr int kCellWidth = 48;
constexpr int kCellHeight = 23;
// Each step is half a cell's size, so neighbouring tiles overlap into an isometric diamond.
constexpr int kCellStepX = 24;
constexpr int kCellStepY = 12;
// The thumbnail stands this far below the box's top; the box's texts this far in.
constexpr int kThumbnailTop = 5;
constexpr int kAreaInsetX = 5;
constexpr int kAreaInsetY = 2;
constexpr int kPriceInset = 5;
// Between a button's label and its price.
constexpr int kLabelGap = 2;
// The square feet of one tile.
constexpr double kSquareFeetPerTile = 4;

// Skips texts that are null because their font was missing.
void setText(CachedText* text, const std::string& value) {
  if (text) text->setText(value);
}
}  // namespace

// A shape, row or column out of range gives false. For example, shape 3 with size class 2 falls
// back past two null plans to plan 0. Row 2, column 3 reads character 2*7+3 = 17.
bool RealEstateUI::isThumbnailCell(int sizeClass, int shape, int row, int column) {
  if (shape < 0 || shape >= 11 || row < 0 || row >= kThumbnailCells || column < 0 || column >= kThumbnailCells) return false;
  int size = std::clamp(sizeClass, 0, 2);
  while (size > 0 && !kThumbnailPlans[shape][size]) size--;
  // Each row is six cells and a blank.
  return kThumbnailPlans[shape][size][row * (kThumbnailCells + 1) + column] == '#';
}

// Returns 0 when the floor's tile, its texture or the camera is missing.
int RealEstateUI::drawThumbnail(const Facility& offer, int centreX, int top) {
  AtlasImage* tile = assets ? assets->getAtlasImage("pack.png", "tiles/" + Tile::getTileGfx(offer.building.initialTileType)) : nullptr;
  if (!tile || !tile->texture || !camera) return 0;
  const SDL_Rect source{tile->x, tile->y, tile->w, tile->h};
  int ops = 0;
  for (int r = 0; r < kThumbnailCells; r++)
    for (int c = 0; c < kThumbnailCells; c++) {
      if (!isThumbnailCell(offer.building.thumbnailSize, offer.building.initialShape, r, c)) continue;
      // Rows step down-left and columns step down-right. Cell (0,0) lands at (centreX-24, top),
      // and cell (5,5) lands straight below it at (centreX-24, top+120).
      const SDL_Rect cell{centreX - kCellStepX - kCellStepX * r + kCellStepX * c, top + kCellStepY * r + kCellStepY * c, kCellWidth,
                          kCellHeight};
      // Counts only the render calls that succeed.
      ops += camera->renderCropped(tile->texture, &source, &cell) ? 1 : 0;
    }
  return ops;
}

// Needs company set; draw checks it. All rows share the same value texts, so each row overwrites
// them before drawing.
int RealEstateUI::drawRow(ButtonDraw3D& buttons, Facility& offer, int y) {
  const FacilityBuilding& building = offer.building;
  const double localCash = company->getLocalCash();
  // Prices are converted to local currency before the comparison, and the result colours the
  // buttons green or red.
  const bool rentAffordable = company->getLocalAmount(building.rentUSD) <= localCash;
  const bool buyAffordable = company->getLocalAmount(building.valueUSD) <= localCash;
  const int floor = building.initialTileType;
  CachedText* floorLine =
      wordOf(assets, "thin16silver", Tile::getTileName(floor) + " (" + Tile::getDustFactorAsString(floor) + ")");
  const int sizeX = offer.getWidth();
  const int sizeY = offer.getHeight();
  // Tiles times 4 square feet, shown in the player's unit. For example, 10 x 12 tiles is 480 sq
  // ft.
  setText(areaValue.get(), company->getArea(sizeX * sizeY * kSquareFeetPerTile) + ", " + std::to_string(sizeX) + " x " +
                               std::to_string(sizeY) + " tiles");
  const std::string indoorArea = company->getArea(building.indoorTiles * kSquareFeetPerTile);
  setText(indoorValue.get(), indoorArea + ", " + std::to_string(building.indoorTiles) + " tiles");
  setText(thumbnailArea.get(), indoorArea);
  setText(powerValue.get(), company->getLocalAmountAsString(offer.meter.kWhPriceUSD) + " / kWh");
  setText(rentValue.get(), company->getLocalAmountAsString(building.rentUSD) +
                               translate(" / month", "monthly, per month. Example $100 / month."));
  setText(priceValue.get(), company->getLocalAmountAsString(building.valueUSD));
  setText(largePrice.get(), company->finance.playerCurrency + " " + formatNumber(company->getLocalAmount(building.valueUSD), 0, ','));

  int ops = 0;
  const SDL_Rect box{list.x + spacing, y, kBoxWidth, rowHeight};
  if (camera) ops += camera->renderCroppedBox(box, kBoxColour.r, kBoxColour.g, kBoxColour.b, kBoxColour.a) ? 1 : 0;
  ops += drawThumbnail(offer, box.x + box.w / 2, box.y + kThumbnailTop);
  ops += drawText(thumbnailArea.get(), box.x + kAreaInsetX, box.y + kAreaInsetY);
  // The large price sits in the box's bottom-right corner, 5 px in.
  ops += drawText(largePrice.get(), box.x + box.w - kPriceInset - widthOf(largePrice.get()),
                  box.y + box.h - kPriceInset - heightOf(largePrice.get()));

  // buttonWidth only grows, to the widest label or price plus spacing on both sides. It carries
  // over across rows and frames until show resets it.
  expandIf(buttonWidth, std::max({widthOf(rentLabel), widthOf(buyLabel), widthOf(rentValue.get()), widthOf(priceValue.get())}) +
                            2 * spacing);
  const int buttonHeight = heightOf(buyLabel) + 2 * gap + heightOf(priceValue.get()) + kLabelGap;
  // The buttons' bottom lines up with the box's bottom.
  const int buttonTop = box.y + box.h - buttonHeight;
  const int rentX = box.x + box.w + spacing;
  const int buyX = rentX + buttonWidth + spacing;
  struct Deal {
    int x;
    bool affordable;
    CachedText* label;
    CachedText* price;
    bool* hover;
    Facility** under;
  };
  // The table lets one loop draw both deals. hover and under point at the members to fill.
  const Deal deals[] = {{rentX, rentAffordable, rentLabel, rentValue.get(), &rentHover, &offerUnderRent},
                        {buyX, buyAffordable, buyLabel, priceValue.get(), &buyHover, &offerUnderBuy}};
  for (const Deal& deal : deals) {
    if (deal.affordable)
      buttons.setGreenColor();
    else
      buttons.setRedColor();
    bool over = false;
    ops += buttons.draw(deal.x, buttonTop, buttonWidth, buttonHeight, nullptr, &over);
    *deal.hover = over;
    (deal.under == &offerUnderRent ? drawnRent : drawnBuy)[&offer] = SDL_Rect{deal.x, buttonTop, buttonWidth, buttonHeight};
    ops += drawText(deal.label, deal.x + (buttonWidth - widthOf(deal.label)) / 2, buttonTop + gap);
    ops += drawText(deal.price, deal.x + (buttonWidth - widthOf(deal.price)) / 2, buttonTop + gap + heightOf(deal.label) + kLabelGap);
    // under is never cleared here. resetMouse in prepare clears it, and so does draw when the
    // pointer leaves the list.
    if (over) *deal.under = &offer;
  }

  // The details right of the box: the floor, then the labels with their values in a second column.
  const int detailsX = box.x + box.w + spacing;
  int detailsY = box.y;
  ops += drawText(floorLine, detailsX, detailsY);
  detailsY += heightOf(floorLine);
  const int labelWidth = std::max({widthOf(areaLabel), widthOf(indoorLabel), widthOf(powerLabel)});
  // Values start a second column past the widest label.
  const int valueX = box.x + box.w + 2 * spacing + labelWidth;
  const std::pair<CachedText*, CachedText*> details[] = {
      {areaLabel, areaValue.get()}, {indoorLabel, indoorValue.get()}, {powerLabel, powerValue.get()}};
  int valueWidth = 0;
  for (const auto& [label, value] : details) {
    ops += drawText(label, detailsX, detailsY);
    ops += drawText(value, valueX, detailsY);
    valueWidth = std::max(valueWidth, widthOf(value));
    detailsY += std::max(heightOf(label), heightOf(value));
  }
  // When the details run into the buttons, rowHeight grows by the overlap. For example, running 10
  // px over adds 10, which takes effect from the next rows drawn.
  if (detailsY + gap > buttonTop) rowHeight += detailsY + gap - buttonTop;
  // Box plus the wider of two buttons or label and value, plus five spacings. For example, buttons
  // 100 wide with label 110 and value 120 give 298+230+50 = 578.
  expandIf(list.w, kBoxWidth + std::max(2 * buttonWidth, valueWidth + labelWidth) + 3 * spacing + 2 * spacing);
  return ops;
}

int RealEstateUI::draw() {
  TRACE("RealEstateUI::draw");
  // Nothing is drawn before a company is set.
  if (!company) return 0;
  int ops = drawText(titleText, panel.x + margin, panel.y + margin);
  list.y = panel.y + margin + heightOf(titleText) + gap;
  if (camera) {
    ops += camera->renderCroppedBox(list, kListColour.r, kListColour.g, kListColour.b, kListColour.a) ? 1 : 0;
    // Rows are clipped to the list so they can scroll under its edges.
    camera->setCropRect(&list);
  }
  const auto& offers = company->buildings.realEstateOffers;
  contentHeight = static_cast<int>(offers.size()) * (rowHeight + gap);
  ButtonDraw3D buttons(camera, list, mouse.x, mouse.y);
  // The scroll position shifts the first row upward.
  int y = list.y + spacing - scrollBar.posSmooth();
  for (const auto& offer : offers) {
    // Stops at the first row starting below the list. Rows only partly above the top are still
    // drawn.
    if (y > list.y + list.h) break;
    if (y + rowHeight >= list.y) ops += drawRow(buttons, *offer, y);
    y += rowHeight + gap;
  }
  // For example, 4 offers with rowHeight 154 and gap 5 give 4*159+5 = 641. A list 500 high then
  // shows the scroll bar.
  contentHeight += gap;
  scrollBar.visible = list.h < contentHeight;
  expandIf(panel.w, list.w + 2 * margin);
  // Removes the clip before the scroll bar is drawn.
  if (camera) camera->setCropRect(nullptr);
  pointerOverList = SDL_PointInRect(&mouse, &list);
  // A button only counts where the list shows it.
  if (!pointerOverList) {
    offerUnderBuy = nullptr;
    offerUnderRent = nullptr;
  }
  scrollBar.resetMouse();
  // Dragging ends as soon as the left button is up.
  if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) scrollBar.dragging = false;
  if (scrollBar.visible && camera)
    ops += drawScrollBar(*camera, list.x + list.w - 17, list.y + 4, contentHeight, list.h, scrollBar, mouse.x, mouse.y);
  return ops;
}
