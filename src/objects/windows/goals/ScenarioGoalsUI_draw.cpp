// The scenario goals window's content: the heading, the body chosen by the region, the technology card, the
// not-yet text and the shared progress bar.
#include "objects/windows/goals/ScenarioGoalsUI.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"
#include "objects/context/GoalIds.h"
#include "objects/windows/goals/GoalsDrawing.h"

using namespace goals_draw;

namespace {

// The final challenge and the technology of the regions whose objective is a research.
struct TechGoal {
  int region;
  int challengeType;
  int technology;
};
// draw scans this table in order and uses the first row whose region matches. A region with no row
// falls through to the Eastern Europe, Africa and sandbox checks.
const TechGoal kTechGoals[] = {
    {regionNorthAmerica, goalNorthAmerica, techTachyonAntiphone},
    {regionLatinAmerica, goalLatinAmerica, techAntidrug},
    {regionWestEurope, goalQuantumFinal, techQuantumAI},
    {regionMiddleEast, goalMiddleEast, techHumanTesting},
    {regionAustralasia, goalAustralia, techVirusVaccine},
};

// In this file this value appears only as the second number of the "Test subjects" figure on the
// human-testing card.
enum GoalsGate : int { testSubjectsShown = 40 };

// The technology card's bar.
enum CardBar : int { cardBarWidth = 250, cardBarHeight = 25, cardBarValueGap = 260, cardBarInset = 2 };
// A value of 0.95 or more fills the whole bar; smaller values scale against it, so 0.475 fills
// half.
constexpr double kFullBarValue = 0.95;

}  // namespace

// Returns 0 for any v that is not above zero; the negated test also catches NaN. Otherwise the
// width is at least 1 pixel, within an inner width that leaves 2 pixels on each side. For example,
// an outer width of 104 with v = 0.475 gives f = 0.5 and a fill of 50.
int progressFillWidth(int outerWidth, double v) {
  if (!(v > 0)) return 0;
  const double f = std::min(v, kFullBarValue) / kFullBarValue;
  return std::max(1, static_cast<int>((outerWidth - 4) * f));
}

// The background is always drawn, and the fill is inset 2 pixels to match progressFillWidth's
// margins. The result counts render operations and includes the fill only when its width is
// positive.
int drawProgressBar(Camera* camera, SDL_Rect rect, double v) {
  int ops = fillBox(camera, rect, ScenarioGoalsUI::kBarBackground);
  const int fill = progressFillWidth(rect.w, v);
  if (fill <= 0) return ops;
  return ops + fillBox(camera, SDL_Rect{rect.x + 2, rect.y + 2, fill, rect.h - 4}, ScenarioGoalsUI::kBarFill);
}

// Clears every shown* record, the deposit text and the widget rects before picking a body, so they
// describe only what this frame drew. The body is chosen by the scenario region.
int ScenarioGoalsUI::draw() {
  TRACE("ScenarioGoalsUI::draw");
  // This return comes before the clearing, so with no company the records from the previous frame
  // stay as they were.
  if (!company) return 0;
  shownBody = goalsBodyNone;
  shownTechnology = 0;
  shownRatios.clear();
  shownStatus.clear();
  depositButtonText.clear();
  partnerLinesShown = false;
  widgetRects.clear();
  const int region = company->scenario.region.id;
  const int x = panel.x + margin;
  const int headingY = panel.y + margin;
  int ops = 0;
  // Asia and custom scenarios replace the title text with the exchange heading and draw the
  // exchange body under it.
  if (region == regionAsia || region == regionCustom) {
    CachedText* heading = word(assets, "twentyone1", translate("Your crypto currency exchange", "player owns/runs an exchange in Asia scenario"));
    ops += drawText(heading, x, headingY);
    return ops + drawAsia(headingY + heightOf(heading) + margin);
  }
  // Australasia shows virus-analysis progress only while analysis is in the scenario and the
  // vaccine is not. Otherwise it reaches the kTechGoals row for the vaccine.
  if (region == regionAustralasia && company->isSkillInScenario(techVirusAnalysis) &&
      !company->isSkillInScenario(techVirusVaccine)) {
    CachedText* heading = word(assets, "twentyone1", translate("Virus analysis progress"));
    ops += drawText(heading, x, headingY);
    return ops + drawAustralia(headingY + heightOf(heading) + margin);
  }
  ops += drawText(titleText, x, headingY);
  const int y = headingY + heightOf(titleText) + margin;
  for (const TechGoal& goal : kTechGoals)
    if (goal.region == region) return ops + drawProgressTech(y, goal.challengeType, goal.technology);
  // Eastern Europe shows its figures only while its challenge runs and a custom coin exists; every
  // other case shows the not-yet text.
  if (region == regionEastEurope) {
    // Until the player has a coin of its own there are no figures to show (its ticker, price and wallet).
    if (challengeRuns(goalPublicConfidence) && company->coinMarket.getCustomCoin()) return ops + drawEastEurope(y);
    return ops + drawNotYet(y);
  }
  if (region == regionAfrica) return ops + (challengeRuns(goalAfrica) ? drawAfrica(y) : drawNotYet(y));
  // Any region not handled above gets the sandbox text.
  shownBody = goalsBodySandbox;
  return ops + drawText(sandboxText, x, y);
}

