// A person's search for a bed or workstation, the comfort and research checks, the warnings, and stepping off an item.
#include <climits>
#include <cmath>
#include <string>

#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/Object.h"
#include "objects/coins/CoinMarket.h"
#include "objects/context/SimContext.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/persons/StepTimer.h"

namespace {

// Comfort limits of a bed or workstation, degrees Celsius and decibels.
constexpr double kMaxHeat = 45;
// A bed tolerates louder tiles than a workstation; the bed and desk warnings quote these 60 and 45
// dB limits.
constexpr double kMaxNoiseBed = 60;
constexpr double kMaxNoiseDesk = 45;
// A non-quantum desk counts as too cold when even its hottest tile is below this.
constexpr double kMinDeskHeat = 5;
// A quantum desk needs its coldest tile at or below this, and its dustFromTile01 at or below 0.2,
// the 20% its warning quotes.
constexpr double kMaxQuantumCold = -40;
constexpr double kMaxQuantumDust = 0.2;
// Persons with the test-subject skill that human testing needs.
constexpr int kTestSubjectsNeeded = 40;

// Research that needs a hash rate on the workstation's PC: ids, the algorithm, the code it raises and the
// least rate in TH/s.
struct HashRateNeed {
  // first and last bound an inclusive range of research ids; research inside the range must reach
  // the rate.
  int first;
  int last;
  const char* algorithm;
  int status;
  // Compared with the desk's rate for the algorithm's coin; e.g. 5e-10 TH/s is the 500 H/s, 1e-6
  // the 1 MH/s and 0.01 the 10 GH/s the warnings quote.
  double minimumTHs;
};
// canWorkAtDesk checks the rows in this order, and the first row the desk fails gives the status.
const HashRateNeed kHashRateNeeds[] = {
    {techSuperliminalParticles, techTachyonAntiphone, "Usim", statusTachyonSimulation, 5e-10},
    {techQuantumAI, techQuantumAI, "Usim", statusQuantumAI, 0.01},
    {techSubstanceAnalysis, techAntidrug, "Msim", statusMolecular120, 120},
    {techVirusVaccine, techVirusVaccine, "Msim", statusMolecular200, 200},
    {techAgingDrug, techAgingDrug, "Msim", statusMolecular35, 35},
    {techHackBlockchain, techHackBlockchain, "Script", statusScriptMining, 1e-6},
};

// Warning texts of a failed workstation search by status code (codes 0 to 21).
struct DeskWarning {
  int status;
  const char* text;
  const char* comment;
  int number;  // put in place of "#"; 0 = none
};
// Scanned linearly by getWorkSearchWarning; the first row whose status matches supplies the text.
const DeskWarning kDeskWarnings[] = {
    {statusNoItem, "Cannot find a workstation!", "employee warning", 0},
    {statusNotFree, "Cannot find a free workstation!", "employee warning", 0},
    {deskNoComputer, "Workstation needs to have a PC!", "employee warning. PC = computer", 0},
    {deskNoDrive, "Workstation PC needs a hard disk or SSD!", "employee warning. PC = computer", 0},
    {deskInstalling, "Workstation needs to finish installing OS!", "employee warning.", 0},
    {deskNoSystem, "Workstation PC needs an operating system!", "employee warning. PC = computer", 0},
    {deskSwitchedOff, "Workstation PC needs to be powered on!", "employee warning. PC = computer", 0},
    {statusTachyonSimulation, "PC needs at least 500 H/s tachyon simulations!", "employee warning. PC = computer", 0},
    {statusMolecular120, "PC needs # TB dedicated to molecular simulation!", "employee warning. PC = computer", 120},
    {statusMolecular35, "PC needs # TB dedicated to molecular simulation!", "employee warning. PC = computer", 35},
    {statusMolecular200, "PC needs # TB dedicated to molecular simulation!", "employee warning. PC = computer", 200},
    {statusScriptMining, "PC needs at least 1 MH/s Script mining!", "employee warning. PC = computer", 0},
    {statusQuantumAI, "PC needs at least 10 GH/s quantum AI simulations!", "employee warning. PC = computer", 0},
    {statusQuantumAtDesk, "Quantum research is done inside Quantum Fabricators!", "employee warning.", 0},
    {statusTooHot, "Cannot concentrate because it's too hot!", "employee warning.", 0},
    {statusTooNoisy, "Cannot concentrate because of all the noise! (limit 45dB)", "employee warning.", 0},
    {statusTooCold, "Cannot concentrate because it's too cold!", "employee warning.", 0},
    {statusQuantumNotCold, "Quantum research requires temperature below -40 degrees", "employee warning.", 0},
    {statusQuantumDusty, "Quantum research requires dust below 20%", "employee warning.", 0},
    {statusTestSubjects, "Need 40 test subjects to conduct human testing.", "employee warning.", 0},
    {statusRefrigerators, "Need more refrigerators to store virus samples!", "employee warning.", 0},
    {statusVirusSamples, "Need more virus RNA samples!", "employee warning.", 0},
};

}  // namespace

