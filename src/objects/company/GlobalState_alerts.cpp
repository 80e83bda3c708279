// Alerts in date order, the employee alerts the company raises itself, and the unread counts of the phone.
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Object.h"
#include "objects/catalogue/Skill.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/story/PhoneContact.h"

namespace {

// Hospital bill: 100 times the region's wages value, taken as USD; with wages of 25 that is 2,500
// USD added to hospitalBills.
constexpr double kHospitalBillWageHours = 100;
constexpr double kMissedPaySeconds = 403200;  // 2 weeks of 7 days x 8 hours
constexpr double kRecoverySeconds = 1209600;  // 14 days
// The chemists goal is completed once the company counts 12 employees with skillChemExpert.
enum ChemistsChallenge : int { chemistsNeeded = 12 };

// True when a door stands on that tile of the facility (the door the facility found; x < 0: none known).
bool hasDoorAt(Facility& facility, int x, int y) {
  // A negative x means the facility knows no door, so nobody is moved.
  if (x < 0) return false;
  Tile* tile = facility.getTileAt(x, y);
  if (!tile) return false;
  // Null items and items without a catalogue object are skipped; any item whose object has the
  // door subtype counts.
  for (Item* item : tile->items)
    if (item && item->object && item->object->subtype == stDoor) return true;
  return false;
}

}  // namespace

// Keeps the alerts sorted by date; an alert dated at or after the newest one is simply appended,
// which is the usual case.
void GlobalState::insertAlert(const Alert& alert) {
  TRACE("GlobalState::insertAlert");
  std::vector<Alert>& alerts = feed.alerts;
  if (alerts.empty() || alert.datum >= alerts.back().datum) {
    alerts.push_back(alert);
    return;
  }
  // From the back: right after the last alert dated at or before the new one, else at the front.
  size_t at = alerts.size() - 1;
  while (at > 0 && !(alerts[at - 1].datum <= alert.datum)) at--;
  alerts.insert(alerts.begin() + static_cast<long>(at), alert);
}

// Allows one alert of each type per person, so a repeated event adds nothing. Only date, type,
// severity, facility, person and title are filled; the caller writes the text.
bool GlobalState::setupPersonAlert(Alert& alert, Facility* facility, Person* person, int type, int severity) const {
  TRACE("GlobalState::setupPersonAlert");
  for (const Alert& listed : feed.alerts)
    if (listed.person == person && listed.type == type) return false;
  alert.datum = datum;
  alert.type = type;
  alert.severity = severity;
  alert.facility = facility;
  alert.person = person;
  alert.title = person->name;
  return true;
}

void GlobalState::alertPersonHospitalized(Facility* facility, Person* person) {
  TRACE("GlobalState::alertPersonHospitalized");
  if (!person) return;
  Alert alert;
  // A second hospitalisation while the first alert is still listed leaves everything untouched: no
  // bill, no stay at home.
  if (!setupPersonAlert(alert, facility, person, alertPersonEvent, severitySerious)) return;
  alert.text = translate("[NAME] was hospitalized after going 12 days without sleep.",
                         person->isMale ? "employee hospitalized male" : "employee hospitalized female");
  replaceAll(alert.text, "[NAME]", person->name);
  // The bill goes into hospitalBills, which getCurrentWages adds to the month's wages.
  double bill = kHospitalBillWageHours * scenario.region.wages;
  finance.hospitalBills += bill;
  std::string billText = translate("The hospital bill of [AMOUNT] has been added to this month's wages.");
  replaceAll(billText, "[AMOUNT]", getLocalAmountAsString(bill));
  alert.text += " " + billText + " " + translate("The recovery will take 2 weeks.");
  if (person->getsPaidForWork()) {
    alert.text += " " + translate("Your company will also cover employee's missed paycheck due to inability to work for "
                                  "those 2 weeks.");
    // Only for persons paid for work: two weeks of working seconds are credited toward their next
    // pay.
    person->timeWorkedSinceLastPay += kMissedPaySeconds;
  }
  // The person is moved to the door tile only when a door item really stands there; otherwise they
  // keep their position.
  if (facility && hasDoorAt(*facility, facility->door.x, facility->door.y)) {
    person->x = facility->door.x;
    person->y = facility->door.y;
  }
  // Home for 14 days of game time, with the sleep counters cleared so the exhaustion does not
  // return at once.
  person->stayHomeUntil = datum + kRecoverySeconds;
  person->sleepTime = 0;
  person->timeSinceLastRest = 0;
  insertAlert(alert);
}

void GlobalState::alertPersonTired(Facility* facility, Person* person) {
  TRACE("GlobalState::alertPersonTired");
  if (!person) return;
  Alert alert;
  if (!setupPersonAlert(alert, facility, person, alertExhausted, severityWarning)) return;
  alert.text = translate("[NAME] hasn't slept in a week and is totally exhausted.",
                         person->isMale ? "employee exhausted male" : "employee exhausted female");
  replaceAll(alert.text, "[NAME]", person->name);
  insertAlert(alert);
}

void GlobalState::alertPersonResearchComplete(Facility* facility, Person* person, int skill) {
  TRACE("GlobalState::alertPersonResearchComplete");
  if (!person) return;
  // Duplicates are checked per person and skill, so one person can hold several research alerts
  // for different skills.
  for (const Alert& listed : feed.alerts)
    if (listed.type == alertResearchComplete && listed.person == person && listed.skill == skill) return;
  Alert alert;
  alert.type = alertResearchComplete;
  alert.severity = severityInformation;
  alert.skill = skill;
  alert.facility = facility;
  alert.person = person;
  alert.datum = datum;
  alert.title = person->name;
  alert.text = translate("Researched:", "some skill/tech has been researched") + " " + getSkillName(skill);
  insertAlert(alert);
  // The cache for this skill is cleared first, so getExpertCount includes the new expert.
  invalidateExpertCount(skill);
  if (skill == skillChemExpert && getExpertCount(skillChemExpert) >= chemistsNeeded)
    completeChallenge(goalChemists);
}

int GlobalState::getUnreadNewsCount() const {
  TRACE("GlobalState::getUnreadNewsCount");
  int count = 0;
  for (const NewsItem& item : feed.news)
    if (!item.read) count++;
  return count;
}

// Counts only the contacts' unread messages; news is counted separately.
int GlobalState::getTotalUnread() const {
  TRACE("GlobalState::getTotalUnread");
  int count = 0;
  for (const auto& contact : scenario.contacts) count += contact->getNumberOfUnreadMessages();
  return count;
}

int GlobalState::getPillNumber() const {
  TRACE("GlobalState::getPillNumber");
  // Three unread messages, unpaid bills and two unread news give a pill of 6.
  return getTotalUnread() + (finance.lastMonthPaid ? 0 : 1) + getUnreadNewsCount();
}
