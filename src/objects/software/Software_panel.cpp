// The software screen's mining panel (Software::drawMiningInfo, World::drawSoftwareMiningInfo before): climate and
// power of the shown item, revenue per target, sums, rack buttons.
#include <algorithm>
#include <cmath>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareGrid.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/RectDraw.h"

namespace {

// The six texts of the panel, by their use.
enum PanelText : int { textTemperature = 0, textNoise, textPower, textCost, textHashRate, textAmount };

// Layout, in pixels.
enum PanelLayout : int {
  kPanelLeft = 6,
  kLabelGap = 10,
  kIconGap = 10,
  kArrowLeft = 19,
  kArrowTop = 6,
  kArrowSwing = 5,
  kRightBlockGap = 30,
  kHashGap = 10,
  kRevenueGap = 30,
  kRevenueValueGap = 5,
  kRevenueEnd = 20,
  kMinedValueGap = 8,
  kSumLabelGap = 5,
  kBelowPanel = 10,
  kSortRightGap = 30,
  kSortBetween = 25,
  kSortLabelGap = 10,
  kSortLabelDrop = 4,
  kButtonPadW = 20,
  kButtonPadH = 8,
  kSetAllRight = 30,
  kSetAllAbove = 12,
  kHintWrap = 880,
  kHintIconGap = 5,
  kHintLineRoom = 14,
};
// The arrow's swing speed (radians a second).
constexpr double kArrowSwingSpeed = 7;

// Suffix for each daily money figure (cost, revenue, the sums and profit): " / " followed by the
// translated word for day.
std::string perDay() { return " / " + translate("day", "Used as /day, i.e. per day"); }

// Draws a value through a reusable cached text and re-renders only when the string differs from
// what it holds. One cached text can draw several values in a frame (textAmount shows revenue,
// mined totals and sums), so it is re-set before each of them. A null text draws nothing and adds
// 0 to the caller's count.
int drawText(CachedText* text, const std::string& value, int x, int y) {
  if (!text) return 0;
  if (text->text != value) text->setText(value);
  return text->draw(x, y);
}

// Measures a value by setting the cached text to it. The text keeps that value, so a following
// drawText with the same string does not render it again; null gives width 0.
int widthOf(CachedText* text, const std::string& value) {
  if (!text) return 0;
  if (text->text != value) text->setText(value);
  return text->width;
}

}  // namespace

