// The company save's lists: mods, alerts, news, technologies, skills, challenges, contacts, candidates and facilities.
#include "objects/company/GlobalState.h"

#include <sstream>

#include "core/CircularLog.h"
#include "core/SaveTable.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/CompanySimContext.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"

namespace {

// Both saveAlerts and loadAlerts pass this table, so each key here names the same Alert member for
// writing and reading.
const SaveField<Alert> kAlertFields[] = {
    {"status", &Alert::status},
    {"severity", &Alert::severity},
    {"type", &Alert::type},
    {"skill", &Alert::skill},
    {"datum", &Alert::datum},
    {"title", &Alert::title},
    {"text", &Alert::text},
};

// Only saveNews uses this table; loadNews reads each key by hand, so a key renamed here must be
// renamed in loadNews too.
const SaveField<NewsItem> kNewsFields[] = {
    {"datum", &NewsItem::datum},
    {"read", &NewsItem::read},
    {"text", &NewsItem::text},
    {"title", &NewsItem::title},
    {"atlas", &NewsItem::atlas},
    {"image", &NewsItem::image},
};

// Writes one child per id, with the id under key, in the set's ascending order.
std::unique_ptr<Storage> saveIds(const std::set<int>& ids, const char* key) {
  auto list = std::make_unique<Storage>();
  for (int id : ids) list->items.add()->setInt(key, id);
  return list;
}

// The set is cleared first, so a null node leaves it empty. A child without key adds 0, and
// repeated ids collapse into one entry.
void loadIds(const Storage* node, const char* key, std::set<int>& ids) {
  ids.clear();
  if (!node) return;
  for (const Storage* element : node->items) ids.insert(element->getInt(key, 0));
}

}  // namespace

// The local flag picks one of the two lists: local mod folders under "path", or workshop ids under
// "id" written as decimal text that loadMods parses back.
std::unique_ptr<Storage> GlobalState::saveMods(bool local) const {
  TRACE("GlobalState::saveMods");
  auto list = std::make_unique<Storage>();
  if (local)
    for (const std::string& dir : mods.localMods) list->items.add()->setString("path", dir);
  else
    for (uint64_t id : mods.workshopMods) list->items.add()->setString("id", std::to_string(id));
  return list;
}

// Nothing is cleared here, so the loaded entries are added to the sets already held; a null node
// changes nothing.
void GlobalState::loadMods(const Storage* node, bool local) {
  TRACE("GlobalState::loadMods");
  if (!node) return;
  for (const Storage* element : node->items) {
    if (local) {
      mods.localMods.insert(element->getString("path"));
      continue;
    }
    // An empty or unreadable id inserts 0. Extraction stops at the first non-digit, so "12x" reads
    // as 12 while "abc" fails and gives 0.
    uint64_t id = 0;
    std::string text = element->getString("id");
    if (!text.empty()) {
      std::istringstream in(text);
      if (!(in >> id)) id = 0;
    }
    mods.workshopMods.insert(id);
  }
}

// Only alerts of type alertReminder are written; every other alert stays out of the save.
std::unique_ptr<Storage> GlobalState::saveAlerts() const {
  TRACE("GlobalState::saveAlerts");
  auto list = std::make_unique<Storage>();
  for (const Alert& alert : feed.alerts)
    if (alert.type == alertReminder) ::saveFields<Alert>(*list->items.add(), alert, kAlertFields);
  return list;
}

void GlobalState::loadAlerts(const Storage* node) {
  TRACE("GlobalState::loadAlerts");
  feed.alerts.clear();
  if (!node) return;
  for (const Storage* element : node->items) {
    Alert alert;
    // The type is preset so that, where loadFields sets no type, the alert loads as alertWornOut.
    alert.type = alertWornOut;
    ::loadFields<Alert>(*element, alert, kAlertFields);
    feed.alerts.push_back(alert);
  }
}

std::unique_ptr<Storage> GlobalState::saveNews() const {
  TRACE("GlobalState::saveNews");
  auto list = std::make_unique<Storage>();
  for (const NewsItem& item : feed.news) ::saveFields<NewsItem>(*list->items.add(), item, kNewsFields);
  return list;
}

void GlobalState::loadNews(const Storage* node) {
  TRACE("GlobalState::loadNews");
  feed.news.clear();
  if (!node) return;
  for (const Storage* element : node->items) {
    // A missing datum gives 0 and a missing title an empty string.
    NewsItem item(element->getDouble("datum", 0), element->getString("title"));
    // A missing "read" key defaults to 1, so such an item loads as already read.
    item.read = element->getInt("read", 1) != 0;
    item.text = element->getString("text");
    item.atlas = element->getString("atlas");
    item.image = element->getString("image");
    feed.news.push_back(item);
  }
}

std::unique_ptr<Storage> GlobalState::saveDiscoveredTechnologies() const {
  return saveIds(knowledge.discoveredTechnologies, "tech");
}

void GlobalState::loadDiscoveredTechnologies(const Storage* node) {
  loadIds(node, "tech", knowledge.discoveredTechnologies);
}

// Scenario skills are stored under the same "tech" key as discovered technologies.
std::unique_ptr<Storage> GlobalState::saveScenarioSkills() const { return saveIds(knowledge.scenarioSkills, "tech"); }

void GlobalState::loadScenarioSkills(const Storage* node) { loadIds(node, "tech", knowledge.scenarioSkills); }

std::unique_ptr<Storage> GlobalState::saveChallengeCompleted() const { return saveIds(scenario.challengeCompleted, "ch"); }

void GlobalState::loadChallengeCompleted(const Storage* node) { loadIds(node, "ch", scenario.challengeCompleted); }

