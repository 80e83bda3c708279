// The skills window's content: the title and list, the card of the selected id (description, type, requires,
// enables, status and the company's progress), the two introductions and the confirm button.
#include <algorithm>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/company/Hiring.h"
#include "objects/persons/Person.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/hiring/HiringText.h"
#include "objects/windows/skills/SkillUI.h"

using namespace hiring_ui;

namespace {

// The progress track's size in pixels. Its fill is inset 2 pixels on every side and is 21 high,
// which is kTrackHeight minus 4.
constexpr int kTrackWidth = 250;
constexpr int kTrackHeight = 25;
// Extra width a confirm button gets when it carries the plus icon.
constexpr int kPlusIcon = 32;

// Ids that are not technology count as personal skills. Technology ids below techScenario are
// company technology, and the rest are the scenario's special technology.
std::string typeText(int id) {
  if (!isTechnologyId(id)) return translate("Personal skill");
  if (id < techScenario) return translate("Company technology");
  return translate("Scenario special", "special technology for this scenario");
}

}  // namespace

// Turns the company's progress mark for the id, judged for personNow, into one of three icons. Any
// other mark gives null, so callers draw no icon.
AtlasImage* SkillUI::getSkillKnownIcon(int id) const {
  switch (skillProgressMark(*company, personNow, id)) {
    case progressNotStarted: return notStartedIcon;
    case progressStarted: return startedIcon;
    case progressComplete: return learnedIcon;
    default: return nullptr;
  }
}

// Places the icon 3 pixels right of the name and centres it vertically on the name's height. False
// when the id has no icon, and then nothing is added to ops.
bool SkillUI::drawSkillKnownIcon(int id, const CachedText* name, int x, int y, int& ops) {
  AtlasImage* icon = getSkillKnownIcon(id);
  if (!icon) return false;
  ops += drawImage(camera, icon, x + widthOf(name) + 3, y + (heightOf(name) - imageH(icon)) / 2);
  return true;
}

// With measureOnly nothing is drawn and the crop is left alone. The widths and listContentHeight
// are still computed, and the loop skips before any row is drawn or recorded.
int SkillUI::drawList(bool measureOnly) {
  TRACE("SkillUI::drawList");
  int ops = 0;
  expandIf(panel.w, widthOf(title) + 2 * margin + rowInset);
  if (!measureOnly) ops += drawAt(title, panel.x + margin + rowInset, panel.y + margin);
  // The list fills the panel below the title. Its width is carried over from earlier calls and
  // only grows through expandIf in the loop.
  listRect = SDL_Rect{panel.x + margin, panel.y + margin + heightOf(title) + spacing, listRect.w,
                      panel.h - 2 * margin - spacing - heightOf(title)};
  if (!measureOnly) {
    ops += fill(camera, listRect, kListFill);
    // The crop clips rows that are partly scrolled out; it is lifted again after the loop.
    if (camera) camera->setCropRect(&listRect);
  }
  ButtonDraw3D buttons(camera, listRect, mouse.x, mouse.y);
  // Recounted from 0 on each call. Each row adds its height plus a 1-pixel gap, so the total is
  // the scrollable length.
  listContentHeight = 0;
  for (int id : listedSkills(*company, mode, requiredId)) {
    const int group = skillGroupOf(id);
    // Blue marks company technology, purple marks scenario technology, and green marks every other
    // group.
    if (group == skillGroupCompanyTech)
      buttons.setBlueColor();
    else if (group == skillGroupScenarioTech)
      buttons.setPurpleColor();
    else
      buttons.setGreenColor();
    CachedText* name = word(assets, "thin16silver", getSkillName(id));
    expandIf(listRect.w, imageW(learnedIcon) + 2 * rowInset + widthOf(name) + 30);
    // Row tops move up by the scroll position. The height is at least 16 plus both insets, e.g. a
    // 14-high name with buttonInset 3 gives 22.
    const SDL_Rect row{listRect.x + 1, listRect.y + listContentHeight - listScroll.pos() + 1, listRect.w - 20,
                       std::max(heightOf(name), 16) + 2 * buttonInset};
    // Counted before the visibility test, so rows off screen and measuring passes still add to the
    // scroll length.
    listContentHeight += row.h + 1;
    // A row is skipped only when it lies wholly above or wholly below the list.
    if (measureOnly || row.y + row.h < listRect.y || row.y > listRect.y + listRect.h) continue;
    buttons.pressed = id == selectedId;
    bool over = false;
    ops += buttons.draw(row.x, row.y, row.w, row.h, nullptr, &over);
    // The hover only counts for an unselected row while the pointer is inside the list itself. A
    // clipped row reaching past the list cannot take it.
    if (over && id != selectedId && inside(mouse, listRect)) hoveredListId = id;
    // Only rows drawn in this call are written. Entries of rows not drawn stay as they were,
    // because the map is not cleared here.
    drawnRows[id] = row;
    // The label of the pressed (selected) row shifts 1 pixel right and 2 down.
    const int shift = buttons.pressed ? 1 : 0;
    ops += drawAt(name, row.x + rowInset + shift, row.y + (row.h - heightOf(name)) / 2 + 2 * shift);
    // Progress icons are shown only when choosing a research target for one person, right-aligned
    // inside the row.
    if (mode == skillModeResearchTarget && personNow)
      if (AtlasImage* icon = getSkillKnownIcon(id))
        ops += drawImage(camera, icon, row.x + row.w - rowInset - imageW(icon), row.y + (row.h - imageH(icon)) / 2);
  }
  buttons.pressed = false;
  expandIf(panel.w, listRect.w + 300);
  if (camera && !measureOnly) camera->setCropRect(nullptr);
  return ops;
}

