// The hiring window's cards: the person card (name, figure, hire or lay-off, money lines, skills) and the
// employee card (location, status line, work shift, task priorities with their arrows, research target).
#include <algorithm>
#include <cmath>

#include "core/Easing.h"
#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/hiring/HRUI.h"
#include "objects/windows/hiring/HiringText.h"

using namespace hiring_ui;

namespace {

// The icon of a task's job type on "pack.png".
struct TaskIconRow {
  int jobType;
  const char* icon;
};
// clang-format off
const TaskIconRow kTaskIcons[] = {
  {0, "underconH"},
  {2, "underconW"},
  {3, "underconS"},
  {4, "underconC"},
  {6, "underconZ"},
  {7, "underconG"},
  {8, "underconR"},
};
// clang-format on
const char* const kOtherTaskIcon = "underconM";

// Searches the table linearly; job types not in it, such as 1 and 5, get kOtherTaskIcon.
const char* taskIcon(int jobType) {
  for (const TaskIconRow& row : kTaskIcons)
    if (row.jobType == jobType) return row.icon;
  return kOtherTaskIcon;
}

// The three work shifts' labels.
std::string shiftLabel(int shift) {
  // Any value other than 1 or 2, including 3, gets the night-shift label.
  if (shift == 1) return translate("9 am - 5 pm", "Work shift. ex: 09:00 - 17:00");
  if (shift == 2) return translate("5 pm - 1 am", "Work shift. ex: 17:00 - 01:00");
  return translate("1 am - 9 am", "Work shift. ex: 01:00 - 09:00");
}

// The width of each arrow button. The down slot starts 1 pixel after the row and the up slot 35
// pixels after it, which fits both into the 70 pixels the rows leave free.
constexpr int kArrowSlot = 33;
// Having more than 12 learned skills appends "genius" to the skills count.
constexpr int kGeniusAbove = 12;

}  // namespace

