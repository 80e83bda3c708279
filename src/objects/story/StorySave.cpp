// Saving and loading the story of a game: the region id, the contacts, the challenges and their markers.
#include "objects/story/StorySave.h"

#include <map>
#include <string>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "objects/company/GlobalState.h"

void saveStory(GlobalState& state, Storage& company) {
  TRACE("saveStory");
  company.setInt("region", state.scenario.region.id);
  company.setObject("contacts", state.saveContacts());
  company.setObject("challenges", state.saveChallenges());
  company.setObject("challengeCompleted", state.saveChallengeCompleted());
}

namespace {

// The contacts a load names in the log; a save that holds more (only a damaged one does) is told in one more line.
constexpr size_t kLoggedContacts = 50;

}  // namespace

void loadContactsAndChallenges(GlobalState& state, const Storage* contacts, const Storage* challenges, AssetManager* assets) {
  TRACE("loadContactsAndChallenges");
  // Loaded alone (the story's own load), the contacts count their refusals by kind; inside a company's load they
  // join that one's count.
  LoadRefusals refusals;
  ScenarioState& scenario = state.scenario;
  std::map<int, PhoneContact*> bySavedId;
  size_t loaded = 0;
  if (contacts)
    for (const Storage* node : contacts->items) {
      auto contact = std::make_unique<PhoneContact>(assets);
      if (loaded++ < kLoggedContacts) {
        gAppLog << "Loading contact #" << node->getInt("id", 0) << " " << quotedName(node->getString("name", contact->name));
        gAppLog.commitLine();
      }
      int savedId = contact->load(*node);
      if (bySavedId.count(savedId)) {
        logLoadRefusal("a second contact with one id", "WARNING: a second contact with id " + std::to_string(savedId) +
                                                           " keeps no challenges (damaged save)");
      } else {
        bySavedId[savedId] = contact.get();
      }
      scenario.contacts.push_back(std::move(contact));
    }
  if (loaded > kLoggedContacts) gAppLog.log("... and " + std::to_string(loaded - kLoggedContacts) + " more contacts");
  if (!challenges) return;
  for (const Storage* node : challenges->items) {
    int type = node->getInt("id", 0);
    scenario.challenges.push_back(Challenge::createByType(type));
    if (!node->values.contains("giver")) continue;
    int giver = node->getInt("giver", 0);
    auto found = bySavedId.find(giver);
    if (found != bySavedId.end())
      scenario.challenges.back()->giver = found->second;
    else {
      logLoadRefusal("a challenge whose giver is not loaded", "WARNING: challenge " + std::to_string(type) +
                                                                   " names no loaded contact " + std::to_string(giver) +
                                                                   " as its giver");
    }
  }
}

void loadStory(GlobalState& state, const Storage& company, AssetManager* assets) {
  TRACE("loadStory");
  state.scenario.region.load(company.getInt("region", 0));
  loadContactsAndChallenges(state, company.getObject(std::string_view("contacts")), company.getObject(std::string_view("challenges")),
                            assets);
  state.loadChallengeCompleted(company.getObject(std::string_view("challengeCompleted")));
}