// The confirm and progress fields are reset first, so after the call they describe only what this
// call drew. progressFillDrawn stays -1 when no track was drawn.
int SkillUI::drawSkillCard() {
  TRACE("SkillUI::drawSkillCard");
  confirmDrawn = false;
  confirmRed = false;
  progressFillDrawn = -1;
  // The card takes the panel width right of the list less three margins. For example, panel.w 800,
  // listRect.w 300 and margin 10 give 470.
  const SDL_Rect card{listRect.x + listRect.w + margin, listRect.y, panel.w - 3 * margin - listRect.w, listRect.h};
  // selectedId 0 means nothing is picked. Research modes show the research introduction, and the
  // required-skill mode shows the scouting one. Any other mode draws nothing.
  if (selectedId == 0) {
    if (mode == skillModeResearchTarget || mode == skillModeMissingRequirement) return drawIntroductionResearch(card);
    if (mode == skillModeRequiredSkill) return drawIntroductionScouting(card);
    return 0;
  }
  int ops = fill(camera, card, kCardFill);
  const SDL_Rect inner{card.x + margin, card.y + margin, card.w - 2 * margin, card.h - 2 * margin};
  const int id = selectedId;
  CachedText* name = word(assets, "contextMenu", getSkillName(id));
  ops += drawAt(name, inner.x, inner.y);
  drawSkillKnownIcon(id, name, inner.x, inner.y, ops);
  expandIf(panel.w, listRect.w + 3 * margin + widthOf(name) + 20);
  // y is the top of the next line; each block below moves it down past what it drew.
  int y = inner.y + heightOf(name);
  CachedText* description = word(assets, "thin12", getSkillDescription(id), inner.w);
  ops += drawAt(description, inner.x, y);
  y += heightOf(description) + spacing;

  CachedText* typeLabel = word(assets, "thin16silver", translate("Type:", "skill or technology"));
  CachedText* requiresLabel = word(assets, "thin16silver", translate("Requires:", "list of required skills or technology"));
  CachedText* enablesLabel =
      word(assets, "thin16silver", translate("Enables:", "list of technology that another technology enables research for"));
  CachedText* statusLabel = word(assets, "thin16silver", translate("Status:", "technology discovered or not"));
  // Every value starts in one column, rowInset right of the widest of the four labels.
  const int labels = std::max({widthOf(typeLabel), widthOf(requiresLabel), widthOf(enablesLabel), widthOf(statusLabel)});
  const int vx = inner.x + labels + rowInset;
  ops += drawAt(typeLabel, inner.x, y);
  CachedText* type = word(assets, "thin16gray", typeText(id));
  ops += drawAt(type, vx, y);
  y += std::max(heightOf(typeLabel), heightOf(type));

  // Draws the label and one line per id in the value column, or "-" for an empty list. y ends
  // below the taller of the label and the entries. An entry under the pointer that is not the
  // selected id becomes hoveredCardId, which onPointer then uses to select it.
  auto entries = [&](CachedText* label, const std::vector<int>& ids) {
    ops += drawAt(label, inner.x, y);
    int ey = y;
    if (ids.empty()) {
      CachedText* none = word(assets, "thin16gold", "-");
      ops += drawAt(none, vx, ey);
      ey += heightOf(none);
    }
    for (int other : ids) {
      CachedText* entry = word(assets, "thin16gold", getSkillName(other));
      ops += drawAt(entry, vx, ey);
      drawSkillKnownIcon(other, entry, vx, ey, ops);
      if (inside(mouse, SDL_Rect{vx, ey, widthOf(entry), heightOf(entry)}) && other != selectedId) hoveredCardId = other;
      // The step is at least 1, so entries keep moving down even for a zero-height text.
      ey += std::max(heightOf(entry), 1);
    }
    y = std::max(y + heightOf(label), ey);
  };
  std::vector<int> needs;
  getSkillPrerequisites(id, needs);
  entries(requiresLabel, needs);
  entries(enablesLabel, skillsEnabledBy(*company, id));

  // Only technology other than techSupport gets the status, date, researchers and progress block.
  if (isTechnologyId(id) && id != techSupport) {
    const bool owned = company->companyHasTech(id);
    ops += drawAt(statusLabel, inner.x, y);
    CachedText* status = word(assets, "thin16gray", owned ? translate("Discovered", "technology") : translate("Not discovered", "technology"));
    ops += drawAt(status, vx, y);
    y += std::max(heightOf(statusLabel), heightOf(status));
    if (!owned) {
      // Only common technology (below techCommonEND) shows the date on which it becomes available
      // without research.
      if (id < techCommonEND) {
        std::string when = translate("Will be available on [DATE],\nunless you discover it earlier.", "technology");
        const std::string date = GameTime(getTechnologyDate(id)).asDateString();
        // The 6 replaced characters are the length of "[DATE]".
        when.replace(when.find("[DATE]"), 6, date);
        CachedText* available = word(assets, "thin16gray", when);
        ops += drawAt(available, inner.x, y);
        y += heightOf(available);
      }
      y += 10;
      CachedText* assigned = word(assets, "thin16silver", translate("Your employees assigned to research:", "number of people"));
      ops += drawAt(assigned, inner.x, y);
      y += heightOf(assigned);
      CachedText* count = word(assets, "thin16gray", translatePlural(researchersOf(*company, id), "# employee", "# employees"));
      ops += drawAt(count, inner.x + 5, y);
      y += heightOf(count) + 5;
      CachedText* progressLabel = word(assets, "thin16silver", translate("Your company progress:", "skill or technology"));
      ops += drawAt(progressLabel, inner.x, y);
      y += heightOf(progressLabel) + 5;
      // Shown as progress times 100 with 2 passed for the decimals. The track is always 250 wide,
      // and progressFillWidth gives the fill width.
      const double progress = companyProgressFraction(*company, id);
      const SDL_Rect track{inner.x, y, kTrackWidth, kTrackHeight};
      ops += fill(camera, track, kTrackFill);
      if (progressText) {
        progressText->setText(formatNumber(progress * 100, 2) + "%");
        ops += drawAt(progressText.get(), track.x + track.w + 10, track.y + (track.h - heightOf(progressText.get())) / 2);
      }
      progressFillDrawn = progressFillWidth(progress);
      // A width of 0 or less draws no fill but is still kept in progressFillDrawn.
      if (progressFillDrawn > 0) ops += fill(camera, SDL_Rect{track.x + 2, track.y + 2, progressFillDrawn, 21}, kBarFill);
    }
  }
  // getSkillTier is passed so the required-skill mode can test the tier against the company's
  // scouting.
  if (skillConfirmShown(mode, id)) ops += drawConfirmButton(inner, getSkillTier(id));
  return ops;
}

