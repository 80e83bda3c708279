// The marketing window's content: title, description, the headers and one row of controls or a notice per coin.
#include "objects/windows/MarketingUI.h"

#include <algorithm>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"
#include "objects/company/MarketingCampaign.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/WindowText.h"

namespace {

// The header sits this far right of the margin, the row's name this far inside the row's box.
constexpr int kHeaderIndent = 3;
constexpr int kNameIndent = 6;
// The row's box reaches this far above and below its buttons.
constexpr int kRowBoxOverhang = 3;
// Extra space between two rows, beyond the vertical inset.
constexpr int kRowExtraGap = 2;
// The "Start campaign" button ends at least this far inside the panel's right edge.
constexpr int kRightInset = 26;
// Room a notice leaves around itself when the panel widens for it.
constexpr int kNoticeRoom = 60;
// The amount the outcome and cost columns are sized for (US dollars, shown in the local currency).
constexpr double kWidestAmountUSD = 9999999.99;

}  // namespace

int MarketingUI::drawButton(ButtonDraw3D& buttons, int x, int y, int h, CachedText* label, bool* hovered) {
  *hovered = false;
  return buttons.draw(x, y, widthOf(label) + 2 * insetX, h, label, hovered);
}

int MarketingUI::drawRow(ButtonDraw3D& buttons, Coin& coin, int y, int rowHeight, int& widestNotice, bool& controls) {
  const int x = panel.x;
  const double now = company->datum;
  int ops = 0;
  CachedText* name = wordOf(assets, "contextMenu", coin.name);
  expandIf(nameColumnWidth, widthOf(name));
  const double d = desiredChanges[coin.ticker];
  CachedText* change = wordOf(assets, "thin16silver", d >= 0 ? "+" + company->getLocalAmountAsString(d)
                                                               : "-(" + company->getLocalAmountAsString(-d) + ")");
  if (changeColumnWidth == 0 || costColumnWidth == 0) {
    // The amount columns hold a long amount from the first frame on, so that the window keeps its place and
    // width while the player hypes a coin up or down and the amounts grow.
    const std::string widest = company->getLocalAmountAsString(kWidestAmountUSD);
    expandIf(changeColumnWidth, widthOf(wordOf(assets, "thin16silver", "-(" + widest + ")")));
    if (valueText) {
      valueText->setText(widest);
      expandIf(changeColumnWidth, widthOf(valueText.get()));
      expandIf(costColumnWidth, widthOf(valueText.get()));
    }
  }
  const std::string target = company->getLocalAmountAsString(coin.getPrice(now) + d);
  if (valueText) valueText->setText(target);
  expandIf(changeColumnWidth, std::max(widthOf(change), widthOf(valueText.get())));

  if (camera) {
    const SDL_Rect box{x + margin, y - kRowBoxOverhang, panel.w - 2 * margin, rowHeight + 2 * kRowBoxOverhang};
    ops += camera->renderCroppedBox(box, kRowColour.r, kRowColour.g, kRowColour.b, kRowColour.a) ? 1 : 0;
  }
  ops += drawText(name, x + margin + kNameIndent, y + (rowHeight - heightOf(name)) / 2);
  const int c0 = x + margin + nameColumnWidth + insetX + kNameIndent;

  std::string notice;
  switch (campaignBlockAt(coin, now)) {
    case CampaignBlock::notYetInvented:
      notice = translate("Not yet invented.", "Some technology or cryptocurrency yet to be invented");
      break;
    case CampaignBlock::coolingDown:
      notice = translate("Next campaign available on:") + " " + GameTime(coin.campaign).asString();
      break;
    case CampaignBlock::none: break;
  }
  if (!notice.empty()) {
    notices[coin.ticker] = notice;
    if (messageText) messageText->setText(notice);
    const int w = widthOf(messageText.get());
    widestNotice = std::max(widestNotice, w);
    const int right = x + panel.w - margin;
    ops += drawText(messageText.get(), c0 + (right - c0 - w) / 2, y + (rowHeight - heightOf(messageText.get())) / 2);
    return ops;
  }

  controls = true;
  RowButtons& hover = rowButtons[coin.ticker];
  buttons.setGreenColor();
  int cx = c0;
  ops += drawButton(buttons, cx, y, rowHeight, hypeDownText, &hover.down);
  if (hover.down) coinUnderHypeDown = coin.ticker;
  cx += widthOf(hypeDownText) + 2 * insetX + insetX;

  changeColumnX = cx;
  const int changeRight = cx + changeColumnWidth;
  ops += drawText(change, changeRight - widthOf(change), y - kRowBoxOverhang);
  ops += drawText(valueText.get(), changeRight - widthOf(valueText.get()), y - kRowBoxOverhang + heightOf(change));
  cx = changeRight + insetX;

  ops += drawButton(buttons, cx, y, rowHeight, hypeUpText, &hover.up);
  if (hover.up) coinUnderHypeUp = coin.ticker;
  cx += widthOf(hypeUpText) + 2 * insetX + insetX;

  if (valueText) valueText->setText(company->getLocalAmountAsString(planCostUSD(coin)));
  expandIf(costColumnWidth, widthOf(valueText.get()));
  costColumnX = cx;
  const int costRight = cx + costColumnWidth;
  ops += drawText(valueText.get(), costRight - widthOf(valueText.get()), y + (rowHeight - heightOf(valueText.get())) / 2);
  cx = costRight + insetX;

  ops += drawButton(buttons, cx, y, rowHeight, startText, &hover.start);
  if (hover.start) coinUnderStart = coin.ticker;
  cx += widthOf(startText) + 2 * insetX;
  expandIf(panel.w, cx + kRightInset - panel.x);
  return ops;
}

int MarketingUI::draw() {
  TRACE("MarketingUI::draw");
  if (!company) return 0;
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  const int x = panel.x;
  int y = panel.y + margin;
  int ops = drawText(titleText, x + margin, y);
  y += heightOf(titleText);
  ops += drawText(descriptionText, x + margin, y);
  y += heightOf(descriptionText) + margin;
  const int headerY = y;
  ops += drawText(targetHeader, x + margin + kHeaderIndent, headerY);
  y += heightOf(targetHeader) + insetY;

  costColumnX = 0;
  notices.clear();
  const int rowHeight = heightOf(hypeDownText) + 2 * insetY;
  int widestNotice = 0;
  int lastBottom = y;
  bool controls = false;
  for (Coin& coin : company->coinMarket.coins) {
    if (coin.purpose == kPurposeWorkload) continue;
    ops += drawRow(buttons, coin, y, rowHeight, widestNotice, controls);
    lastBottom = y + rowHeight;
    y += rowHeight + insetY + kRowExtraGap;
  }
  expandIf(panel.h, lastBottom + margin - panel.y);
  if (widestNotice > 0) expandIf(panel.w, widestNotice + kNoticeRoom + nameColumnWidth + kNameIndent);

  if (controls) {
    ops += drawText(outcomeHeader, changeColumnX + (changeColumnWidth - widthOf(outcomeHeader)) / 2, headerY);
    ops += drawText(costHeader, costColumnX + costColumnWidth - widthOf(costHeader), headerY);
  }
  return ops;
}