// The technology card is shown only while the region's challenge runs; before that the not-yet
// text takes its place.
int ScenarioGoalsUI::drawProgressTech(int y, int challengeType, int technology) {
  return challengeRuns(challengeType) ? drawSkillCard(y, technology) : drawNotYet(y);
}

int ScenarioGoalsUI::drawNotYet(int y) {
  shownBody = goalsBodyNotYet;
  return drawText(notYetText, panel.x + margin, y);
}

int ScenarioGoalsUI::drawSkillCard(int y, int technology) {
  TRACE("ScenarioGoalsUI::drawSkillCard");
  shownBody = goalsBodyTechCard;
  shownTechnology = technology;
  // The card's box runs from y down to one margin above the panel's bottom.
  int ops = fillBox(camera, SDL_Rect{panel.x + margin, y, panel.w - 2 * margin, panel.y + panel.h - y - margin}, kBoxColour);
  const int x = panel.x + 2 * margin;
  int line = y + margin;
  CachedText* name = word(assets, "contextMenu", getSkillName(technology));
  // The four margins are the text's two-margin inset from the panel's left edge plus the same
  // space on the right. The description below wraps at that width.
  expandIf(panel.w, widthOf(name) + 4 * margin);
  ops += drawText(name, x, line);
  line += heightOf(name);
  CachedText* description = word(assets, "thin12", getSkillDescription(technology), panel.w - 4 * margin);
  ops += drawText(description, x, line);
  line += heightOf(description) + lineGap;
  // A discovered technology shows only "Discovered": no employee count, no bar and no test-subject
  // line.
  if (company->companyHasTech(technology)) {
    return ops + drawText(word(assets, "thin16gold", translate("Discovered", "technology")), x, line);
  }
  CachedText* notDiscovered = word(assets, "thin16gold", translate("Not discovered", "technology"));
  ops += drawText(notDiscovered, x, line);
  line += heightOf(notDiscovered) + lineGap;
  CachedText* assigned = word(assets, "thin16silver", translate("Your employees assigned to research:", "number of people"));
  ops += drawText(assigned, x, line);
  line += heightOf(assigned);
  int researching = 0;
  // Counts every employee whose current research is this technology. The callback returns true
  // each time.
  company->forEachEmployee([&researching, technology](Facility&, Person& person) {
    if (person.currentResearch == technology) researching++;
    return true;
  });
  CachedText* count = word(assets, "thin16gold", translatePlural(researching, "# employee", "# employees"));
  ops += drawText(count, x + 5, line);
  line += heightOf(count) + lineGap;
  CachedText* progressLabel = word(assets, "thin16silver", translate("Your company progress:", "skill or technology"));
  ops += drawText(progressLabel, x, line);

  double progress = 0;
  const auto& tech = company->getCompanyTech();
  auto found = tech.find(technology);
  const double duration = getLearningDuration(technology);
  // Progress is the company's accumulated learning divided by the learning duration. It stays 0
  // when the technology has no entry or the duration is not positive, which avoids a division by
  // zero. For example, 30 of 120 gives 0.25, shown as "25.00%".
  if (found != tech.end() && duration > 0) progress = found->second / duration;
  const SDL_Rect bar{x, line + heightOf(progressLabel) + 5, cardBarWidth, cardBarHeight};
  ops += fillBox(camera, bar, kBarBackground);
  CachedText* percent = value(valuePercent, formatNumber(progress * 100, 2) + "%");
  // The percentage sits cardBarValueGap to the right of the bar's x, 10 pixels past its 250-pixel
  // width, and is centred vertically on the bar.
  ops += drawText(percent, bar.x + cardBarValueGap, bar.y + cardBarHeight / 2 - heightOf(percent) / 2);
  // Unlike progressFillWidth there is no 0.95 scaling here; the fill is progress times the
  // 246-pixel inner width, at least 1 pixel. For example, 0.25 gives 61.
  if (progress > 0)
    ops += fillBox(camera,
                   SDL_Rect{bar.x + cardBarInset, bar.y + cardBarInset,
                            std::max(1, static_cast<int>(progress * (cardBarWidth - 2 * cardBarInset))), cardBarHeight - 2 * cardBarInset},
                   kBarFill);
  // Only the human-testing card adds the test-subject count under the bar.
  if (technology == techHumanTesting) {
    CachedText* subjects = word(assets, "thin16silver", translate("Test subjects:", "volunteers for medical research"));
    const int subjectsY = bar.y + cardBarHeight + smallGap;
    ops += drawText(subjects, x, subjectsY);
    CachedText* figure = word(assets, "thin16gold",
                              std::to_string(company->getExpertCount(skillTestSubject)) + " / " + std::to_string(testSubjectsShown));
    ops += drawText(figure, x + widthOf(subjects) + gap, subjectsY);
  }
  return ops;
}