// The card starts one margin right of the list. cardRight grows to the rightmost thing drawn, and
// the employee card then starts from it. cardShown is reset so it reports only this card.
int HRUI::drawPersonCard(Person& person, ButtonDraw3D& buttons) {
  TRACE("HRUI::drawPersonCard");
  int ops = 0;
  const int x = listRect.x + listRect.w + margin;
  int y = panel.y + margin;
  cardRight = x;
  cardShown = CardShown();
  if (cardName) cardName->setTextWrapped(person.name, kNameWrap);
  ops += drawAt(cardName.get(), x, y);
  const int nameH = heightOf(cardName.get());
  // The name can be hovered for renaming only in employees mode.
  if (!candidatesMode && inside(mouse, SDL_Rect{x, y, widthOf(cardName.get()), nameH})) hovered = hrName;
  expandIf(cardRight, x + std::min(kNameWrap, widthOf(cardName.get())));
  // A person without a figure gets a random human of their sex; it is stored on the person, so
  // later frames reuse it.
  if (!person.sprite) {
    auto figure = std::make_unique<Sprite>(assets);
    figure->loadRandomHuman(person.isMale);
    person.setSprite(std::move(figure));
  }
  AtlasImage* back = image(assets, "pack.png", "personBack100");
  const SDL_Rect picture{x, y + nameH + gap, imageW(back), imageH(back)};
  ops += drawImage(camera, back, picture.x, picture.y);
  expandIf(cardRight, picture.x + picture.w);
  // The figure is centred on the backdrop, with its feet 14 pixels above the backdrop's bottom
  // edge.
  if (camera && person.sprite) ops += person.sprite->drawPose(*camera, picture.x + picture.w / 2, picture.y + picture.h - 14);
  if (!candidatesMode && inside(mouse, picture)) {
    hovered = hrPicture;
    // While hovered, the hand cursor image is stretched over the whole picture rect.
    if (AtlasImage* hand = image(assets, "pack.png", "shopCursor"); hand && camera && hand->texture) {
      const SDL_Rect source{hand->x, hand->y, hand->w, hand->h};
      ops += camera->renderCropped(hand->texture, &source, &picture) ? 1 : 0;
    }
  }
  CachedText* label = word(assets, "contextMenu", candidatesMode ? translate("Hire", "imperative. employ a person")
                                                                 : translate("Lay off", "imperative, let employee go"));
  CachedText* wage = word(assets, "thin16silver", company->getLocalAmountAsString(person.hourlyWageGross) + "/" +
                                                      translate("hour", "for example, wage is: $30/hour"));
  // The button fits the wider of its label and the wage, so the wage line drawn right-aligned
  // above it never sticks out to the left.
  const int bw = std::max(widthOf(label), widthOf(wage)) + 2 * insetX;
  const int bh = heightOf(label) + 2 * insetY;
  const SDL_Rect contract{picture.x + picture.w + 10, picture.y + picture.h - bh, bw, bh};
  if (person.canGetHiredOrFired()) {
    // The button is red when the candidate cannot be hired. The colour is set back to green right
    // after, for the buttons drawn later.
    if (candidatesMode && reasonCannotHire(*company, person) != kHireOK)
      buttons.setRedColor();
    else
      buttons.setGreenColor();
    bool over = false;
    ops += buttons.draw(contract.x, contract.y, contract.w, contract.h, label, &over);
    drawnWidgets[hrContract] = contract;
    if (over) hovered = hrContract;
    cardShown.contract = true;
    buttons.setGreenColor();
    ops += drawAt(wage, contract.x + contract.w - widthOf(wage), contract.y - 3 - heightOf(wage));
    expandIf(cardRight, contract.x + contract.w);
  }
  // y moves past the name, the picture and the gaps around them.
  y += nameH + gap + gap + picture.h + 2 * gap;

  // A founder gets only "Founder". An employee gets the unpaid wage, then the lay-off cost, and a
  // candidate gets only the lay-off cost. cardShown.money ends as the last line drawn.
  if (person.isFounder()) {
    cardShown.money = translate("Founder", "founder of the company");
  } else {
    if (!candidatesMode) {
      cardShown.money = translate("Unpaid wage:") + " " + company->getLocalAmountAsString(person.getUnpaidWage());
      if (moneyText) moneyText->setText(cardShown.money);
      ops += drawAt(moneyText.get(), x, y);
      expandIf(cardRight, x + widthOf(moneyText.get()));
      y += heightOf(moneyText.get()) + gap;
    }
    cardShown.money = translate("Lay-off cost:", "amount paid to employee if we let them go") + " " +
                      company->getLocalAmountAsString(person.getTerminationCost());
  }
  if (moneyText) moneyText->setText(cardShown.money);
  ops += drawAt(moneyText.get(), x, y);
  expandIf(cardRight, x + widthOf(moneyText.get()));
  y += heightOf(moneyText.get()) + 2 * gap;

  // Counts the entries of person.skills for which hasSkill is true.
  int learned = 0;
  for (const auto& entry : person.skills)
    if (person.hasSkill(entry.first)) learned++;
  if (person.canDoResearch()) {
    // The second number is never below the first. For example, 14 learned skills with a limit of
    // 10 reads "14 / 14 (genius)".
    std::string count = std::to_string(learned) + " / " + std::to_string(std::max(learned, person.getDefaultSkillLimit()));
    if (learned > kGeniusAbove) count += " (" + translate("genius", "a person with very high IQ") + ")";
    cardShown.skillCount = count;
    CachedText* skillsLabel = word(assets, "contextMenu", translate("Skills:"));
    ops += drawAt(skillsLabel, x, y);
    ops += drawAt(word(assets, "thin16silver", count), x + widthOf(skillsLabel) + 5, y);
    y += heightOf(skillsLabel) + 2;
  }
  // Each learned skill takes one line, and hovering it sets hoveredSkill. Each step is at least 1
  // pixel, even when the text has no height.
  for (const auto& entry : person.skills) {
    if (!person.hasSkill(entry.first)) continue;
    CachedText* name = word(assets, "thin16silver", getSkillName(entry.first));
    ops += drawAt(name, x, y);
    if (inside(mouse, SDL_Rect{x, y, widthOf(name), heightOf(name)})) hoveredSkill = entry.first;
    expandIf(cardRight, x + widthOf(name));
    y += std::max(heightOf(name), 1);
  }
  return ops;
}