// The label, the plus icon and the red colour are chosen by mode. The button is drawn at the
// bottom-right corner of area. Its rectangle, hover state and red flag are kept for the pointer
// handling.
int SkillUI::drawConfirmButton(const SDL_Rect& area, int tier) {
  TRACE("SkillUI::drawConfirmButton");
  std::string label;
  bool plus = false;
  bool red = false;
  if (mode == skillModeMissingRequirement) {
    label = translate("Don't show again", "Button to prevent showing some information on the screen next time");
  } else if (mode == skillModeSearchCriteria) {
    label = translate("Add search criteria", "Imperative. Skill selection button");
    plus = true;
  } else if (mode == skillModeRequiredSkill) {
    label = translate("Require this skill", "Imperative. Skill selection button.");
    plus = true;
    // Red when the tier the company's scouting level can search is below the skill's tier.
    red = searchableTier(company->getScoutingSkillLevel()) < tier;
  } else if (selectedId != 0) {
    label = translate("Set research target", "Imperative. Skill/tech selection button");
    // Red when personNow is set and is not allowed to learn the selected id.
    red = personNow && personNow->isAllowedToLearn(selectedId) != "SkillOK";
  } else {
    // Reached in research mode with nothing selected. Confirming then passes id 0, which stops the
    // person's research.
    label = translate("Stop researching", "Imperative. Tell person to stop any research");
  }
  CachedText* text = word(assets, "contextMenu", label);
  const int w = widthOf(text) + 2 * rowInset + (plus ? kPlusIcon : 0);
  const int h = heightOf(text) + 2 * buttonInset;
  ButtonDraw3D buttons(camera, area, mouse.x, mouse.y);
  if (red)
    buttons.setRedColor();
  else
    buttons.setGreenColor();
  buttons.icon = plus ? 1 : 0;
  bool over = false;
  const int ops = buttons.draw(area.x + area.w - w, area.y + area.h - h, w, h, text, &over);
  confirmHovered = over;
  drawnConfirm = SDL_Rect{area.x + area.w - w, area.y + area.h - h, w, h};
  confirmDrawn = true;
  confirmRed = red;
  return ops;
}

