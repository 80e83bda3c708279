// The side panel's facility list: its title, the autopilot and "Add facility" buttons and one row per facility.
#include "objects/world/World.h"
#include "objects/view/FacilityListText.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/facility/Facility.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/widgets/ScrollBar.h"

namespace {

// The list box and both buttons stand this far inside the panel on each side, so each is 2 × 8 =
// 16 pixels narrower than the panel.
constexpr int kListInset = 8;
// The autopilot button's top lies this far plus its text height above the render bottom. The add
// button's top lies this far plus its own text height above the autopilot button. With 20-pixel
// texts on a 720-high view, autopilot is at y 682 with height 30, add is at y 644 with height 30,
// and 8 pixels separate them.
constexpr int kButtonBottomGap = 18;
constexpr int kButtonPadding = 10;
constexpr int kRowInset = 2;
constexpr int kRowTextLeft = 8;
constexpr int kRowTextTop = 5;
constexpr int kRowPadding = 10;
constexpr int kRowGap = 2;
// While the list scrolls, a row is list.w − 22 wide instead of list.w − 4, which leaves room for
// the bar drawn 17 pixels in from the list's right edge.
constexpr int kScrollBarRoom = 22;
constexpr int kScrollBarFromRight = 17;
constexpr int kScrollBarTop = 4;
constexpr SDL_Color kListColour = palette::kDarkBlue;

// Gathers the values a row's two texts are built from. drawFacilityList compares them with the
// copy stored for the row, so a row's texts are laid out again only after one of these values
// changes.
FacilityRowInputs rowInputs(const GlobalState& state, const Facility& facility) {
  FacilityRowInputs inputs;
  inputs.name = facility.building.name;
  inputs.people = static_cast<int>(facility.people.size());
  inputs.jail = facility.building.isJail;
  inputs.kWafterPER = facility.mining.kWafterPER;
  inputs.kWhPriceUSD = facility.meter.kWhPriceUSD;
  inputs.hashRates = facility.mining.hashRateCoinTHs;
  inputs.currency = state.finance.playerCurrency;
  inputs.exchangeRate = state.finance.exchangeRate;
  return inputs;
}

}  // namespace

// Builds the employee line. Jail rows stop there. Other rows add the consumption line with the
// local price, then one line per coin whose rate is above zero.
std::string facilityRowDetails(const GlobalState& state, const Facility& facility) {
  std::string details = translatePlural(static_cast<int>(facility.people.size()), "# employee", "# employees");
  if (facility.building.isJail) return details;
  details += "\n" + formatNumber(facility.mining.kWafterPER, 2, ',') + " kWh @ " + state.getLocalAmountAsString(facility.meter.kWhPriceUSD) + "\n";
  // The text appears only when the coin map is empty. A map whose rates are all zero adds nothing
  // after the kWh line.
  if (facility.mining.hashRateCoinTHs.empty()) details += translate("no mining");
  for (const auto& [ticker, rate] : facility.mining.hashRateCoinTHs)
    if (rate > 0) details += translate(ticker) + " " + GlobalState::formatHashRateTHs(rate) + "\n";
  return details;
}

std::string autopilotLabel(const AutopilotChoices& choices) {
  // Counts the muted alert kinds, plus autopilotBills, plus 1 while the phone pop-out is off. For
  // example, 2 muted kinds, autopilotBills 1 and phonePopOut false give 4, so the label reads
  // "Idle autopilot (4)".
  const int n = static_cast<int>(choices.mutedAlertKinds.size()) + choices.autopilotBills + (choices.phonePopOut ? 0 : 1);
  std::string label = translate("Idle autopilot", "pay bills automatically, etc. Make it short. You can use just: Autopilot, OR just: Idle game");
  if (n > 0) label += " (" + toString(n) + ")";
  return label;
}

