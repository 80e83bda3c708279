// The company save: the root node's scalars and children, reading the file with its format check, and the restore order.
#include "objects/company/GlobalState.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/LoadRefusals.h"
#include "core/MathUtil.h"
#include "core/SavableText.h"
#include "core/SaveTable.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/shop/Shop.h"
#include "objects/story/StorySave.h"

namespace {

// A save's list of mods as the load logs it: the first ones by name, then how many more it holds, so that a
// damaged save of a hundred thousand names writes a few lines and not one a name.
constexpr size_t kLoggedMods = 20;

template <typename List, typename Line>
void logModList(const List& list, Line line) {
  size_t logged = 0;
  for (const auto& entry : list) {
    if (logged++ == kLoggedMods) break;
    gAppLog.log(line(entry));
  }
  if (list.size() > kLoggedMods) gAppLog.log("... and " + std::to_string(list.size() - kLoggedMods) + " more");
}

// Cash and bills: "usd" gets its own finiteness check after the read.
const SaveField<CompanyFinance> kFinanceFields[] = {
    {"exchangeRate", &CompanyFinance::exchangeRate},
    {"usd", &CompanyFinance::usd},
    {"conversionFee", &CompanyFinance::conversionFee},
    {"nextFeeChange", &CompanyFinance::nextFeeChange},
    {"playerCurrency", &CompanyFinance::playerCurrency},
    {"lastMonthPaid", &CompanyFinance::lastMonthPaid},
    {"lastMonthPower", &CompanyFinance::lastMonthPower},
    {"lastMonthWages", &CompanyFinance::lastMonthWages},
    {"lastMonthRent", &CompanyFinance::lastMonthRent},
    {"totalPower", &CompanyFinance::totalPower},
    {"donationsUSD", &CompanyFinance::donationsUSD},
    {"hospitalBills", &CompanyFinance::hospitalBills},
    {"exchangeWeiCut", &CompanyFinance::exchangeWeiCut},
    {"lastMonthLoan", &CompanyFinance::lastMonthLoan},
    {"exchangeDepositUSD", &CompanyFinance::exchangeDepositUSD},
    {"maxUSD", &CompanyFinance::maxUSD},
    {"loan", &CompanyFinance::loan},
    {"loanStart", &CompanyFinance::loanStart},
};

const SaveField<CompanyProfile> kProfileFields[] = {
    {"companyName", &CompanyProfile::companyName},
    {"playerMetric", &CompanyProfile::playerMetric},
    {"playerTemperatureUnit", &CompanyProfile::playerTemperatureUnit},
    {"playerSecret", &CompanyProfile::playerSecret},
};

const SaveField<ScenarioState> kScenarioFields[] = {
    {"quantumFailDate", &ScenarioState::quantumFailDate},
    {"jailUntil", &ScenarioState::jailUntil},
    {"jailMask", &ScenarioState::jailMask},
    {"ramirezPaidYear", &ScenarioState::ramirezPaidYear},
};

// The cash a save whose "usd" is not a finite number loads with.
constexpr double kCashForDamagedSave = 1000000.0;
// The restore does not redraw the loading screen in its first milliseconds.
constexpr int kRestoreQuietMs = 3000;

size_t listSize(const Storage* node) { return node ? node->items.size() : 0; }

// The game's calendar: a saved clock lies between 1 January 2000 and 1 January 2500 (UTC). The clock
// must; the other dates of the root hold 0 for none or a date of the calendar.
constexpr double kEarliestDate = 946684800.0;
constexpr double kLatestDate = 16725225600.0;
const char* const kOptionalDates[] = {"loanStart", "nextFeeChange", "quantumFailDate", "jailUntil"};

bool inCalendar(double date) { return std::isfinite(date) && date >= kEarliestDate && date < kLatestDate; }

// The key of the first of the root's dates that is not a date of the game (NaN, infinite, far out of
// its years), or null.
const char* badDate(const Storage& root) {
  if (!inCalendar(root.getDouble("datum", NAN))) return "datum";
  for (const char* key : kOptionalDates) {
    double date = root.getDouble(key, 0);
    if (date != 0 && !inCalendar(date)) return key;
  }
  return nullptr;
}

// The save format's version, read as a whole number: "4abc" or "4.0" is no version.
bool readVersion(const Storage& root, int& version) {
  std::string text = root.getString("version");
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, version);
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

void GlobalState::save(Storage& root, const TypeKeys& objectKeys) {
  TRACE("GlobalState::save");
  gAppLog.log("Saving the game");
  // The slot's header (date, blank, company name) is cut on a letter when a loaded name of nearly a saved text's
  // length leaves no room for the date.
  root.setHeader(savableText(GameTime(datum).asDateString() + " " + profile.companyName));
  root.setInt("version", companySaveVersion);
  root.setDouble("datum", datum);
  ::saveFields<CompanyFinance>(root, finance, kFinanceFields);
  root.setInt("region", scenario.region.id);
  ::saveFields<CompanyProfile>(root, profile, kProfileFields);
  ::saveFields<ScenarioState>(root, scenario, kScenarioFields);
  root.setObject("localMods", saveMods(true));
  root.setObject("workshopMods", saveMods(false));
  root.setObject("discoveredTechnologies", saveDiscoveredTechnologies());
  root.setObject("scenarioSkills", saveScenarioSkills());
  root.setObject("companyTechnologies", saveCompanyTechnologies());
  root.setObject("alerts", saveAlerts());
  root.setObject("news", saveNews());
  // Contacts first: their save numbers them, and each challenge names its giver by that number.
  root.setObject("contacts", saveContacts());
  root.setObject("challenges", saveChallenges());
  root.setObject("challengeCompleted", saveChallengeCompleted());
  root.setObject("mining", mining.save());
  root.setObject("coinMarket", coinMarket.save());
  root.setObject("workforceMarket", saveWorkforceMarket());
  root.setObject("hired", saveHired());
  root.setObject("shop", shop->save(objectKeys));
  root.setObject("storage", garage->save(objectKeys));
  root.setObject("facilities", saveFacilities(objectKeys));
  // Each type's running item number, so that items made after a load keep counting on.
  auto counters = std::make_unique<Storage>();
  for (const auto& [object, key] : objectKeys) counters->setInt(key, object->lastNumber);
  root.setObject("counters", std::move(counters));
  gAppLog.log("Save complete");
}

bool GlobalState::loadSavedMods(const std::string& path, Storage& root) {
  TRACE("GlobalState::loadSavedMods");
  gAppLog.log("Loading save from: " + path);
  if (!root.loadFile(path, true)) {
    loadError = translate("Cannot load saved file.");
    gAppLog.log("ERROR: loading failed.");
    return false;
  }
  int version = 0;
  if (!readVersion(root, version) || version != companySaveVersion) {
    loadError = translate("Incompatible save file. Start a new game.");
    gAppLog.log("ERROR: incompatile save file version.");
    return false;
  }
  if (const char* key = badDate(root)) {
    // A clock that is not a date would never move on (nor would a month ever end).
    loadError = translate("Cannot load saved file.");
    gAppLog << "ERROR: The save's date \"" << key
            << "\" is not a date of the game: " << quotedName(root.getString(key));
    gAppLog.commitLine();
    return false;
  }
  gAppLog.log("File loaded into memory.");
  loadMods(root.getObject(std::string_view("localMods")), true);
  gAppLog.log("Savefile refers to local mods:");
  logModList(mods.localMods, [](const std::string& name) { return quotedName(name); });
  loadMods(root.getObject(std::string_view("workshopMods")), false);
  gAppLog.log("Savefile refers to Steam mods:");
  logModList(mods.workshopMods, [](uint64_t id) { return "STEAM ID: " + std::to_string(id); });
  return true;
}

int GlobalState::load(Storage& root, ObjectRegistry& registry) {
  TRACE("GlobalState::load");
  // Every loader below counts its refusals here; a kind's lines past the first few are told in one line at the end.
  LoadRefusals refusals;
  loadError.clear();
  LoadProgress* progress = root.progress();
  int32_t quietUntil = static_cast<int32_t>(SDL_GetTicks()) + kRestoreQuietMs;
  if (progress) progress->nextDrawTicks = quietUntil;

  datum = root.getDouble("datum", 0);
  // Absent keys take the defaults of a fresh company; the texts keep what they hold.
  std::string currency = finance.playerCurrency;
  finance = CompanyFinance();
  finance.playerCurrency = currency;
  ::loadFields<CompanyFinance>(root, finance, kFinanceFields);
  loadRepairs.clear();
  if (!std::isfinite(finance.usd)) {
    finance.usd = kCashForDamagedSave;
    std::string repair = translate("The saved cash was not a number; the company goes on with $1,000,000.");
    gAppLog.log("WARNING: " + repair);
    loadRepairs.push_back(repair);
  }
  // Money is divided by the rate: a saved rate the preferences could never set goes back to 1.
  if (!(finance.exchangeRate >= kMinExchangeRate && finance.exchangeRate <= kMaxExchangeRate)) {
    finance.exchangeRate = 1;
    std::string repair = translate("The saved exchange rate could not be used; amounts are shown at a rate of 1.");
    gAppLog.log("WARNING: " + repair);
    loadRepairs.push_back(repair);
  }
  scenario.region.load(root.getInt("region", 0));
  scenario.quantumFailDate = scenario.jailUntil = 0;
  scenario.jailMask = scenario.ramirezPaidYear = 0;
  ::loadFields<ScenarioState>(root, scenario, kScenarioFields);
  ::loadFields<CompanyProfile>(root, profile, kProfileFields);

  gAppLog.log("Rescaling progress bar");
  Storage* facilitiesNode = root.getObject("facilities");
  size_t objects = listSize(root.getObject(std::string_view("storage"))) + listSize(root.getObject(std::string_view("workforceMarket")));
  if (facilitiesNode)
    for (const Storage* node : facilitiesNode->items) objects += listSize(node->getObject(std::string_view("items")));
  if (progress) {
    progress->done = 2 * static_cast<int64_t>(objects);
    progress->total = 3 * static_cast<int64_t>(objects);
  }

  loadDiscoveredTechnologies(root.getObject(std::string_view("discoveredTechnologies")));
  loadAlerts(root.getObject(std::string_view("alerts")));
  loadScenarioSkills(root.getObject(std::string_view("scenarioSkills")));
  loadCompanyTechnologies(root.getObject(std::string_view("companyTechnologies")));
  loadNews(root.getObject(std::string_view("news")));
  loadContactsAndChallenges(*this, root.getObject(std::string_view("contacts")), root.getObject(std::string_view("challenges")), nullptr);
  loadChallengeCompleted(root.getObject(std::string_view("challengeCompleted")));
  if (const Storage* market = root.getObject(std::string_view("coinMarket"))) coinMarket.load(*market);
  mining.load(root.getObject(std::string_view("mining")));
  loadWorkforceMarket(root.getObject(std::string_view("workforceMarket")), progress);
  loadHired(root.getObject(std::string_view("hired")));

  // A missing shop or garage node loads as an empty one.
  Storage emptyNode;
  Storage* shopNode = root.getObject("shop");
  std::string error = shop->load(shopNode ? *shopNode : emptyNode, registry, nullptr);
  if (error.empty()) {
    Storage* garageNode = root.getObject("storage");
    error = garage->load(garageNode ? *garageNode : emptyNode, registry, progress);
  }
  if (!error.empty()) {
    loadError = error;
    return noSaveSlot();
  }
  // Each facility node is emptied once its facility is built (the tree is read once).
  if (!loadFacilities(facilitiesNode, registry, progress)) return noSaveSlot();

  buildings.founder = findFounder();
  markCoinsActive();
  if (const Storage* counters = root.getObject(std::string_view("counters")))
    for (auto& [key, object] : registry.objects) object.lastNumber = counters->getInt(key, object.lastNumber);
  std::ostringstream founder;
  founder << static_cast<const void*>(buildings.founder);
  gAppLog.log("Load complete. Founder = " + founder.str());
  if (progress && progress->nextDrawTicks != quietUntil) {
    progress->nextDrawTicks = 0;
    if (progress->callback) progress->callback(static_cast<int32_t>(progress->total));
  }
  return root.getInt("autosave", noSaveSlot());
}