// Shown while nothing is selected in the research modes. After the text it draws desk, plus, PC,
// plus, founder, equals, and a seated workstation. Without a founder it stops after the second
// plus sign.
int SkillUI::drawIntroductionResearch(const SDL_Rect& card) {
  TRACE("SkillUI::drawIntroductionResearch");
  CachedText* heading = word(assets, "twentyone1", translate("Research"));
  expandIf(panel.w, listRect.w + 3 * margin + widthOf(heading));
  int ops = drawAt(heading, card.x, card.y);
  int y = card.y + heightOf(heading) + spacing;
  CachedText* text = word(assets, "thin16silver",
                          translate("You can either improve employee skills or research new technology. Technology research is "
                                    "collective effort contributing to your company.\n\nSkills are personal. Each person can "
                                    "acquire up to 12 skills. Advanced skills require prior knowledge of some basic skills.\n\n"
                                    "To conduct research, you need to set up a workstation:"),
                          card.w);
  ops += drawAt(text, card.x, y);
  y += heightOf(text) + margin;
  AtlasImage* deskBack = image(assets, "pack.png", "furn/deskDback");
  AtlasImage* deskFront = image(assets, "pack.png", "furn/deskDfront");
  AtlasImage* pc = image(assets, "pack.png", "mining/caseBlackD");
  CachedText* plusSign = word(assets, "twentyone1", "+");
  CachedText* equals = word(assets, "twentyone1", "=");
  const int deskH = imageH(deskBack);
  int x = card.x;
  ops += drawImage(camera, deskBack, x, y) + drawImage(camera, deskFront, x, y);
  x += imageW(deskBack) + margin;
  ops += drawAt(plusSign, x, y + (deskH - heightOf(plusSign)) / 2);
  x += widthOf(plusSign) + margin;
  // The PC is drawn with a fifth argument of 2, and the next step advances twice its width to
  // match.
  ops += drawImage(camera, pc, x, y, 2);
  x += 2 * imageW(pc) + margin;
  ops += drawAt(plusSign, x, y + (deskH - heightOf(plusSign)) / 2);
  x += widthOf(plusSign) + margin;
  Person* founder = company->findFounder();
  if (!founder) return ops;
  if (camera && founder->sprite) ops += founder->sprite->drawPose(*camera, x + 15, y + deskH - 5);
  ops += drawAt(equals, x + 55, y + (deskH - heightOf(equals)) / 2);
  const int wx = x + 55 + widthOf(equals) + margin;
  const int wy = y + 12;
  ops += drawImage(camera, deskBack, wx, wy);
  // Drawn in this order: back of the desk, then the person, then the desk front, then the PC. This
  // puts the seated figure between the desk's layers.
  if (camera && founder->sprite) ops += founder->sprite->drawPose(*camera, wx + 45, wy + 56);
  ops += drawImage(camera, deskFront, wx, wy);
  ops += drawImage(camera, pc, wx + 36, wy + 14);
  // Without a camera the panel's right edge stands in for the render width. The widening stops 10
  // pixels short of the render width.
  const int renderW = camera ? camera->renderWidth : panel.x + panel.w;
  expandIf(panel.w, std::min(wx + 36 + imageW(pc) + 2 * margin - panel.x, renderW - 10 - panel.x));
  // The button stands where a selected card puts it (inside the card's margin), so it keeps its place when an
  // entry is picked.
  if (mode == skillModeMissingRequirement || (mode == skillModeResearchTarget && personNow && personNow->currentResearch != 0))
    ops += drawConfirmButton(SDL_Rect{card.x + margin, card.y + margin, card.w - 2 * margin, card.h - 2 * margin}, 0);
  return ops;
}