// Beds know only no item, heat and noise, and any other status reads as no free bed; desks look
// the status up in the table, and an unknown one reads as no free workstation; other sub-types get
// a generic text.
std::string getWorkSearchWarning(int subType, int status) {
  TRACE("getWorkSearchWarning");
  if (subType == stBed) {
    if (status == statusNoItem) return translate("Cannot find a bed!", "employee warning");
    if (status == statusTooHot) return translate("Cannot sleep because it's too hot!", "employee warning.");
    if (status == statusTooNoisy) return translate("Cannot sleep because of all the noise! (limit 60dB)", "employee warning.");
    return translate("Cannot find a free bed!", "employee warning");
  }
  if (subType == stDesk) {
    for (const DeskWarning& row : kDeskWarnings)
      if (row.status == status) {
        std::string text = translate(row.text, row.comment);
        // The three molecular rows share one text, so the row's number replaces the "#", e.g.
        // statusMolecular120 reads "PC needs 120 TB ...".
        return row.number ? Translator::insertNumber(text, row.number) : text;
      }
    return translate("Cannot find a free workstation!", "employee warning");
  }
  return translate("Cannot find an available target object!", "employee warning");
}

PersonStepTimers* gPersonStepTimers = nullptr;

// Takes the first item of the sub-type that is free or held by this person, passes the desk and
// tile checks and is ready to prepare: it becomes the walk target and gets the existing or a new
// job. Failing that, a set-up job found on the way is taken. With neither, the person stands, the
// slice up to end is spent and a warning is posted.
Job* Person::findPossibleTaskJob(Facility& where, int jobType, int subType, double& now, double end) {
  TRACE("Person::findPossibleTaskJob");
  StepTimer timer(&PersonStepTimers::workSearchMs, &PersonStepTimers::workSearches);
  // status and foundX/foundY collect, through the items' upgradeDeskStatus calls, the reason and
  // place the warning reports.
  int status = statusNoItem;
  int foundX = -1;
  int foundY = -1;
  Job* fallback = nullptr;
  // The facility's item order: the order the items were placed, the same in every run of a game.
  for (Item* item : where.items) {
    const Object* type = item->type();
    if (!type || type->subtype != subType) continue;
    Job* existing = where.jobs.get(jobType, item);
    Person* holder = existing ? existing->getAssigned() : nullptr;
    // The person's own job counts as free, so resuming at the same item is allowed.
    bool candidate = !holder || holder == this;
    if (candidate && subType == stDesk) candidate = canWorkAtDesk(status, foundX, foundY, item, where.stepContext());
    if (candidate && (subType == stBed || subType == stDesk))
      candidate = canWorkOnItemTile(status, foundX, foundY, item, where, subType);
    if (candidate) {
      Job* setup = nullptr;
      int prepare = where.jobs.canPersonPrepare(this, item, &setup);
      // 0 means the item can be used now; no later item is looked at.
      if (prepare == 0) {
        setWalkTarget(item->posX, item->posY);
        Job* job = existing ? existing : where.jobs.add(Job(jobType, item, GridLocation{item->posX, item->posY}));
        job->assign(this, where.jobs);
        return job;
      }
      // A set-up job of a real type (below jobNone) is remembered; a later item overwrites it, so
      // the last one found is used.
      if (prepare == 1 && setup && setup->type < jobNone) fallback = setup;
    }
    // Every item of the sub-type that was not taken reports statusNotFree with its position.
    item->upgradeDeskStatus(status, statusNotFree, foundX, foundY);
  }
  if (fallback) {
    GridLocation at = tile();
    // The person moves only when not already beside the set-up job.
    if (!isAdjacentToJob(*fallback, at.x, at.y)) ensureWalkTargetIsAdjacent(*fallback);
    fallback->assign(this, where.jobs);
    return fallback;
  }
  setPose(poseStanding, 0);
  // Setting now to end uses up the caller's time slice instead of retrying at once.
  now = end;
  std::string warning = getWorkSearchWarning(subType, status);
  // A desk failure from deskNoComputer on sends the person to the desk where it was recorded.
  if (subType == stDesk && status >= deskNoComputer) setWalkTarget(foundX, foundY);
  where.jobs.waitForSomeObjectToMove(this, warning, status);
  return nullptr;
}