int HRUI::drawEmployeeCard(Person& person, ButtonDraw3D& buttons) {
  TRACE("HRUI::drawEmployeeCard");
  int ops = 0;
  // The card is placed from cardRight, so drawPersonCard must run earlier in the same frame.
  const int x0 = cardRight + margin;
  int y = panel.y + margin;
  const int right = panel.x + panel.w - margin;
  buttons.setGreenColor();
  if (Facility* facility = company->getPersonFacility(&person)) {
    CachedText* location = word(assets, "contextMenu", translate("Location", "company facility"));
    ops += drawAt(location, x0, y);
    y += heightOf(location);
    CachedText* name = word(assets, "thin16silver", facility->building.name);
    ops += drawAt(name, x0, y + 5);
    CachedText* relocate = word(assets, "thin16silver", translate("Relocate", "imperative. Move employee to diferent location"));
    const int w = widthOf(relocate) + 2 * insetX;
    const int h = heightOf(name) + 2 * insetY;
    int bx = x0 + 10 + widthOf(name);
    // The Relocate button is pulled left so that it ends at the right margin at most.
    if (bx + w > right) bx = right - w;
    bool over = false;
    ops += buttons.draw(bx, y, w, h, relocate, &over);
    drawnWidgets[hrRelocate] = SDL_Rect{bx, y, w, h};
    if (over) hovered = hrRelocate;
    y += 20 + h;
  }
  const double now = company->datum;
  std::string status;
  // A future stayHomeUntil shows a countdown: "Shift starts in" for shift workers, "Returns from
  // hospital in" for everyone else. Otherwise a running jail term shows its release date for
  // persons who can go to jail.
  if (person.stayHomeUntil > now) {
    const std::string left = formatDuration(static_cast<int64_t>(person.stayHomeUntil - now));
    status = person.worksInShifts()
                 ? translate("Shift starts in", "Work shift for employee. Ex: Shift starts in 00:12:53") + " " + left
                 : translate("Returns from hospital in", "For employee. Ex: Returns from hospital to work in 00:12:53") + " " + left;
  } else if (person.canGoToJail() && company->scenario.jailUntil > now) {
    status = translate("Release on", "Date of release from prison. Ex: Release on 2020-10-10") + " " +
             GameTime(company->scenario.jailUntil).asDateString();
  }
  CachedText* shiftTitle = word(assets, "contextMenu", translate("Work shift", "work schedule: day shift, night shift, etc."));
  if (!status.empty() && statusText) {
    statusText->setText(status);
    // The status line is right-aligned, and its bottom lines up with the bottom of the shift
    // title.
    ops += drawAt(statusText.get(), right - widthOf(statusText.get()), y + heightOf(shiftTitle) - heightOf(statusText.get()));
    expandIf(panel.w, widthOf(shiftTitle) + widthOf(statusText.get()) + 2 * margin + (x0 - panel.x));
  }
  if (person.worksInShifts()) {
    ops += drawAt(shiftTitle, x0, y);
    int bx = x0;
    const int by = y + heightOf(shiftTitle) + gap;
    int bh = 0;
    // One button per shift; the person's current shift is drawn pressed, and the hovered one sets
    // hoveredShift.
    for (int shift = 1; shift <= 3; shift++) {
      CachedText* label = word(assets, "thin16silver", shiftLabel(shift));
      const int w = widthOf(label) + 2 * insetX;
      bh = heightOf(label) + 2 * insetY;
      buttons.pressed = person.shift == shift;
      bool over = false;
      ops += buttons.draw(bx, by, w, bh, label, &over);
      if (over) hoveredShift = shift;
      bx += w + 2;
    }
    buttons.pressed = false;
    expandIf(panel.w, bx + 20 - panel.x);
    y = by + bh + 20;
  }
  // Research target.
  double percent = 0;
  // Drawing also writes to the person: a finished research, or one whose duration is not positive,
  // clears currentResearch. For example, progress 45 of 60 shows 75%.
  if (person.currentResearch != 0) {
    const double progress = person.getSkillResearchProgress(person.currentResearch);
    const double duration = getLearningDuration(person.currentResearch);
    if (duration > 0 && progress < duration)
      percent = progress * 100 / duration;
    else
      person.currentResearch = 0;
  }
  std::string researchLine;
  std::string widest;
  std::string buttonLabel;
  if (person.currentResearch != 0) {
    const std::string name = getSkillName(person.currentResearch);
    // Support is shown without a percentage.
    researchLine = person.currentResearch == techSupport ? name : name + " (" + formatNumber(percent, 2, ',') + "%)";
    // The column width reserves room for "(100.00%)", so the button does not move as the
    // percentage grows.
    widest = name + " (100.00%)";
    buttonLabel = translate("Change target", "imperative. Employee research target.");
  } else {
    researchLine = widest = translate("No research target");
    buttonLabel = translate("Set target", "imperative. Employee research target.");
  }
  cardShown.research = researchLine;
  CachedText* research = word(assets, "thin16silver", researchLine);
  CachedText* column = word(assets, "thin16silver", widest);
  CachedText* setLabel = word(assets, "thin16silver", buttonLabel);
  CachedText* researchTitle = word(assets, "contextMenu", translate("Research target", "skill or technology that employee researches"));
  const int bw = widthOf(setLabel) + 2 * insetX;
  const int bh = heightOf(setLabel) + 2 * insetY;
  const int bx = x0 + widthOf(column) + 10;
  // The research row is pinned one margin above the panel's bottom, with its title a gap above it
  // at labelTop.
  const int by = panel.y + panel.h - margin - bh;
  const int labelTop = by - heightOf(research) - gap;
  if (person.canDoResearch()) {
    ops += drawAt(researchTitle, x0, labelTop);
    ops += drawAt(research, x0, by + 5);
    bool over = false;
    ops += buttons.draw(bx, by, bw, bh, setLabel, &over);
    drawnWidgets[hrSetTarget] = SDL_Rect{bx, by, bw, bh};
    if (over) hovered = hrSetTarget;
  }
  // The panel is widened for the button even when the person cannot research.
  expandIf(panel.w, bx + bw + margin - panel.x);
  // Priorities.
  CachedText* priorities = word(assets, "contextMenu", translate("Priorities", "order of person tasks"));
  ops += drawAt(priorities, x0, y);
  // The task well runs from under the Priorities title to one margin above labelTop, and its
  // height is clamped at 0.
  taskListRect = SDL_Rect{x0, y + heightOf(priorities) + gap, panel.x + panel.w - margin - x0, 0};
  taskListRect.h = std::max(0, labelTop - margin - taskListRect.y);
  ops += fill(camera, taskListRect, kWellColour);
  return ops + drawEmployeeTasks(person, labelTop);
}

