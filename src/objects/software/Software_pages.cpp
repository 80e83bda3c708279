// The software screen's pages besides the grid (Software::drawError, drawSetAllHint, drawHint; World::drawSoftware…
// before): the error report, the "Set all" help, the info tooltips.
#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "objects/coins/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/software/Software.h"
#include "objects/software/SoftwareDraw.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/RectDraw.h"

namespace {

// Wrap width for the help paragraphs on the "Set all" page.
constexpr int kHelpWrap = 880;

}  // namespace

// Shared by the error page and the "Set all" page, so both back buttons have the same label.
std::string softwareGoBackText() { return translate("Go back", "go back to previous screen"); }

// Needs errorText to be set before the call. It stacks the icon, the error and the back button,
// centred vertically but never starting above c.y, and keeps the button at least 8 px above the
// bottom. Example: c.y 0, c.h 600, error height 900, icon 40, back 20 gives y = max(0, 300 - 496)
// = 0 and errorY 48. buttonY would be 956, but 956 + 36 > 592, so it moves to 556 and the report
// is cut there. A missing menu collection means no button.
int Software::drawError(Camera* view, SDL_Point pointer, const SDL_Rect& c, WindowContext& context) {
  TRACE("Software::drawError");
  if (!view || !context.assets || !errorText) return 0;
  CachedTextCollection* menu = context.assets->getCachedTexts("contextMenu", true);
  AtlasImage* icon = context.assets->getAtlasImage("pack.png", "phone/alertWarn");
  CachedText& error = *errorText;
  CachedText* back = menu ? menu->get(softwareGoBackText()) : nullptr;
  const int iconH = icon ? icon->h : 0;
  const int backH = back ? back->height : 0;
  const int x = c.x + c.w / 2 - error.width / 2;
  int y = std::max(c.y, c.y + c.h / 2 - (error.height + iconH + backH + 32) / 2);
  int ops = 0;
  if (icon) ops += drawAtlasImage(*view, icon, x, y);
  const int errorY = y + iconH + 8;
  int buttonY = errorY + error.height + 8;
  const int buttonH = backH + 16;
  if (buttonY + buttonH > c.y + c.h - 8) buttonY = c.y + c.h - 8 - buttonH;
  // A long report is cut at the button's top.
  const SDL_Rect* previous = view->getCropRect();
  // The current crop is copied before it is replaced, so it can be restored after the error text.
  // When there was none, nullptr clears cropping again.
  const SDL_Rect saved = previous ? *previous : SDL_Rect{0, 0, 0, 0};
  // The crop height is kept at zero or more, for when the clamped button sits above the content
  // top.
  const SDL_Rect crop{c.x, c.y, c.w, std::max(0, buttonY - c.y)};
  view->setCropRect(&crop);
  ops += error.draw(x, errorY);
  view->setCropRect(previous ? &saved : nullptr);
  if (back) {
    ButtonDraw3D button(view, c, pointer.x, pointer.y);
    ops += button.draw(x, buttonY, back->width + 24, buttonH, back, &buttonHover[swGoBackError]);
  }
  return ops;
}

// Starts with the employee count. Buildings that are not jails add a line with the power figure
// and the local kWh price. Each coin with a positive hash rate adds a line with its localised name
// and rate. "no mining" appears only when the rate map is empty.
std::string softwareFacilitySummary(const GlobalState& state, const Facility& facility) {
  std::string text = translatePlural(static_cast<int>(facility.people.size()), "# employee", "# employees");
  if (!facility.building.isJail) {
    text += "\n" + formatNumber(facility.mining.kWafterPER, 2, ',') + " kWh @ " +
            state.getLocalAmountAsString(facility.meter.kWhPriceUSD) + "\n";
  }
  if (facility.mining.hashRateCoinTHs.empty()) return text + translate("no mining");
  // Records whether a coin line has been written yet; it turns false only after a positive rate,
  // so skipped coins add no blank lines.
  bool first = true;
  for (const auto& [coin, rate] : facility.mining.hashRateCoinTHs) {
    if (!(rate > 0)) continue;
    if (!first) text += "\n";
    first = false;
    text += localizeMiningTarget(coin) + " " + GlobalState::formatHashRateTHs(rate);
  }
  return text;
}

