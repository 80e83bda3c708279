// Saving and loading the story of a game: the region id, the contacts, the challenges and their markers.
#include "objects/story/StorySave.h"

#include <map>
#include <string>

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/company/GlobalState.h"

void saveStory(GlobalState& state, Storage& company) {
  TRACE("saveStory");
  ScenarioState& scenario = state.scenario;
  company.setInt("region", scenario.region.id);
  auto contacts = std::make_unique<Storage>();
  for (size_t i = 0; i < scenario.contacts.size(); i++) contacts->items.push_back(scenario.contacts[i]->save(static_cast<int>(i)));
  company.setObject("contacts", std::move(contacts));
  auto challenges = std::make_unique<Storage>();
  for (const auto& record : scenario.challenges) challenges->items.push_back(record->save());
  company.setObject("challenges", std::move(challenges));
  auto markers = std::make_unique<Storage>();
  for (int id : scenario.challengeCompleted) {
    auto marker = std::make_unique<Storage>();
    marker->setInt("id", id);
    markers->items.push_back(std::move(marker));
  }
  company.setObject("challengeCompleted", std::move(markers));
}

void loadContactsAndChallenges(GlobalState& state, const Storage* contacts, const Storage* challenges, AssetManager* assets) {
  TRACE("loadContactsAndChallenges");
  ScenarioState& scenario = state.scenario;
  std::map<int, PhoneContact*> bySavedId;
  if (contacts)
    for (const Storage* node : contacts->items) {
      auto contact = std::make_unique<PhoneContact>(assets);
      int savedId = contact->load(*node);
      if (bySavedId.count(savedId)) {
        gAppLog << "WARNING: a second contact with id " << savedId << " keeps no challenges (damaged save)";
        gAppLog.commitLine();
      } else {
        bySavedId[savedId] = contact.get();
      }
      scenario.contacts.push_back(std::move(contact));
    }
  if (!challenges) return;
  for (const Storage* node : challenges->items) {
    int type = 0;
    parseStoredInt(node->getString("id"), type);
    scenario.challenges.push_back(Challenge::createByType(type));
    if (!node->values.contains("giver")) continue;
    int giver = node->getInt("giver", 0);
    auto found = bySavedId.find(giver);
    if (found != bySavedId.end())
      scenario.challenges.back()->giver = found->second;
    else {
      gAppLog << "WARNING: challenge " << type << " names no loaded contact " << giver << " as its giver";
      gAppLog.commitLine();
    }
  }
}

void loadStory(GlobalState& state, const Storage& company, AssetManager* assets) {
  TRACE("loadStory");
  state.scenario.region.load(company.getInt("region", 0));
  loadContactsAndChallenges(state, company.getObject(std::string_view("contacts")), company.getObject(std::string_view("challenges")),
                            assets);
  if (const Storage* markers = company.getObject(std::string_view("challengeCompleted")))
    for (const Storage* marker : markers->items) state.scenario.challengeCompleted.insert(marker->getInt("id", 0));
}
