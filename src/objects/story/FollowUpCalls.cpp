// The table of follow-up conversations started by completed challenges: type, contact index and script.
#include "objects/story/FollowUpCalls.h"

#include <functional>
#include <memory>

#include "core/Trace.h"
#include "objects/company/GlobalState.h"
#include "objects/story/PhoneContact.h"

namespace {

// The contact a follow-up runs on: its index in the company's list, or a new one appended after it ran.
enum FollowUpContact : int { newContact = -1, firstContact = 0, secondContact = 1, thirdContact = 2 };
// The former boss writes a week after the quantum processor, and 20 seconds after the quantum graphics card.
constexpr double kFishDelaySeconds = 604800;
constexpr double kFishAfterGPUDelaySeconds = 20;

struct FollowUp {
  int challengeType;
  int contact;
  std::function<void(PhoneContact& contact, double now)> script;
};

const FollowUp kFollowUps[] = {
    {34, firstContact, [](PhoneContact& c, double) { c.setupDoc2(); }},
    {35, firstContact, [](PhoneContact& c, double) { c.setupDoc3(); }},
    {42, newContact, [](PhoneContact& c, double now) { c.setupFish(now + kFishDelaySeconds); }},
    {43, thirdContact, [](PhoneContact& c, double now) { c.setupFishAfterGPU(now + kFishAfterGPUDelaySeconds); }},
    {60, secondContact, [](PhoneContact& c, double now) { c.setupAfterWebsiteHack(now); }},
    {61, secondContact, [](PhoneContact& c, double now) { c.setupAfterDatabaseHack(now); }},
    {63, firstContact, [](PhoneContact& c, double now) { c.setupHackerFriendAfterLaunch(now); }},
};

}  // namespace

bool runFollowUpConversation(GlobalState& state, int challengeType) {
  TRACE("runFollowUpConversation");
  ContactList& contacts = state.scenario.contacts;
  for (const FollowUp& row : kFollowUps) {
    if (row.challengeType != challengeType) continue;
    if (row.contact == newContact) {
      auto made = std::make_unique<PhoneContact>(contacts.empty() ? nullptr : contacts.front()->assets);
      row.script(*made, state.datum);
      contacts.push_back(std::move(made));
      return true;
    }
    if (row.contact < 0 || static_cast<size_t>(row.contact) >= contacts.size() || !contacts[row.contact]) return false;
    row.script(*contacts[row.contact], state.datum);
    return true;
  }
  return false;
}
