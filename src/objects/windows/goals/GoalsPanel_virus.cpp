// Australia's virus analysis panel of the goals window: the refrigerators for the samples, the research of sample
// collection and of sample analysis, with the staff drawn as figures beside the two research rows.
#include <algorithm>
#include <vector>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/windows/goals/GoalsDrawing.h"
#include "objects/windows/goals/ScenarioGoalsUI.h"

using namespace goals_draw;

namespace {

// Pixel sizes of the virus panel's rows, bars, value column and staff figures.
enum VirusLayout : int {
  virusTextColumn = 80,
  virusValueColumn = 392,
  virusBarWidth = 300,
  virusBarHeight = 30,
  virusRowTextDrop = 20,
  virusFreezerRowExtra = 58,
  virusResearchRowExtra = 38,
  virusResearchRowMinimum = 100,
  virusFigureDrop = 80,
  virusFigureStep = 25,
  virusLabelRoom = 120,
};
// drawProgressBar treats 0.95 as full, so a plain fraction is scaled by it: 0.5 becomes 0.475 and
// fills 0.475 / 0.95, which is half the bar.
constexpr double kFullBarValue = 0.95;

}  // namespace

// Centres n figures 25 px apart on the image's middle: n = 3, x0 100 and imageWidth 64 give 100 +
// 32 − 2 × 12 = 108, then 133 and 158.
int ScenarioGoalsUI::drawFigures(const std::vector<Person*>& persons, int x0, int imageWidth, int rowY) {
  int ops = 0;
  const int n = static_cast<int>(persons.size());
  for (int i = 0; i < n; i++) {
    const SDL_Point at{x0 + imageWidth / 2 - (n - 1) * (virusFigureStep / 2) + virusFigureStep * i, rowY + virusFigureDrop};
    // Each position is recorded even when no camera or sprite lets the figure be drawn.
    drawnFigures.push_back(at);
    if (camera && persons[i]->sprite) ops += persons[i]->sprite->drawPose(*camera, at.x, at.y);
  }
  return ops;
}

int ScenarioGoalsUI::drawAustralia(int y) {
  TRACE("ScenarioGoalsUI::drawAustralia");
  shownBody = goalsBodyVirus;
  GlobalState& state = *company;
  drawnFigures.clear();
  int freezers = 0;
  std::vector<Person*> everyone;
  std::vector<Person*> experts;
  // Freezers and staff are counted over all facilities; an expert needs both the advanced
  // chemistry skill and the biology expert skill.
  for (const auto& facility : state.buildings.facilities) {
    freezers += facility->items.getSubTypeCount(stFreezer);
    for (const auto& person : facility->people) {
      everyone.push_back(person.get());
      if (person->hasSkill(skillChemAdvanced) && person->hasSkill(skillBiologyExpert)) experts.push_back(person.get());
    }
  }
  // The share can exceed 1 when there are more freezers than required; the bar then stays full
  // while the percentage reads above 100%.
  const double freezerShare = static_cast<double>(freezers) / GlobalState::getRequiredRefrigeratorCount();
  const double collected = state.getCompanyTechProgress(techVirusSamples);
  const double analysed = state.getCompanyTechProgress(techVirusAnalysis);

  CachedText* freezerLabel = word(assets, "contextMenu", translate("Refrigerator capacity"));
  CachedText* collectedLabel = word(assets, "contextMenu", translate("Collected virus samples", "number of"));
  CachedText* analysedLabel = word(assets, "contextMenu", translate("Analyzed virus samples", "number of"));
  AtlasImage* freezer = image(assets, "pack.png", "furn/freezerA");
  const int x0 = panel.x + margin;
  const int textX = x0 + virusTextColumn;
  // The panel is at least as wide as the widest label plus 120 px.
  expandIf(panel.w, std::max({widthOf(freezerLabel), widthOf(collectedLabel), widthOf(analysedLabel)}) + virusLabelRoom);

  int ops = 0;
  // Stores the unscaled fraction for the tests, then draws the label, the bar and the percentage
  // centred on the bar's height.
  auto percentRow = [&](CachedText* label, int labelY, int barY, double fraction) {
    shownRatios.push_back(fraction);
    ops += drawText(label, textX, labelY);
    ops += drawProgressBar(camera, SDL_Rect{textX, barY, virusBarWidth, virusBarHeight}, fraction * kFullBarValue);
    CachedText* percent = value(valuePercent, formatNumber(fraction * 100, 2) + "%");
    ops += drawText(percent, x0 + virusValueColumn, barY + virusBarHeight / 2 - heightOf(percent) / 2);
    expandIf(panel.w, x0 + virusValueColumn + widthOf(percent) + margin - panel.x);
  };

  ops += drawImage(camera, freezer, x0, y);
  percentRow(freezerLabel, y + virusRowTextDrop, y + virusRowTextDrop + heightOf(freezerLabel) + smallGap, freezerShare);
  // The row is as tall as its text block plus 58 or the freezer image, whichever is greater.
  y += std::max(heightOf(freezerLabel) + virusFreezerRowExtra, imageHeight(freezer)) + margin;

  // The figures stand in screen coordinates: no view offset, no zoom, restored afterwards.
  int viewX = 0, viewY = 0;
  float zoom = 1;
  if (camera) {
    viewX = camera->viewX;
    viewY = camera->viewY;
    zoom = camera->zoom;
    camera->viewX = 0;
    camera->viewY = 0;
    camera->zoom = 1;
  }
  // All staff stand beside the sample-collection row, and only the experts stand beside the
  // analysis row. The labels and bars of these rows are also drawn under the reset camera.
  ops += drawFigures(everyone, x0, imageWidth(freezer), y);
  percentRow(collectedLabel, y + gap, y + smallGap + heightOf(collectedLabel) + lineGap, collected);
  y += std::max(heightOf(collectedLabel) + virusResearchRowExtra, static_cast<int>(virusResearchRowMinimum)) + margin;
  ops += drawFigures(experts, x0, imageWidth(freezer), y);
  percentRow(analysedLabel, y + gap, y + smallGap + heightOf(analysedLabel) + lineGap, analysed);
  y += std::max(heightOf(analysedLabel) + virusResearchRowExtra, static_cast<int>(virusResearchRowMinimum)) + margin;
  // Restores the view so that later drawing in this frame uses the original camera.
  if (camera) {
    camera->viewX = viewX;
    camera->viewY = viewY;
    camera->zoom = zoom;
  }
  expandIf(panel.h, y - panel.y);
  return ops;
}