// Lays the help out top to bottom from c.x + 20, moving y down by each drawn height. The example
// row centres a pressed "SET TARGET" button, the arrow and the mouse image on the taller of the
// button and the arrow. When there is a current facility, a summary box with an arrow and a
// right-button image comes before the back button.
int Software::drawSetAllHint(Camera* view, SDL_Point pointer, const SDL_Rect& c, WindowContext& context) {
  TRACE("Software::drawSetAllHint");
  if (!view || !context.assets) return 0;
  CachedTextCollection* menu = context.assets->getCachedTexts("contextMenu", true);
  CachedTextCollection* silver = context.assets->getCachedTexts("thin16silver", true);
  CachedTextCollection* bold = context.assets->getCachedTexts("twentyone0", true);
  if (!menu || !silver || !bold) return 0;
  int ops = 0;
  const int x = c.x + 20;
  int y = c.y + 20;
  CachedText* head1 = menu->get(translate("Mining target and overclocking for a computer or the whole rack:"));
  ops += head1->draw(x, y);
  y += head1->height + 8;
  CachedText* text1 = silver->get(translate("Right-click mining and overclock buttons to set for all items of the same type."), kHelpWrap);
  ops += text1->draw(x, y);
  y += text1->height + 8;

  // The example row: a "SET TARGET" button, then the arrow and the mouse with its wheel.
  CachedText* target =
      bold->get(translate("SET TARGET", "imperative. select which coin to mine. 2-lines to save on button width"));
  AtlasImage* arrow = context.assets->getAtlasImage("build.png", "arrow-white-left");
  AtlasImage* mouse = context.assets->getAtlasImage("build.png", "mouse-inf");
  // The example button is sized from its label with 24 px of horizontal and 16 px of vertical
  // padding, matching the back button below.
  const int bw = target->width + 24, bh = target->height + 16;
  const int rowH = std::max(bh, arrow ? arrow->h : 0);
  ButtonDraw3D example(view, c, pointer.x, pointer.y);
  example.pressed = true;
  ops += example.draw(x, y + rowH / 2 - bh / 2, bw, bh, target, nullptr);
  int ix = x + bw + 12;
  if (arrow) {
    ops += drawAtlasImage(*view, arrow, ix, y + rowH / 2 - arrow->h / 2);
    ix += arrow->w + 12;
  }
  if (mouse) ops += drawAtlasImage(*view, mouse, ix, y + rowH / 2 - mouse->h / 2);
  y += rowH + 40;

  CachedText* head2 = menu->get(translate("Mining target, overclocking and operating system for the whole facility:"));
  ops += head2->draw(x, y);
  y += head2->height + 8;
  CachedText* text2 = silver->get(
      translate("Right-click the facility in the list on the right side of the screen and select the 'Software and Mining' option."),
      kHelpWrap);
  ops += text2->draw(x, y);
  y += text2->height;

  // With no facility, the back button sits 22 px under the last paragraph. With a facility, it
  // moves 40 px below the summary box.
  int backY = y + 22;
  if (Facility* facility = context.company.getCurrentFacility()) {
    y += 2;
    CachedText* name = menu->get(facility->building.name);
    CachedText* summary = silver->get(softwareFacilitySummary(context.company, *facility));
    // The summary box fits the wider of the name and the summary, but is never wider than the
    // content width minus 110.
    const int boxW = std::min(c.w - 110, std::max(name->width, summary->width) + 24);
    const int boxH = name->height + summary->height + 24;
    ButtonDraw3D box(view, c, pointer.x, pointer.y);
    ops += box.draw(x, y, boxW, boxH, nullptr, nullptr);
    ops += name->draw(x + 12, y + 12);
    ops += summary->draw(x + 12, y + 12 + name->height);
    int bx = x + boxW + 12;
    if (arrow) {
      ops += drawAtlasImage(*view, arrow, bx, y + boxH / 2 - arrow->h / 2);
      bx += arrow->w + 12;
    }
    if (AtlasImage* rmb = context.assets->getAtlasImage("build.png", "mouse-rmb")) ops += drawAtlasImage(*view, rmb, bx, y + boxH / 2 - rmb->h / 2);
    backY = y + boxH + 40;
  }
  CachedText* back = menu->get(softwareGoBackText());
  ButtonDraw3D button(view, c, pointer.x, pointer.y);
  ops += button.draw(x, backY, back->width + 24, back->height + 16, back, &buttonHover[swGoBackSetAll]);
  return ops;
}