// Returns the number of draw operations. It returns 0 when there is no view or no title text. It
// returns the count so far when either button label cannot be made.
int World::drawFacilityList(Camera* view, SDL_Point pointer, float, const SDL_Rect& panel, int y) {
  TRACE("World::drawFacilityList");
  if (!view) return 0;
  int count = 0;
  int& layouts = hudTexts.layouts;
  if (!refreshText(hudTexts.facilitiesTitle, assets, "twentyone0", "", [] { return translate("Facilities", "business locations"); }, layouts))
    return 0;
  CachedText& title = *hudTexts.facilitiesTitle.text;
  count += title.draw(panel.x + panel.w / 2 - title.width / 2, y);
  y += title.height;

  const AutopilotChoices& choices = autopilot;
  // Joins the three values autopilotLabel reads, for example "2|1|0", so that the label is rebuilt
  // once any of them changes.
  const std::string autopilotKey = std::to_string(choices.mutedAlertKinds.size()) + "|" + std::to_string(choices.autopilotBills) + "|" +
                                   std::to_string(choices.phonePopOut);
  if (!refreshText(hudTexts.autopilotLabel, assets, "contextMenu", autopilotKey, [&] { return autopilotLabel(choices); }, layouts) ||
      !refreshText(hudTexts.addFacilityLabel, assets, "contextMenu", "", [] { return translate("Add facility", "business location"); }, layouts))
    return count;
  CachedText& autopilotText = *hudTexts.autopilotLabel.text;
  CachedText& addText = *hudTexts.addFacilityLabel.text;
  const SDL_Rect autopilotButton{panel.x + kListInset, view->renderHeight - autopilotText.height - kButtonBottomGap, panel.w - 2 * kListInset,
                                 autopilotText.height + kButtonPadding};
  const SDL_Rect addButton{autopilotButton.x, autopilotButton.y - addText.height - kButtonBottomGap, autopilotButton.w, addText.height + kButtonPadding};
  SDL_Rect& list = facilityList.list;
  // The list fills from under the title down to 2 pixels above the add button.
  list = SDL_Rect{panel.x + kListInset, y, panel.w - 2 * kListInset, addButton.y - y - 2};
  count += view->renderCroppedBox(list, kListColour.r, kListColour.g, kListColour.b, kListColour.a) ? 1 : 0;
  facilityList.pointerInList = SDL_PointInRect(&pointer, &list);

  const SDL_Rect screen{0, 0, view->renderWidth, view->renderHeight};
  ButtonDraw3D autopilotPainter(view, screen, pointer.x, pointer.y);
  count += autopilotPainter.draw(autopilotButton.x, autopilotButton.y, autopilotButton.w, autopilotButton.h, &autopilotText,
                                 &facilityList.autopilotHovered);
  ButtonDraw3D addPainter(view, screen, pointer.x, pointer.y);
  addPainter.setBlueColor();
  count += addPainter.draw(addButton.x, addButton.y, addButton.w, addButton.h, &addText, &facilityList.addFacilityHovered);

  // Whether the list scrolls is judged from the previous frame's content height, because this
  // frame's height is summed again in the loop below. A newly added facility can therefore bring
  // the bar one frame late.
  const int last = facilityList.contentHeight;
  const bool scrolled = list.h < last;
  facilityList.contentHeight = 0;
  facilityList.addFacilityButton = addButton;
  facilityList.rows.clear();
  // Rows that are scrolled partly out of the list are clipped to it.
  view->setCropRect(&list);
  int rowTop = list.y - facilityListScroll.pos() + kRowInset;
  std::map<const Facility*, FacilityRowTexts> rows;
  for (const auto& owned : globalState.buildings.facilities) {
    const Facility& facility = *owned;
    FacilityRowTexts& texts = rows[&facility];
    auto kept = hudTexts.facilityRows.find(&facility);
    if (kept != hudTexts.facilityRows.end()) texts = std::move(kept->second);
    if (!texts.title) texts.title = newStyledText(assets, "contextMenu");
    if (!texts.details) texts.details = newStyledText(assets, "thin12");
    // A facility whose texts cannot be made is not drawn and adds no height to the content.
    if (!texts.title || !texts.details) continue;
    FacilityRowInputs inputs = rowInputs(globalState, facility);
    if (!texts.laidOut || !(texts.inputs == inputs)) {
      texts.laidOut = true;
      texts.inputs = std::move(inputs);
      texts.title->setText(facility.building.name);
      texts.details->setText(facilityRowDetails(globalState, facility));
      // Each re-layout of the two texts adds 2 to the shared layout counter.
      layouts += 2;
    }
    const SDL_Rect row{list.x + kRowInset, rowTop, scrolled ? list.w - kScrollBarRoom : list.w - 2 * kRowInset,
                       texts.title->height + texts.details->height + kRowPadding};
    ButtonDraw3D painter(view, list, pointer.x, pointer.y);
    // A row is pressed when it belongs to the facility currently shown.
    painter.pressed = &facility == globalState.getCurrentFacility();
    // The shown facility's row stays pressed and still takes the pointer: its menu opens from it too.
    painter.pressedInert = false;
    // Cleared before drawing, because the painter sets it from the pointer.
    texts.hovered = false;
    const int drawn = painter.draw(row.x, row.y, row.w, row.h, nullptr, &texts.hovered);
    if (drawn > 0) {
      count += drawn;
      count += texts.title->draw(row.x + kRowTextLeft, row.y + kRowTextTop);
      count += texts.details->draw(row.x + kRowTextLeft, row.y + texts.title->height + kRowTextTop);
    }
    // hoveredFacility is only set here and never cleared, so another facility's earlier value
    // stays when no row is hovered.
    if (texts.hovered) hoveredFacility = owned.get();
    SDL_Rect shown{};
    // Only the visible part of a row is stored. A row scrolled fully out of the list gets no
    // entry.
    if (SDL_IntersectRect(&row, &list, &shown)) facilityList.rows[&facility] = shown;
    rowTop += row.h + kRowGap;
    facilityList.contentHeight += row.h + kRowGap;
  }
  hudTexts.facilityRows = std::move(rows);
  if (scrolled)
    count += drawScrollBar(*view, list.x + list.w - kScrollBarFromRight, list.y + kScrollBarTop, facilityList.contentHeight, list.h,
                           facilityListScroll, pointer.x, pointer.y);
  // The crop is lifted so that later drawing is not clipped to the list.
  view->setCropRect(nullptr);
  return count;
}
