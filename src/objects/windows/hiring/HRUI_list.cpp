// The hiring window's content: the left column (title, skill filter, search, list, the employee buttons) and the
// right area's pages other than the cards (welcome, scouting tip, research notice, skill tooltip).
#include <algorithm>

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/hiring/HRUI.h"
#include "objects/windows/hiring/HiringText.h"

using namespace hiring_ui;

namespace {

// The reveal ticks on every new row below this count, then on every fifth.
enum RevealTicks : int { revealEveryRowBelow = 200, revealStep = 5 };
// Extra width kept free in the "Hire more people" button for the plus icon that the button lambda
// switches on when its plus flag is set.
constexpr int kPlusIconWidth = 32;
// Caps the width of the right-hand welcome and hint column. The company name on the welcome page
// wraps at this width minus two margins.
constexpr int kWelcomeWidth = 500;
// Distance from the panel top to the welcome picture. The rest of the welcome page stacks below
// it.
constexpr int kWelcomeImageTop = 150;
// Wrap width of the skill description in the hover tooltip.
constexpr int kTooltipWrap = 300;
// Colours of the search progress track and bar, which replace the search button while a search
// runs, and of the tooltip background.
const SDL_Color kSearchTrack = palette::kWellGrey;
const SDL_Color kSearchBar{160, 40, 30, 255};
const SDL_Color kTooltipFill{255, 255, 222, 255};

}  // namespace

// Order matters. drawSkillFilter sets listRect's position and height, which drawList uses.
// drawList sums contentHeight, which drawListScrollBar needs. A research result returns early, so
// no card and no tooltip are drawn over the notice. In candidates mode with a scouting level above
// zero and no row selected, the right area stays empty. The tooltip is drawn last so it lies on
// top.
int HRUI::draw() {
  TRACE("HRUI::draw");
  if (!company) return 0;
  // One button drawer in panel coordinates is shared by the filter column and the cards, so its
  // colour state carries from one call to the next.
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  int ops = drawSkillFilter(buttons);
  ops += drawList();
  ops += drawListScrollBar();
  if (!researchResult.empty()) return ops + drawSetResearchResult();
  if (Person* person = getPersonByIndex()) {
    ops += drawPersonCard(*person, buttons);
    if (!candidatesMode) ops += drawEmployeeCard(*person, buttons);
  } else if (!candidatesMode) {
    ops += drawCompanyWelcome(buttons);
  } else if (company->getScoutingSkillLevel() == 0) {
    ops += drawSkillHint();
  }
  return ops + drawSkillTooltip();
}

