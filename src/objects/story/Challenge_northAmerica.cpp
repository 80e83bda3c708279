// The tutorial and North America challenges (types 1 to 31 and 84): titles, parents, tests and actions.
#include <functional>
#include <vector>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/FollowUps.h"
#include "objects/story/PhoneContact.h"

namespace {

constexpr double kUsimStartDelaySeconds = 3600;
// The simulator coin's ticker is the saves' key for it, so it stays the English text in every language;
// only its name is translated.
const char* const kUsimTicker = "Universal Simulator";

// One row of the catalogue: type, title, translator's comment, parent.
struct Row {
  int id;
  const char* title;
  const char* comment;
  int parent;
};

const Row kRows[] = {
    {1, "Mine one Bitcoin", "challenge text", 0},
    {2, "Open SHOP screen", "challenge text", 1},
    {3, "Place PC into Build tab", "challenge text. Build Tab is area of Shop screen", 1},
    {4, "Place PSU into PC", "challenge text", 1},
    {5, " Place HDD into PC", "challenge text", 1},
    {6, "Place Motherboard into PC", "challenge text", 1},
    {7, "Place CPU into motherboard", "challenge text", 1},
    {8, "Place 2GB RAM into motherboard", "challenge text", 1},
    {9, "Place PC into room", "challenge text", 1},
    {10, "Right-click PC to install WinOS", "challenge text", 1},
    {11, "Right-click PC to set mining target on CPU", "challenge text", 1},
    {12, "Competence", "challenge text", 0},
    {13, "Learn Linux administration", "challenge text", 12},
    {14, "Research overclocking", "challenge text", 12},
    {15, "Buy a workstation", "challenge text", 12},
    {16, "Place PC onto workstation", "challenge text", 12},
    {17, "Set research target on employee screen", "challenge text", 12},
    {18, nullptr, nullptr, 0},  // the scenario objective
    {19, "Discover Tachyonic Antitelephone", "challenge text", 18},
    {20, "Research Superluminal Particles", "challenge text", 18},
    {21, "Research Tachyonic Field", "challenge text", 18},
    {22, "Hire 10 or more expert physicists", "challenge text", 18},
    {23, "Getting serious", "challenge text", 0},
    {24, "Place 12 PCs in a rack", "challenge text", 23},
    {25, "Setup a rack with 36 GPU miners", "challenge text", 23},
    {26, "Leadership", "challenge text. Company leadership. Groups all management/scouting/HR challeneges together.", 0},
    {27, "Learn basic management", "challenge text", 26},
    {28, "Become a scouting expert", "challenge text. Learn Expert Scouting skill.", 26},
    {29, "FPGA era", "challenge text", 0},
    {30, "Hire a FPGA programmer", "challenge text", 29},
    {31, "Start mining on FPGA hardware", "challenge text", 29},
    {84, "Set Universal Simulator as mining target", "challenge text", 18},
};

// Types whose completion is a marker inserted where the goal is met.
const int kMarkerTypes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17, 22, 23, 24, 25, 29, 31, 84};

std::function<bool(GlobalState&)> hasSkill(int skill) {
  return [skill](GlobalState& state) { return state.companyHasSkill(skill); };
}

std::function<bool(GlobalState&)> hasTech(int tech) {
  return [tech](GlobalState& state) { return state.companyHasTech(tech); };
}

std::function<void(GlobalState&, Challenge&)> appendAll(std::vector<int> types) {
  return [types](GlobalState& state, Challenge&) {
    for (int type : types) appendChallenge(state, type);
  };
}

PhoneContact* contact(GlobalState& state, size_t index) {
  return index < state.scenario.contacts.size() ? state.scenario.contacts[index].get() : nullptr;
}

// Runs a follow-up on contact 0 when the game has one.
void onFather(GlobalState& state, const std::function<void(PhoneContact&)>& followUp) {
  if (PhoneContact* father = contact(state, 0)) followUp(*father);
}

bool founderHas(GlobalState& state, int skill) {
  Person* founder = state.findFounder();
  return founder && founder->hasSkill(skill);
}

double scenarioDeadlineNA() { return static_cast<double>(makeTime(2015, 3, 3, 10, 0, 0)); }