// Each entry is written as a tech id with its learning progress, in ascending tech order.
std::unique_ptr<Storage> GlobalState::saveCompanyTechnologies() const {
  TRACE("GlobalState::saveCompanyTechnologies");
  auto list = std::make_unique<Storage>();
  for (const auto& [tech, progress] : knowledge.companyTechnologies) {
    Storage* element = list->items.add();
    element->setInt("tech", tech);
    element->setDouble("progress", progress);
  }
  return list;
}

void GlobalState::loadCompanyTechnologies(const Storage* node) {
  TRACE("GlobalState::loadCompanyTechnologies");
  knowledge.companyTechnologies.clear();
  if (!node) return;
  // A child without "tech" lands on id 0. If two children share an id, the later progress
  // overwrites the earlier one.
  for (const Storage* element : node->items) knowledge.companyTechnologies[element->getInt("tech", 0)] = element->getDouble("progress", 0);
}

std::unique_ptr<Storage> GlobalState::saveContacts() {
  TRACE("GlobalState::saveContacts");
  auto list = std::make_unique<Storage>();
  // Each contact's save gets its position in the list as an int index.
  for (size_t i = 0; i < scenario.contacts.size(); i++) list->items.push_back(scenario.contacts[i]->save(static_cast<int>(i)));
  return list;
}

std::unique_ptr<Storage> GlobalState::saveChallenges() const {
  TRACE("GlobalState::saveChallenges");
  auto list = std::make_unique<Storage>();
  for (const auto& challenge : scenario.challenges) list->items.push_back(challenge->save());
  return list;
}

std::unique_ptr<Storage> GlobalState::saveWorkforceMarket() const {
  TRACE("GlobalState::saveWorkforceMarket");
  auto list = std::make_unique<Storage>();
  // Market candidates are saved with false, while hired ones in saveHired are saved with true.
  for (const auto& person : workforce.workforceMarket) list->items.push_back(person->save(false));
  return list;
}

// progress->done grows by one per person, and the callback receives the running total cast to
// int32.
void GlobalState::loadWorkforceMarket(const Storage* node, LoadProgress* progress) {
  TRACE("GlobalState::loadWorkforceMarket");
  workforce.workforceMarket.clear();
  if (!node) return;
  const SimContext company = makeSimContext(*this);
  for (const Storage* element : node->items) {
    workforce.workforceMarket.push_back(std::make_unique<Person>(*element, nullptr, company));
    if (progress) {
      progress->done++;
      if (progress->callback) progress->callback(static_cast<int32_t>(progress->done));
    }
  }
}

std::unique_ptr<Storage> GlobalState::saveHired() const {
  TRACE("GlobalState::saveHired");
  auto list = std::make_unique<Storage>();
  for (const HiredCandidate& hired : workforce.hired) {
    // The hire date is added to the person's own node, and loadHired reads it back from the same
    // element that builds the Person.
    Storage* element = list->items.push_back(hired.person->save(true));
    element->setDouble("hireDate", hired.hireDate);
  }
  return list;
}

void GlobalState::loadHired(const Storage* node) {
  TRACE("GlobalState::loadHired");
  workforce.hired.clear();
  if (!node) return;
  const SimContext company = makeSimContext(*this);
  for (const Storage* element : node->items) {
    HiredCandidate hired;
    hired.hireDate = element->getDouble("hireDate", 0);
    hired.person = std::make_unique<Person>(*element, nullptr, company);
    workforce.hired.push_back(std::move(hired));
  }
}

std::unique_ptr<Storage> GlobalState::saveFacilities(const TypeKeys& objectKeys) const {
  TRACE("GlobalState::saveFacilities");
  auto list = std::make_unique<Storage>();
  for (const auto& facility : buildings.facilities) {
    Storage* element = list->items.push_back(facility->save(objectKeys));
    // The current facility is marked with the text "1", which loadFacilities reads back through
    // getInt.
    if (facility.get() == buildings.currentFacility) element->setString("current", "1");
  }
  return list;
}

// Returns false only when a facility is not usable, with loadError set; a null node returns true.
// Facilities are appended to the existing list, and the current pointer is reset first.
bool GlobalState::loadFacilities(Storage* node, ObjectRegistry& registry, LoadProgress* progress) {
  TRACE("GlobalState::loadFacilities");
  buildings.currentFacility = nullptr;
  if (!node) return true;
  const SimContext company = makeSimContext(*this);
  ItemLoadProgress items;
  if (progress)
    items.onItem = [progress](int64_t) {
      progress->done++;
      if (progress->callback) progress->callback(static_cast<int32_t>(progress->done));
    };
  for (Storage* element : node->items) {
    auto facility = std::make_unique<Facility>();
    facility->companyContext = companyContextSource(*this);
    // The raw pointer is taken before the unique_ptr is moved into the list, and it stays valid
    // afterwards for the error text and the current mark.
    Facility* loaded = facility.get();
    bool usable = facility->load(*element, registry, &items, &company);
    // The "current" flag has to be read before element->clear(), because the clear wipes it.
    bool current = element->getInt("current", 0) != 0;
    // The load's tree is read once: a loaded facility's node is emptied at once, so that the next
    // facilities are built in the memory it held instead of beside it.
    element->clear();
    buildings.facilities.push_back(std::move(facility));
    // A facility whose floor cannot be used stops the load: a half-built company is never played or saved.
    if (!usable) {
      setLoadError(translate("Cannot load saved file.") + " (" + loaded->building.name + ")");
      return false;
    }
    if (current) buildings.currentFacility = loaded;
  }
  // With no facility marked, the last one becomes current; for example, of three unmarked
  // facilities the third is chosen. If several are marked, the last marked one wins.
  if (!buildings.currentFacility && !buildings.facilities.empty()) buildings.currentFacility = buildings.facilities.back().get();
  return true;
}