int HRUI::drawEmployeeTasks(Person& person, int bottom) {
  TRACE("HRUI::drawEmployeeTasks");
  int ops = 0;
  AtlasImage* down = image(assets, "build.png", "arrow-white16-down");
  AtlasImage* up = image(assets, "build.png", "arrow-white16-up");
  ButtonDraw3D buttons(camera, taskListRect, mouse.x, mouse.y);
  const int level = company->getManagementLevel();
  const int count = static_cast<int>(person.tasks.size());
  int y = taskListRect.y + 1;
  // swapTime falls from 1 to 0, and the eased value scales how far the two swapped rows have
  // moved.
  const double eased = swapTime > 0 ? easeInOutBack(swapTime) : 0;
  for (int i = 0; i < count; i++) {
    const Task& task = person.tasks[static_cast<size_t>(i)];
    CachedText* label = word(assets, "thin16silver", task.name);
    AtlasImage* icon = image(assets, "pack.png", taskIcon(task.jobType));
    expandIf(panel.w, (taskListRect.x - panel.x) + widthOf(label) + imageW(icon) + 2 * insetX + 75 + margin);
    SDL_Rect row{taskListRect.x + 1, y, taskListRect.w - 70, std::max(heightOf(label) + 2 * insetY, imageH(icon) + 4)};
    if (row.h <= 0) row.h = 20;
    const int baseY = y;
    // The lower row is shifted up and the upper row down by the same amount, so they cross; baseY
    // keeps the layout of the rows below unaffected.
    if (swapTime > 0 && i == swapLower) row.y -= static_cast<int>(eased * row.h);
    if (swapTime > 0 && i == swapUpper) row.y += static_cast<int>(eased * row.h);
    // check supplies the enabled colour values for the up and down arrows.
    const TaskMoveCheck check = reasonCannotMove(person, i, count, level);
    buttons.setBlueColor();
    buttons.pressed = true;
    buttons.textOffset = imageW(icon) + 7;
    ops += buttons.draw(row.x, row.y, row.w, row.h, label, nullptr);
    buttons.textOffset = 0;
    ops += drawImage(camera, icon, row.x + 2, row.y + (row.h - imageH(icon)) / 2);
    const bool swapping = swapTime > 0 && (i == swapUpper || i == swapLower);
    // Rows that are being swapped get no arrow buttons.
    if (!swapping) {
      const SDL_Rect downSlot{row.x + row.w + 1, row.y, kArrowSlot, row.h};
      const SDL_Rect upSlot{row.x + row.w + 35, row.y, kArrowSlot, row.h};
      // A blank slot is drawn as a pressed, empty button with no hover; any other slot draws its
      // arrow and records this row index when hovered.
      auto slot = [&](const SDL_Rect& r, bool blank, int value, AtlasImage* arrow, int& hoverOut) {
        buttons.colorEnabled(value);
        buttons.pressed = blank;
        bool over = false;
        ops += buttons.draw(r.x, r.y, r.w, r.h, nullptr, blank ? nullptr : &over);
        if (blank) return;
        ops += drawImage(camera, arrow, r.x + 8, r.y + 8);
        if (over) hoverOut = i;
      };
      const bool last = i == count - 1;
      const bool first = i == 0;
      // The last row's down slot and the first row's up slot are blank, and take their colour from
      // the opposite direction's check.
      slot(downSlot, last, last ? check.up : check.down, down, hoveredDownArrow);
      slot(upSlot, first, first ? check.down : check.up, up, hoveredUpArrow);
    }
    buttons.pressed = false;
    // The next row starts from the unshifted y, so the animation never moves the rows after it.
    y = baseY + row.h + 1;
  }
  // When the tasks run past labelTop, the panel grows by the overflow plus a margin. For example,
  // bottom 500, margin 10 and y 530 add 40.
  if (bottom + margin < y) panel.h += margin + y - bottom;
  return ops;
}
