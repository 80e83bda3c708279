// The effects of conversation lines (showContactLine, applyReplySpecial): a contact line's one-time effect and
// the special codes of the player's replies.
#include "objects/story/ConversationEffects.h"

#include <memory>
#include <string>

#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/GlobalState.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/Challenge.h"
#include "objects/story/PhoneContact.h"

void showContactLine(GlobalState& state, PhoneContact& contact, PhoneMessage& message) {
  TRACE("showContactLine");
  if (message.wasShown) return;
  message.wasShown = true;
  if (message.reminderDate != 0) {
    Alert alert;
    alert.type = alertReminder;
    alert.status = alertNew;
    alert.severity = severityInformation;
    alert.datum = message.reminderDate;
    alert.title = translate("Reminder", "remind player to do something in a certain date");
    alert.text = message.reminderText;
    state.insertAlert(alert);
  }
  switch (message.type) {
    case msgSecret:
      // The player's own words: shown in the conversation, never written to the log.
      message.text = state.profile.playerSecret;
      break;
    case msgMoney: {
      double amount = GlobalState::getNiceLocalAmount(state.getLocalAmount(message.cash));
      state.addMoney(amount);
      replaceAll(message.text, "[NAME]", contact.name);
      // The amount paid, as paid: converting it back to dollars and again to the local currency could lose a cent.
      replaceAll(message.text, "[AMOUNT]", state.finance.playerCurrency + " " + formatNumber(amount, 2, ','));
      break;
    }
    case msgChallenge: {
      Challenge* record = handOverChallenge(state, message.challenge, &contact);
      replaceAll(message.text, "[NAME]", contact.name);
      replaceAll(message.text, "[TASK]", record->title);
      break;
    }
    default: break;
  }
}

namespace {

// Special codes of reply lines that the story acts on.
enum ReplySpecial : int { specialRamirezPaid = 1, specialSisterJoins = 2, specialScammerCaught = 3 };
constexpr double kSisterWageUSD = 30.0;

}  // namespace

void applyReplySpecial(GlobalState& state, const PhoneMessage& reply, AssetManager* assets, const CompanyEventHooks& hooks) {
  TRACE("applyReplySpecial");
  auto& contacts = state.scenario.contacts;
  switch (reply.special) {
    case specialRamirezPaid: {
      const int year = GameTime(state.datum).year();
      state.scenario.ramirezPaidYear = year;
      // The detective is the second contact: without one (a damaged save, a mod) no next demand is scheduled.
      if (contacts.size() >= 2 && contacts[1]) contacts[1]->setupRamirezNext(year);
      break;
    }
    case specialSisterJoins: {
      // The sister is named after the second contact: without one (a damaged save) nobody joins.
      if (contacts.size() < 2 || state.buildings.facilities.empty()) break;
      Facility& home = *state.buildings.facilities.front();
      auto sister = std::make_unique<Person>(personEmployee, makeSimContext(state));
      auto figure = std::make_unique<Sprite>(assets);
      figure->loadEuropeAnna();
      figure->setAnimation(0, 0);
      sister->setSprite(std::move(figure));
      sister->isMale = false;
      sister->name = contacts[1]->name;
      for (int skill : {skillWindowsUser, skillManagementExp, skillScoutingExpert}) sister->addSkill(skill);
      sister->hourlyWageGross = kSisterWageUSD;
      sister->setRandomDOB(state.datum, &state.random);
      GridLocation at = home.isDoorCoordinateValid() ? home.getDoorCoordinate() : GridLocation{home.getWidth() - 1, home.getHeight() - 1};
      sister->x = at.x;
      sister->y = at.y;
      home.addPerson(std::move(sister));
      break;
    }
    case specialScammerCaught: {
      if (!hooks.news) break;
      CompanyNews news;
      news.title = translate("Internet scammer arrested");
      news.text = translate("A fraudster behind dozens of online scams has been arrested in Lagos today. The police said "
                            "that a recent anonymous tip helped them track him down.");
      news.kind = phoneEventStory;
      news.atlas = "pack.png";
      news.image = "phone/boris";
      hooks.news(news);
      break;
    }
    default: break;
  }
}