// Each line wraps to the card width, is drawn at y and moves y down by its height plus the given
// gap.
int SkillUI::drawIntroductionScouting(const SDL_Rect& card) {
  TRACE("SkillUI::drawIntroductionScouting");
  int ops = 0;
  int y = card.y;
  auto line = [&](const char* collection, const std::string& text, int after) {
    CachedText* t = word(assets, collection, text, card.w);
    ops += drawAt(t, card.x, y);
    y += heightOf(t) + after;
    return t;
  };
  line("twentyone1", translate("Finding good candidates"), spacing);
  line("thin16silver",
       translate("Ability to find skilled people depends on your company scouting level. Without scouting, you can only hire "
                 "people with basic skills. Check each scouting skill for details."),
       margin);
  line("twentyone1", translate("Scouting"), spacing);
  line("thin16silver",
       translate("The company scouting level is equal to the highest scouting skill of any person on your team. A single "
                 "Scouting Expert is sufficient to cover all your hiring needs."),
       margin);
  line("thin16silver", translate("Current company scouting level:"), 0);
  Person* scout = nullptr;
  // Level 0 means nobody scouts. Otherwise the level's skill name is skillScoutingBasic + level -
  // 1, e.g. level 2 names the id right after skillScoutingBasic.
  const int level = company->getScoutingSkillLevel(&scout);
  // The value line's top is kept so the scout's figure can be drawn 85 pixels below it, right of
  // the value text.
  const int levelTop = y;
  CachedText* value = line("thin16gold", level == 0 ? translate("No employees with scouting skill") : getSkillName(skillScoutingBasic + level - 1), 0);
  if (level > 0 && scout && scout->sprite && camera) ops += scout->sprite->drawPose(*camera, card.x + widthOf(value) + 30, levelTop + 85);
  return ops;
}