// Type 19's hand-over: the research goals, the physics skills and the simulator coin.
void startTelegraph(GlobalState& state, Challenge& record) {
  appendAll({18, 22, 84, 21, 20})(state, record);
  for (int skill : {techSuperliminalParticles, techTachyonAntiphone, techTachyonicField, skillPhyBasic, skillPhyAdvanced,
                    skillPhyExpert})
    state.knowledge.scenarioSkills.insert(skill);
  if (state.workforce.workforceMarket.empty()) state.initWorkforceMarket();
  state.populateWorkforceMarket(skillPhyBasic, skillPhyExpert + 1);
  Coin* coin = state.coinMarket.addCoin(kUsimTicker, translate("Tachyonic model", "quantum physics"), "Usim", "Usim",
                                        state.datum + kUsimStartDelaySeconds, false);
  if (coin) coin->purpose = kPurposeWorkload;
}

void setBehaviour(Challenge& c) {
  switch (c.id) {
    case 1:
      c.isComplete = [](GlobalState& state) {
        Coin* batica = state.coinMarket.getCoinByNick("Batica");
        return batica && batica->totalMined >= 1;
      };
      c.onStart = appendAll({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
      c.onComplete = [](GlobalState& state) { onFather(state, setupDadChallenge2); };
      break;
    case 12:
      c.isComplete = [](GlobalState& state) {
        return state.findFounder() && state.companyHasSkill(skillLinuxUserAdvanced) && state.companyHasSkill(skillOverclockBasic);
      };
      break;
    case 13:
      c.isComplete = hasSkill(skillLinuxUserAdvanced);
      c.onStart = appendAll({12, 17, 15, 16});
      c.onComplete = [](GlobalState& state) {
        bool own = founderHas(state, skillLinuxUserAdvanced);
        onFather(state, [own](PhoneContact& father) { setupDadAfterLinux(father, own); });
      };
      break;
    case 14:
      c.isComplete = hasSkill(skillOverclockBasic);
      c.onComplete = [](GlobalState& state) {
        bool own = founderHas(state, skillOverclockBasic);
        onFather(state, [own](PhoneContact& father) { setupDadAfterOverclock(father, own); });
      };
      break;
    case 18:
      c.title = scenarioObjectiveTitle(false);
      c.achievement = "NA";
      c.isComplete = hasTech(techTachyonAntiphone);
      c.isFailed = [](GlobalState& state) { return state.datum > scenarioDeadlineNA(); };
      c.onComplete = [](GlobalState& state) { state.scenario.scenarioCompleteTimer = kScenarioCompleteSeconds; };
      break;
    case 19:
      c.isComplete = [](GlobalState&) { return false; };
      c.onStart = startTelegraph;
      break;
    case 20: c.isComplete = hasTech(techSuperliminalParticles); break;
    case 21: c.isComplete = hasTech(techTachyonicField); break;
    case 23:
      c.onStart = appendAll({24, 25});
      c.onComplete = [](GlobalState& state) { onFather(state, setupDadAfterRack); };
      break;
    case 26:
      c.isComplete = [](GlobalState& state) {
        return state.companyHasSkill(skillScoutingExpert) && state.companyHasSkill(skillManagementB);
      };
      break;
    case 27:
      c.isComplete = hasSkill(skillManagementB);
      c.onStart = [](GlobalState& state, Challenge& self) {
        appendChallenge(state, 26);
        self.giver = nullptr;
      };
      break;
    case 28:
      c.isComplete = hasSkill(skillScoutingExpert);
      c.onStart = [](GlobalState&, Challenge& self) { self.giver = nullptr; };
      break;
    case 30:
      c.isComplete = hasSkill(skillProgrammingFPGA);
      c.onStart = appendAll({31, 29});
      break;
    default: break;
  }
}

}  // namespace

void Challenge::createNorthAmerica(Challenge& record) {
  TRACE("Challenge::createNorthAmerica");
  for (const Row& row : kRows) {
    if (row.id != record.id) continue;
    record.parentId = row.parent;
    if (row.title) record.title = translate(row.title, row.comment);
    for (int marker : kMarkerTypes)
      if (marker == record.id) record.setupDefaultIsComplete();
    setBehaviour(record);
    return;
  }
}