// Returns the tooltip text for an info kind, or an empty string for kinds it does not handle. The
// per-hour reward is getNagrada10Minutes times 6, formatted to 8 decimals with the trailing zeros
// trimmed. Example: 0.05 per ten minutes gives 0.3, printed as "0.30000000" and shown as "0.3".
// The amount appears only when a coin is given and its purpose is kPurposeCoin.
std::string softwareHintText(int kind, const Coin* coin, double now, bool wornOutIdle) {
  switch (kind) {
    case infoNoise:
      return translate(
          "Strong fans used by mining hardware produce a lot of noise. It prevents people from sleeping and working.\n\n"
          "Control the noise by using special PC cases or move your mining operation to separate facility.");
    case infoPowerUsage:
      return translate(
          "Every piece of hardware has a power supply unit. Power supply units have different power efficiency ratings "
          "which determine how much electric power is drawn.\n\nFor example, a 100W CPU that gets power from a 80% "
          "efficient PSU actually uses 125W of electric power when operating at full load.");
    case infoHashRate: {
      // A worn-out device that no longer earns gets the wear text instead of the reward text.
      if (wornOutIdle) return getWearHintText();
      std::string text;
      if (coin && coin->purpose == kPurposeCoin) {
        text = translate("Approximately [AMOUNT] [COIN] is awarded to miners every hour.", "ex: 10 BTC per hour");
        replaceAll(text, "[AMOUNT]", trimTrailingZeros(formatNumber(coin->getNagrada10Minutes(now) * 6, 8)));
        replaceAll(text, "[COIN]", coin->ticker);
      } else {
        text = translate("A fixed amount of coins is awarded to miners in a time period.");
      }
      return text + "\n\n" +
             translate("You get an amount proportional to your share in the global hashrate.\n\nAdding more hardware "
                       "increases your total share, but reduces the relative share for each piece of hardware.");
    }
    case infoMining: {
      std::string text = translate(
          "Current mining target and revenue.\nDoesn't include the electric power cost.\n\nThe revenue depends on:\n- "
          "your share in the global hashrate\n- current coin price\n- mining block reward, which gets reduced over time:");
      if (coin && coin->purpose == kPurposeCoin) {
        std::string reward = translate("Current block reward: [AMOUNT] [COIN] per hour", "ex: Currently 10 BTC per hour");
        replaceAll(reward, "[AMOUNT]", trimTrailingZeros(formatNumber(coin->getNagrada10Minutes(now) * 6, 8)));
        replaceAll(reward, "[COIN]", coin->ticker);
        text += "\n\n" + reward;
      }
      return text;
    }
    case infoWear:
      return getWearHintText();
    default:
      return "";
  }
}

// Reads the hovered kind, row index and point set elsewhere. It draws nothing when nothing is
// hovered or the index is outside getRows(). Chinese and Japanese use the 16 px font, other
// languages the 12 px one. The wrap width is the width of 33 'M' characters in the chosen font.
// The tooltip opens 30 px right of the hover point.
int Software::drawHint(Camera* view, WindowContext& context) {
  TRACE("Software::drawHint");
  const int kind = hoveredInfoKind;
  const int index = hoveredInfoComponent;
  if (!view || !context.assets || kind == infoNone || index < 0 || index >= static_cast<int>(getRows().size())) return 0;
  const bool cjk = gTranslator.isChineseOrJapanese();
  CachedTextCollection* texts = context.assets->getCachedTexts(cjk ? "thin16silver" : "thin12silver", true);
  if (!texts) return 0;
  const int wrap = texts->get(std::string(33, 'M'))->width;
  Item* device = getRows()[index].device;
  const double now = context.company.datum;
  // A coin is looked up only when the device has a mining target; otherwise the hint texts leave
  // out the reward.
  const Coin* coin = device->mining.miningTarget.empty() ? nullptr : context.company.coinMarket.getCoin(device->mining.miningTarget);
  const int x = hoverPointX + 30;
  const int y = hoverPointY;
  int ops = 0;
  // The dust text wraps to the chart's width when the chart exists, so the text matches the graph.
  // The "Dust %" label sits along the box's bottom edge.
  if (kind == infoDust) {
    AtlasImage* chart = context.assets->getAtlasImage("pack.png", "dust");
    const int chartW = chart ? chart->w : 0, chartH = chart ? chart->h : 0;
    CachedText* text = texts->get(
        translate("Hardware durability depends on dust, heat and overclocking. The following graph assumes 24 / 7 "
                  "operation at optimal temperature and 100% load without overclocking.\n\nDays to wear out"),
        chartW > 0 ? chartW : wrap);
    CachedText* label = texts->get(translate("Dust %"));
    const SDL_Rect box{x, y, std::max(text->width, chartW) + 32, label->height + text->height + chartH + 30};
    ops += fillRect(*view, box, kSoftwareTooltipFill);
    ops += outlineRect(*view, box, kSoftwareTooltipOutline);
    ops += text->draw(box.x + 16, box.y + 12);
    if (chart) ops += drawAtlasImage(*view, chart, box.x + 16, box.y + 12 + text->height);
    ops += label->draw(box.x + box.w / 2 - label->width / 2, box.y + box.h - 12 - label->height);
    return ops;
  }
  // Counts as worn out and idle when the wear is 100% or more and the current target has no entry
  // in the rate map, or its rate is not positive. The count test comes before the indexed read, so
  // a missing target is only checked, never read.
  const bool wornOutIdle = kind == infoHashRate && device->getCurrentWear(now) >= 1 &&
                           !(device->mining.hashRateCoinTHs.count(device->mining.miningTarget) &&
                             device->mining.hashRateCoinTHs[device->mining.miningTarget] > 0);
  CachedText* text = texts->get(softwareHintText(kind, coin, now, wornOutIdle), wrap);
  // The tooltip box is the wrapped text plus 16 px of padding on each side and 12 px above and
  // below.
  const SDL_Rect box{x, y, text->width + 32, text->height + 24};
  ops += fillRect(*view, box, kSoftwareTooltipFill);
  ops += outlineRect(*view, box, kSoftwareTooltipOutline);
  ops += text->draw(box.x + 16, box.y + 12);
  return ops;
}