// Lays the left column out top to bottom with a running offset, then fits listRect between the
// filter and, in employee mode, the buttons pinned to the bottom. listRect.w and panel.w are
// passed to expandIf with the widths each label needs.
int HRUI::drawSkillFilter(ButtonDraw3D& buttons) {
  TRACE("HRUI::drawSkillFilter");
  int ops = 0;
  const int x = panel.x + margin;
  int offset = margin;
  // Draws one full-width button, records its rect in drawnWidgets for hit tests and sets hovered
  // when the mouse is over it. The icon flag is set only for this call and cleared afterwards so
  // later draws do not inherit it. Returns the height so callers can advance the offset.
  auto button = [&](CachedText* label, int y, int w, HRWidget widget, bool plus = false) {
    bool over = false;
    buttons.icon = plus ? 1 : 0;
    const int h = heightOf(label) + 2 * insetY;
    ops += buttons.draw(x, y, w, h, label, &over);
    buttons.icon = 0;
    drawnWidgets[widget] = SDL_Rect{x, y, w, h};
    if (over) hovered = widget;
    return h;
  };
  if (candidatesMode) {
    CachedText* title = word(assets, "twentyone1", translate("New hire", "hiring new employee"));
    ops += drawAt(title, x, panel.y + offset);
    offset += heightOf(title) + gap;
  }
  // A collapsed filter skips the labels, chips, add button and search button. Only the unfold
  // button below the list label is drawn.
  if (!filterCollapsed) {
    CachedText* label = word(assets, "thin12", candidatesMode ? translate("Required skills:", "Label for list of employee skills to search")
                                                              : translate("Filter employee list:", "Label for list of employee skills to search"));
    ops += drawAt(label, x, panel.y + offset);
    offset += heightOf(label) + gap;
    CachedText* cross = word(assets, "contextMenu", "x");
    // Each required skill becomes a brown chip with its name on the left and a cross on the right,
    // spaced 1 px apart. A hovered chip sets hoveredFilterSkill, which onPointer uses to remove
    // that skill.
    for (int skill : skillFilter) {
      CachedText* name = word(assets, "thin16silver", getSkillName(skill));
      // The chip needs the name, the cross and three insets: left, between the two, and right.
      expandIf(listRect.w, widthOf(name) + widthOf(cross) + 3 * insetX);
      const int h = heightOf(name) + 2 * insetY;
      buttons.setBrownColor();
      bool over = false;
      ops += buttons.draw(x, panel.y + offset, listRect.w, h, nullptr, &over);
      if (over) hoveredFilterSkill = skill;
      ops += drawAt(name, x + insetX, panel.y + offset + insetY);
      ops += drawAt(cross, x + listRect.w - insetX - widthOf(cross), panel.y + offset + (h - heightOf(cross)) / 2);
      offset += h + 1;
    }
    CachedText* add = word(assets, "contextMenu",
                           candidatesMode ? translate("Add requirement", "imperative, button to add a required skill when browsing employees")
                                          : translate("Add skill to search", "imperative, button to add a required skill when browsing emplyees"));
    // Only candidates mode can be full. The limit is the scouting level, but at least 1. For
    // example, level 0 allows one requirement. Level 2 with two skills already chosen turns the
    // add button red.
    const bool full = candidatesMode &&
                      static_cast<int>(skillFilter.size()) >= std::max(company->getScoutingSkillLevel(), 1);
    if (full)
      buttons.setRedColor();
    else
      buttons.setBlueColor();
    offset += button(add, panel.y + offset, listRect.w, hrAddSkill, true) + gap;
    CachedText* search = word(assets, "contextMenu", candidatesMode ? translate("Search for candidates", "imperative")
                                                                    : translate("Search your employees", "imperative"));
    const int h = heightOf(search) + 2 * insetY;
    // While a search runs, a progress bar is drawn in place of the search button.
    if (searchTimeLeft > 0) {
      const SDL_Rect box{x, panel.y + offset, listRect.w, h};
      ops += fill(camera, box, kSearchTrack);
      // The bar fills with the elapsed fraction inside a 4 px inset. For example, box.w 208 with 1
      // of 4 seconds left gives 0.75 × 200 = 150 px.
      const int w = static_cast<int>((1 - searchTimeLeft / searchDuration) * (box.w - 8));
      ops += fill(camera, SDL_Rect{box.x + 4, box.y + 4, w, box.h - 8}, kSearchBar);
      CachedText* searching = word(assets, "contextMenu", translate("searching...", "searching for a suitable employee"));
      ops += drawAt(searching, box.x + (box.w - widthOf(searching)) / 2, box.y + (box.h - heightOf(searching)) / 2);
    } else {
      buttons.setGreenColor();
      button(search, panel.y + offset, listRect.w, hrSearch);
    }
    // Advances by a fixed 20 plus the button height, whichever branch drew.
    offset += 20 + h;
  }
  CachedText* listLabel = word(assets, "thin12", candidatesMode ? translate("Candidates:", "list when searching to hire employee")
                                                                : translate("Your employees:", "label for list of employees"));
  ops += drawAt(listLabel, x, panel.y + offset);
  offset += heightOf(listLabel) + gap;
  if (filterCollapsed) {
    CachedText* unfold = word(assets, "contextMenu", translate("Filter employee list"));
    expandIf(listRect.w, widthOf(unfold) + 2 * insetX);
    buttons.setBlueColor();
    offset += button(unfold, panel.y + offset, listRect.w, hrFilter) + 2;
  }
  // The list starts below everything above it and reaches the panel bottom minus the margin. The
  // employee-mode buttons below take their space back out of listRect.h.
  listRect = SDL_Rect{x, panel.y + offset, listRect.w, panel.h - margin - offset};
  // In employee mode, "Hire more people" is pinned to the panel bottom. The "research for all"
  // button is stacked above it, each with a 5 px gap.
  if (!candidatesMode) {
    CachedText* more = word(assets, "contextMenu", translate("Hire more people", "imperative"));
    expandIf(listRect.w, widthOf(more) + 2 * insetX + kPlusIconWidth);
    const int h = heightOf(more) + 2 * insetY;
    int y = panel.y + panel.h - margin - h;
    buttons.setPurpleColor();
    button(more, y, listRect.w, hrHireMore, true);
    listRect.h -= h + 5;
    // The "research for all" button appears only when the list has at least two rows. Its text
    // wraps so that three insets and the icon on the right still fit.
    if (listSize() >= 2) {
      AtlasImage* icon = image(assets, "pack.png", "underconR");
      if (researchAllText)
        researchAllText->setTextWrapped(translate("Set research for all listed employees", "for people shown in the list above that button"),
                                        listRect.w - 3 * insetX - imageW(icon));
      const int rh = heightOf(researchAllText.get()) + 2 * insetY;
      y -= rh + 5;
      buttons.setBlueColor();
      bool over = false;
      ops += buttons.draw(x, y, listRect.w, rh, nullptr, &over);
      drawnWidgets[hrResearchForAll] = SDL_Rect{x, y, listRect.w, rh};
      if (over) hovered = hrResearchForAll;
      ops += drawAt(researchAllText.get(), x + insetX, y + insetY);
      ops += drawImage(camera, icon, x + listRect.w - insetX - imageW(icon), y + (rh - imageH(icon)) / 2);
      listRect.h -= rh + 5;
    }
  }
  // Leaves the shared drawer green for the card drawing that follows in draw().
  buttons.setGreenColor();
  // Widens the panel to hold the list plus a margin on each side.
  expandIf(panel.w, listRect.w + 2 * margin);
  return ops;
}