// Quantum CPU and GPU research runs only at quantum desks; any other research only at non-quantum
// desks that pass the item's own check, the test-subject and virus-sample limits and every
// hash-rate row covering it. Each failure records its status on the desk and returns false.
bool Person::canWorkAtDesk(int& status, int& deskX, int& deskY, Item* desk, const SimContext& context) {
  TRACE("Person::canWorkAtDesk");
  const int research = currentResearch;
  const bool quantum = desk->type() && desk->type()->isQuantum();
  if (research == techQuantumCPU || research == techQuantumGPU) {
    if (quantum) return true;
    desk->upgradeDeskStatus(status, statusQuantumAtDesk, deskX, deskY);
    return false;
  }
  // A quantum desk is refused for other research without recording a status.
  if (quantum) return false;
  if (!desk->canWorkAtDesk(status, deskX, deskY)) return false;
  const SimHooks& company = context.hooks;
  // Without the expert-count hook human testing is refused; otherwise 40 test subjects are needed,
  // so 39 fails.
  if (research == techHumanTesting && (!company.expertCount || company.expertCount(skillTestSubject) < kTestSubjectsNeeded)) {
    desk->upgradeDeskStatus(status, statusTestSubjects, deskX, deskY);
    return false;
  }
  if (research == techVirusSamples || research == techVirusAnalysis) {
    // Missing hooks count as 0; collecting samples stops once progress reaches the storage, e.g. 0
    // progress with no storage hook already fails.
    double samples = company.techProgress ? company.techProgress(techVirusSamples) : 0;
    if (research == techVirusSamples) {
      double stored = company.sampleStorage ? company.sampleStorage() : 0;
      if (samples >= stored) {
        desk->upgradeDeskStatus(status, statusRefrigerators, deskX, deskY);
        return false;
      }
    } else if (samples <= (company.techProgress ? company.techProgress(techVirusAnalysis) : 0)) {
      desk->upgradeDeskStatus(status, statusVirusSamples, deskX, deskY);
      return false;
    }
  }
  for (const HashRateNeed& need : kHashRateNeeds) {
    if (research < need.first || research > need.last) continue;
    std::string coin = context.coins ? context.coins->getCoinForAlgo(need.algorithm) : std::string();
    // A coin absent from the desk's map counts as 0 TH/s.
    auto rate = desk->mining.hashRateCoinTHs.find(coin);
    double ths = rate == desk->mining.hashRateCoinTHs.end() ? 0 : rate->second;
    // Written as a negated >= so that a NaN rate fails as well.
    if (!(ths >= need.minimumTHs)) {
      desk->upgradeDeskStatus(status, need.status, deskX, deskY);
      return false;
    }
  }
  return true;
}