// Returns the summed draw counts and moves content's top below the panel so the caller draws the
// grid in what is left. It returns 0 with content unchanged when there is no camera, no item on
// the tile, no assets, or either text collection is missing.
int Software::drawMiningInfo(Camera* view, float, SDL_Rect& content, WindowContext& context) {
  TRACE("Software::drawMiningInfo");
  Software& screen = *this;
  Item* item = screen.getItemOnTile();
  if (!view || !item || !context.assets) return 0;
  CachedTextCollection* body = context.assets->getCachedTexts("thin16silver", false);
  CachedTextCollection* menuTexts = context.assets->getCachedTexts("contextMenu", false);
  if (!body || !menuTexts) return 0;
  Camera& camera = *view;
  int count = 0;
  const int cx = content.x;
  const int cy = content.y;
  const int ch = content.h;
  const int x0 = cx + kPanelLeft;
  // Indexes the screen's texts by PanelText; an entry may be null, which drawText and widthOf
  // tolerate.
  auto panelText = [&screen](int which) { return screen.miningPanelTexts[which].get(); };

  const Facility* facility = context.company.getCurrentFacility();
  const double now = context.company.datum;
  // With no current facility the electricity price handed over is 0.
  const MiningPanelFigures figures = miningPanelFigures(context.company, *item, facility ? facility->meter.kWhPriceUSD : 0, now);

  // Left block: temperature, noise, power usage and the electricity cost per day.
  CachedText* labels[4] = {body->get(translate("Temperature:")), body->get(translate("Noise:")),
                           body->get(translate("Power usage", "Current rate of electricity usage") + ":"),
                           body->get(translate("Cost:"))};
  // The value column starts past the widest of the four labels plus kLabelGap; labels 90, 50, 110
  // and 40 wide give 120.
  int labelWidth = 0;
  for (CachedText* label : labels) labelWidth = std::max(labelWidth, label->width);
  labelWidth += kLabelGap;
  // Ordered like PanelText 0 to 3 (temperature, noise, power, cost), so values[i], labels[i] and
  // panelText(i) belong together.
  const std::string values[4] = {context.company.getTemperatureAsString(item->heatFromTileC, 1),
                                 formatNumber(item->getNoise(), 1) + " dB", formatNumber(figures.powerKW, 2) + " kWh",
                                 context.company.getLocalAmountAsString(figures.costUSD) + perDay()};
  int valueWidth = 0;
  // Only the temperature, power and noise values set valueWidth; the cost's width does not move
  // the alert icon or the right block.
  for (int i : {textTemperature, textPower, textNoise}) valueWidth = std::max(valueWidth, widthOf(panelText(i), values[i]));
  int y = cy;
  for (int i = 0; i < 4; i++) {
    count += labels[i]->draw(x0, y);
    count += drawText(panelText(i), values[i], x0 + labelWidth, y);
    y += labels[i]->height;
  }
  // Each row advanced y by its label's height; this is where the left block ends.
  const int leftBottom = y;

  const SoftwareHeatAlert alert = softwareHeatAlert(item->heatFromTileC);
  if (alert != heatAlertNone) {
    AtlasImage* icon = context.assets->getAtlasImage("pack.png", alert == heatAlertError ? "phone/alertError" : "phone/alertWarn");
    AtlasImage* arrow = context.assets->getAtlasImage("build.png", "arrow-white-left");
    const int iconX = x0 + labelWidth + valueWidth + kIconGap;
    count += drawAtlasImage(camera, icon, iconX, cy);
    // The arrow moves sideways by 5·sin(7·realTime), truncated toward zero, so between -5 and +5
    // pixels; a sine of 0.9 gives 4.5, drawn as 4.
    const int swing = static_cast<int>(static_cast<double>(kArrowSwing) * std::sin(kArrowSwingSpeed * context.realTime));
    count += drawAtlasImage(camera, arrow, iconX - kArrowLeft + swing, cy + kArrowTop);
    // Widening valueWidth by the icon pushes the right block past it.
    if (icon) valueWidth += icon->w;
  }

  // Right block: per mining target its rate, and for a coin its revenue per day and the total mined.
  const int xr = x0 + labelWidth + valueWidth + kRightBlockGap;
  // First pass: the widest target name and rate over all lines, so every row's columns line up.
  int nameWidth = 0;
  int hashWidth = 0;
  for (const MiningPanelLine& line : figures.lines) {
    nameWidth = std::max(nameWidth, body->get(localizeMiningTarget(line.target))->width);
    hashWidth = std::max(hashWidth, widthOf(panelText(textHashRate), GlobalState::formatHashRateTHs(line.rateTHs)));
  }
  CachedText* revenueLabel = body->get(translate("Revenue:"));
  CachedText* minedLabel = body->get(translate("Mined:", "total amount of coins mined so far, keep it short"));
  const int revenueX = xr + nameWidth + hashWidth + kRevenueGap;
  // s is both where revenue values start and the right edge (less kSumLabelGap) against which the
  // sum labels are right-aligned.
  const int s = revenueX + revenueLabel->width + kRevenueValueGap;
  // Stays 0 when no line is a coin.
  int revenueEnd = 0;
  y = cy;
  for (const MiningPanelLine& line : figures.lines) {
    CachedText* name = body->get(localizeMiningTarget(line.target));
    count += name->draw(xr, y);
    count += drawText(panelText(textHashRate), GlobalState::formatHashRateTHs(line.rateTHs), xr + nameWidth + kHashGap, y);
    if (line.coin) {
      count += revenueLabel->draw(revenueX, y);
      CachedText* amount = panelText(textAmount);
      count += drawText(amount, context.company.getLocalAmountAsString(line.revenueUSD) + perDay(), s, y);
      revenueEnd = std::max(revenueEnd, s + (amount ? amount->width : 0) + kRevenueEnd);
      // The mined column uses the x stored by the previous frame, so it follows a widened revenue
      // column one frame later.
      count += minedLabel->draw(screen.minedColumnX, y);
      // Eight decimals with ',' as separator, then the target's code.
      count += drawText(amount, formatNumber(line.minedTotal, 8, ',') + " " + line.target,
                        screen.minedColumnX + minedLabel->width + kMinedValueGap, y);
    }
    y += name->height;
  }
  // Stored for the next frame: past the widest revenue value plus kRevenueEnd, and never less than
  // labelWidth; with s = 400 and a 120-pixel value it becomes 540.
  screen.minedColumnX = std::max(labelWidth, revenueEnd);
  // The sum and profit rows appear only when at least one coin line exists, under the target rows.
  if (figures.coinLines > 0) {
    CachedText* all = body->get(translate("All coins:", "sum revenue from all coins"));
    count += all->draw(s - kSumLabelGap - all->width, y);
    count += drawText(panelText(textAmount), context.company.getLocalAmountAsString(figures.revenueUSD) + perDay(), s, y);
    y += all->height;
    CachedText* profit = body->get(translate("Profit:", "sum revenue from all coins"));
    count += profit->draw(s - kSumLabelGap - profit->width, y);
    count += drawText(panelText(textAmount), context.company.getLocalAmountAsString(figures.profitUSD()) + perDay(), s, y);
    y += profit->height;
  }
  const int bottom = std::max(leftBottom, y);

  // Not a rack: content starts kBelowPanel under the panel and keeps its bottom edge; with cy 100,
  // ch 500 and bottom 220 it becomes y 230, h 370, still ending at 600.
  if (screen.getComputers().size() < 2) {
    content.y = bottom + kBelowPanel;
    content.h = cy + ch - kBelowPanel - bottom;
    return count;
  }

  // A rack: the sort buttons level with the close button, "Set all" and the right-click hint at the bottom.
  Uint32 mouseButtons = 0;
  // The pointer is passed to each ButtonDraw3D, which records hover in screen.buttonHover for
  // onPointer to read.
  const SDL_Point mouse = camera.getMousePosition(&mouseButtons);
  const SDL_Rect& clip = screen.panel;
  CachedText* byRig = menuTexts->get(translate("by rig", "button to sort components by rig"));
  CachedText* byType = menuTexts->get(translate("by type", "button to sort components by type"));
  CachedText* sortLabel = menuTexts->get(translate("Sort components:", "shown over the sort options"));
  // The sort buttons are centred on the close button, 3 pixels higher. The rig button's right edge
  // lies 10 pixels left of the close button (gap 30 minus padding 20), and the type button ends 5
  // pixels left of it (25 minus 20).
  const int closeCentre = screen.closeButton.y + screen.closeButton.height / 2;
  const SDL_Rect rigButton{screen.closeButton.x - byRig->width - kSortRightGap, closeCentre - byRig->height / 2 - 3,
                           byRig->width + kButtonPadW, byRig->height + kButtonPadH};
  const SDL_Rect typeButton{rigButton.x - byType->width - kSortBetween, rigButton.y, byType->width + kButtonPadW,
                            byType->height + kButtonPadH};
  ButtonDraw3D rig(&camera, clip, mouse.x, mouse.y);
  rig.setBrownColor();
  // Exactly one sort button shows as pressed, the one matching sortByPC.
  rig.pressed = screen.sortByPC;
  count += rig.draw(rigButton.x, rigButton.y, rigButton.w, rigButton.h, byRig, &screen.buttonHover[swSortByPC]);
  ButtonDraw3D type(&camera, clip, mouse.x, mouse.y);
  type.setBrownColor();
  type.pressed = !screen.sortByPC;
  count += type.draw(typeButton.x, typeButton.y, typeButton.w, typeButton.h, byType, &screen.buttonHover[swSortByType]);
  count += sortLabel->draw(typeButton.x - kSortLabelGap - sortLabel->width, typeButton.y + kSortLabelDrop);

  // Looked up once and kept on the screen; later frames reuse it.
  if (!screen.setAllLabelText) screen.setAllLabelText = menuTexts->get(Software::getSetAllString());
  CachedText* setAll = screen.setAllLabelText;
  ButtonDraw3D setAllButton(&camera, clip, mouse.x, mouse.y);
  setAllButton.setGreenColor();
  // Right edge 10 pixels inside the panel's right edge; its top sits the label's height plus 12
  // above the panel's bottom.
  count += setAllButton.draw(screen.panel.x + screen.panel.w - setAll->width - kSetAllRight, bottom - setAll->height - kSetAllAbove,
                             setAll->width + kButtonPadW, setAll->height + kButtonPadH, setAll, &screen.buttonHover[swSetAll]);

  if (!screen.setAllHintText)
    screen.setAllHintText =
        body->get(translate("Right-click mining and overclock buttons to set for all items of the same type."), kHintWrap);
  CachedText* hint = screen.setAllHintText;
  AtlasImage* info = context.assets->getAtlasImage("build.png", "plavi-info");
  const int iconW = info ? info->w + kHintIconGap : 0;
  // Icon and hint are centred together in the content width, sit on the content's last line, and
  // the icon is centred on the hint vertically.
  const int hintX = cx + content.w / 2 - (iconW + hint->width) / 2;
  const int hintY = cy + ch - hint->height;
  if (info) count += drawAtlasImage(camera, info, hintX, hintY + hint->height / 2 - info->h / 2);
  count += hint->draw(hintX + iconW, hintY);
  content.y = bottom + kBelowPanel;
  // Content now ends 4 pixels above the hint (kHintLineRoom minus kBelowPanel), so the grid stays
  // clear of it.
  content.h = cy + ch - kHintLineRoom - hint->height - bottom;
  return count;
}