// Returns the kept height when cachedRowHeight gives a positive value. Otherwise it wraps the name
// at kNameWrap in rowMeasure, counts the measurement and stores the height with the name under the
// person's serial.
int HRUI::measureRow(Person& person) {
  int height = cachedRowHeight(person);
  if (height > 0) return height;
  rowsMeasured++;
  if (rowMeasure) rowMeasure->setTextWrapped(person.name, kNameWrap);
  height = heightOf(rowMeasure.get()) + 2 * insetY;
  // A zero text height means nothing was measured. For example, with insetY 4 the row becomes 20 +
  // 8 = 28 px.
  if (height <= 2 * insetY) height = 20 + 2 * insetY;  // no font: a fixed row
  rowHeights[person.serial.get()] = RowHeight{person.name, height};
  return height;
}

// Draws the list rows clipped to listRect and sums contentHeight over every row, including
// off-screen ones, for the scroll bar. While a search runs, rows are revealed in proportion to the
// elapsed time.
int HRUI::drawList() {
  TRACE("HRUI::drawList");
  int ops = fill(camera, listRect, kWellColour);
  // Both counters restart each frame. Every row is measured, but only rows on screen are laid out.
  rowsLaidOut = 0;
  rowsMeasured = 0;
  const float t = searchTimeLeft;
  const int rows = listSize();
  // For example, 50 rows with 40% of the search elapsed gives revealed 20. The loop breaks only
  // when i > revealed, so rows 0 to 20 are drawn.
  const int revealed = t > 0 ? static_cast<int>((1 - t / searchDuration) * rows) : rows;
  // Below 200 rows, each newly revealed count ticks. From 200 on, only counts ending the step
  // (201, 206 and so on) tick. The counter moves only when a tick is allowed, so a jump to 203
  // waits for 206. A count that does not rise resets the counter, and a sound plays only while
  // searching.
  if (revealed > revealedCounter) {
    if (revealed < revealEveryRowBelow || revealed % revealStep == 1) {
      if (t > 0 && assets) assets->playSound("tik-short.wav", 0, 5);
      revealedCounter = revealed;
    }
  } else {
    revealedCounter = revealed;
  }
  // Clips rows that stick out of the list. The crop is cleared before returning.
  if (camera) camera->setCropRect(&listRect);
  contentHeight = 0;
  ButtonDraw3D buttons(camera, listRect, mouse.x, mouse.y);
  for (int i = 0; i < rows; i++) {
    if (t > 0 && i > revealed) break;
    Person* person = getPersonByIndex(i);
    if (!person) continue;
    const int h = measureRow(*person);
    // The row's y comes from the height summed so far minus the scroll position, with 1 px of
    // border. The width leaves 20 px for the scroll bar.
    SDL_Rect row{listRect.x + 1, listRect.y + contentHeight - scrollBar.pos() + 1, listRect.w - 20, h};
    contentHeight += h + 1;
    // Rows outside the visible list are skipped after their height has been added, so scrolling
    // and the scroll bar see the full length.
    if (row.y + row.h < listRect.y || row.y > listRect.y + listRect.h) continue;
    rowsLaidOut++;
    // scrollBarShown is set by drawListScrollBar after this call, so a row's width follows the
    // previous frame's bar.
    if (!scrollBarShown) row.w = listRect.w - 2;
    // The name is laid out only for a row on screen; the collection keeps it until it goes unused.
    CachedText* name = word(assets, "thin16silver", person->name, kNameWrap);
    // Widens the list for the name plus 27, capped at kNameWrap, plus insets and the 20 px scroll
    // bar strip.
    expandIf(listRect.w, std::min(kNameWrap, widthOf(name) + 27) + 2 * insetX + 20);
    buttons.pressed = i == selectedRow;
    bool over = false;
    ops += buttons.draw(row.x, row.y, row.w, row.h, nullptr, &over);
    // A row counts as hovered only with the mouse inside the list, because clipped rows beyond it
    // still report over.
    if (over && inside(mouse, listRect)) hoveredRow = i;
    drawnRows[i] = row;
    ops += drawAt(name, row.x + insetX + (buttons.pressed ? 1 : 0), row.y + (row.h - heightOf(name)) / 2);
    // In employee mode, an icon at the row's right edge shows failed research, or else research on
    // a skill the person does not yet have.
    if (!candidatesMode) {
      AtlasImage* icon = nullptr;
      if (researchFailed(*person))
        icon = image(assets, "build.png", "crveni-uzvik");
      else if (person->currentResearch != 0 && !person->hasSkill(person->currentResearch))
        icon = image(assets, "build.png", "zuti-sat");
      if (icon) ops += drawImage(camera, icon, row.x + row.w - 22, row.y + (row.h - imageH(icon)) / 2 + 1);
    }
  }
  buttons.pressed = false;
  scrollBar.resetMouse();
  // Releasing the left button anywhere ends a scroll bar drag, even outside the bar.
  if (camera) {
    Uint32 held = 0;
    camera->getMousePosition(&held);
    if (!Camera::isMouseDownLeft(held)) scrollBar.dragging = false;
  }
  if (camera) camera->setCropRect(nullptr);
  return ops;
}