// Reads heat and noise on every tile of the item's oriented footprint, skipping tiles off the
// grid. Heat over 45 fails any item; a bed then fails over 60 dB; a quantum desk fails above -40
// or over 0.2 dust, another desk over 45 dB or below 5. Other sub-types pass after the heat check,
// and an item without a type passes.
bool Person::canWorkOnItemTile(int& status, int& deskX, int& deskY, const Item* item, const Facility& where,
                               int subType) const {
  TRACE("Person::canWorkOnItemTile");
  const Object* type = item->type();
  if (!type) return true;
  int cols = type->getCols(item->ori);
  int rows = type->getRows(item->ori);
  double hottest = 0;
  double coldest = 0;
  double loudest = 0;
  bool first = true;
  const double climate = where.currentContext().climate;
  for (int i = 0; i < cols; i++)
    for (int j = 0; j < rows; j++) {
      const Tile* tile = where.getTileAt(item->posX + i, item->posY + j);
      if (!tile) continue;
      double heat = tile->getTemperature(climate, false);
      double noise = tile->getNoise();
      // The first tile seeds the extremes untruncated; with no tile on the grid all stay 0, so a
      // bed passes but a non-quantum desk is too cold and a quantum desk not cold enough.
      if (first) {
        hottest = coldest = heat;
        loudest = noise;
        first = false;
        continue;
      }
      // Further tiles compare in whole degrees and decibels.
      hottest = std::max(std::trunc(hottest), std::trunc(heat));
      coldest = std::min(std::trunc(coldest), std::trunc(heat));
      loudest = std::max(std::trunc(loudest), std::trunc(noise));
    }
  if (hottest > kMaxHeat) {
    item->upgradeDeskStatus(status, statusTooHot, deskX, deskY);
    return false;
  }
  if (subType == stBed) {
    if (loudest > kMaxNoiseBed) {
      item->upgradeDeskStatus(status, statusTooNoisy, deskX, deskY);
      return false;
    }
    return true;
  }
  if (subType != stDesk) return true;
  int code = -1;
  if (type->isQuantum()) {
    if (coldest > kMaxQuantumCold) code = statusQuantumNotCold;
    else if (item->dustFromTile01 > kMaxQuantumDust) code = statusQuantumDusty;
  } else {
    if (loudest > kMaxNoiseDesk) code = statusTooNoisy;
    else if (hottest < kMinDeskHeat) code = statusTooCold;
  }
  if (code < 0) return true;
  item->upgradeDeskStatus(status, code, deskX, deskY);
  return false;
}

// Puts the person straight onto a tile of the footprint or the ring around it that has no
// floor-slot item: the indoor one nearest the facility's centre, else the last outdoor one scanned
// off the ring's top and left edges, else the item's own position.
void Person::exitItem(const Item* item, const Facility& where) {
  TRACE("Person::exitItem");
  if (!item) return;
  const Object* type = item->type();
  int cols = type ? type->getCols(item->ori) : 1;
  int rows = type ? type->getRows(item->ori) : 1;
  const int centreX = where.getWidth() / 2;
  const int centreY = where.getHeight() / 2;
  long best = LONG_MAX;
  GridLocation indoor{-1, -1};
  GridLocation outdoor{-1, -1};
  for (int r = -1; r <= rows; r++)
    for (int c = -1; c <= cols; c++) {
      int tx = item->posX + c;
      int ty = item->posY + r;
      const Tile* tile = where.getTileAt(tx, ty);
      if (!tile || tile->items[slotFloor]) continue;
      if (tile->indoor) {
        // The squared distance is computed in long; no square root is needed to compare.
        long d = static_cast<long>(tx - centreX) * (tx - centreX) + static_cast<long>(ty - centreY) * (ty - centreY);
        // Strict < keeps the first of equally near tiles in scan order, rows top to bottom, then
        // columns.
        if (d < best) {
          best = d;
          indoor = GridLocation{tx, ty};
        }
      } else if (r >= 0 && c >= 0) {
        outdoor = GridLocation{tx, ty};
      }
    }
  GridLocation to{item->posX, item->posY};
  if (indoor.x >= 0) to = indoor;
  else if (outdoor.x >= 0) to = outdoor;
  x = to.x;
  y = to.y;
}