int HRUI::drawListScrollBar() {
  // Recorded for the next frame's row widths. The bar sits 17 px in from the list's right edge,
  // inside the 20 px strip kept free.
  scrollBarShown = contentHeight > listRect.h;
  if (!scrollBarShown || !camera) return 0;
  return ::drawScrollBar(*camera, listRect.x + listRect.w - 17, listRect.y + 4, contentHeight, listRect.h, scrollBar, mouse.x,
                         mouse.y);
}

// Stacks the welcome page down a column centred at cx in the right area: picture, company name,
// "Human Resources", the instruction wrapped at 460, and the settings button. The panel is widened
// so the company name fits.
int HRUI::drawCompanyWelcome(ButtonDraw3D& buttons) {
  TRACE("HRUI::drawCompanyWelcome");
  const int x0 = listRect.x + listRect.w + margin;
  const int w = std::min(panel.w - 3 * margin - listRect.w, kWelcomeWidth);
  const int cx = x0 + w / 2;
  CachedText* name = word(assets, "twentyone1", company->profile.companyName, kWelcomeWidth - 2 * margin);
  expandIf(panel.w, widthOf(name) + 3 * margin + listRect.w);
  AtlasImage* picture = image(assets, "pack.png", "buttons/hr-press");
  int y = panel.y + kWelcomeImageTop;
  int ops = drawImage(camera, picture, cx - imageW(picture) / 2, y);
  y += imageH(picture) + 5;
  ops += drawAt(name, cx - widthOf(name) / 2, y);
  y += heightOf(name) + 3;
  CachedText* hr = word(assets, "contextMenu", translate("Human Resources"));
  ops += drawAt(hr, cx - widthOf(hr) / 2, y);
  y += heightOf(hr) + 3 + 40;
  CachedText* pick = word(assets, "thin16silver", translate("Pick an employee from the left to see their profile."), 460);
  ops += drawAt(pick, cx - widthOf(pick) / 2, y);
  y += heightOf(pick) + 40;
  // The settings button exists only with a founder. onPointer checks for the founder again before
  // acting.
  if (company->findFounder()) {
    CachedText* settings = word(assets, "contextMenu", translate("Company settings"));
    const int bw = widthOf(settings) + 2 * insetX;
    bool over = false;
    buttons.setGreenColor();
    ops += buttons.draw(cx - bw / 2, y, bw, heightOf(settings) + 2 * insetY, settings, &over);
    drawnWidgets[hrCompanySettings] = SDL_Rect{cx - bw / 2, y, bw, heightOf(settings) + 2 * insetY};
    if (over) hovered = hrCompanySettings;
  }
  return ops;
}

int HRUI::drawSkillHint() {
  const int x0 = listRect.x + listRect.w + margin;
  const int w = std::min(panel.w - 3 * margin - listRect.w, kWelcomeWidth);
  CachedText* title = word(assets, "twentyone1", translate("Scouting Tip"));
  expandIf(panel.w, widthOf(title) + 3 * margin + listRect.w);
  // The title sits a third of the way down the list, raised by its own height. The text wraps 40
  // px narrower than the column and is indented 20 px.
  const int y = listRect.y + listRect.h / 3 - heightOf(title);
  int ops = drawAt(title, x0 + (w - widthOf(title)) / 2, y);
  CachedText* text = word(assets, "thin16silver",
                          translate("To find more skilled candidates, you need some employees with the Scouting skill."), w - 40);
  return ops + drawAt(text, x0 + 20, y + heightOf(title) + 3);
}

// The icon sits above the text with a 20 px gap. The block is centred on the panel's middle. For
// example, panel.h 600, text 40 and icon 60 give y = panel.y + 300 − 60. x centres the text in the
// right area, and the icon shares its left edge.
int HRUI::drawSetResearchResult() {
  if (researchResultText) researchResultText->setTextWrapped(researchResult, panel.w - 3 * margin - listRect.w);
  AtlasImage* icon = image(assets, "pack.png", "phone/alertInfo");
  const int th = heightOf(researchResultText.get());
  const int x = listRect.x + listRect.w + (panel.w - listRect.w - margin) / 2 - widthOf(researchResultText.get()) / 2;
  const int y = panel.y + panel.h / 2 - (20 + th + imageH(icon)) / 2;
  int ops = drawImage(camera, icon, x, y);
  return ops + drawAt(researchResultText.get(), x, y + imageH(icon) + 20);
}

int HRUI::drawSkillTooltip() {
  // Drawn only while a skill is hovered.
  if (hoveredSkill == 0 || !camera) return 0;
  CachedText* text = word(assets, "thin12black", getSkillDescription(hoveredSkill), kTooltipWrap);
  // The box starts 15 cursor units right of the mouse, with a unit of 1 without assets.
  const int cursor = assets ? assets->cursorSize : 1;
  const SDL_Rect box{mouse.x + 15 * cursor, mouse.y, widthOf(text) + 2 * insetX, heightOf(text) + 2 * insetY};
  int ops = fill(camera, box, kTooltipFill);
  camera->setColor(SDL_Color{0, 0, 0, 255});
  camera->drawBox(box);
  // The extra 1 counts the drawn border.
  return ops + 1 + drawAt(text, box.x + insetX, box.y + insetY);
}
