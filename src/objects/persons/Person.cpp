// A person's construction, copies and moves, kind rules, figure ownership and log line.
#include "objects/persons/Person.h"

#include <utility>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "objects/catalogue/Skill.h"
#include "objects/context/SimContext.h"
#include "objects/items/Item.h"

namespace {

// kind, shifts, paid, hire/fire, research, jail, default skill limit
const PersonKindRules kKindRules[] = {
    {personFounder, false, false, false, true, true, 12},
    {personEmployee, true, true, true, true, false, 12},
    {personTestSubject, false, true, true, false, false, 1},
    {personAuditor, true, true, true, true, false, 3},
};

// Job type -> what a person doing it is said to do.
struct JobDescription {
  int jobType;
  const char* text;
  const char* comment;
};
// job type, description, translator's comment (null: the description is not translated)
const JobDescription kJobDescriptions[] = {
    {0, "Set up moved objects", "employee task"},
    {1, "Set up hardware components", "employee task"},
    {2, "Install WinOS", "employee task"},
    {3, "Install Linux", "employee task"},
    {4, "Construction", "employee task - building floors and walls, etc."},
    {5, "-", nullptr},
    {6, "Sleeping", "employee task"},
    {7, "Going home", "employee task"},
    {8, "Research and development", "employee task"},
};

}  // namespace

const PersonKindRules& personKindRules(int kind) {
  for (const PersonKindRules& rules : kKindRules)
    if (rules.kind == kind) return rules;
  return kKindRules[personEmployee];
}

std::string getTaskDescription(int jobType) {
  TRACE("getTaskDescription");
  for (const JobDescription& row : kJobDescriptions)
    if (row.jobType == jobType) return row.comment ? translate(row.text, row.comment) : std::string(row.text);
  return "ERROR: task description missing";
}

Person::Person(int kind, const SimContext& company) {
  TRACE("Person::Person");
  type = kind;
  technologies = company.technologies;
  init();
  shift = worksInShifts() ? 1 : 0;
  setPriorities(company.random);
}

Person::Person(int kind) : Person(kind, SimContext{}) {}

Person::Person(const Person& other) {
  TRACE("Person::Person(copy)");
  copyFrom(other);
}

Person& Person::operator=(const Person& other) {
  TRACE("Person::operator=");
  if (this != &other) copyFrom(other);
  return *this;
}

Person::Person(Person&& other) noexcept = default;
Person& Person::operator=(Person&& other) noexcept = default;
Person::~Person() = default;

void Person::copyFrom(const Person& other) {
  // Every field as it is, except the figure (the copy gets its own) and the place in a facility's line for a route
  // search (the copy is another person).
  type = other.type;
  name = other.name;
  isMale = other.isMale;
  hourlyWageGross = other.hourlyWageGross;
  dob = other.dob;
  workforceMarketLevel = other.workforceMarketLevel;
  mustUpdateOn = other.mustUpdateOn;
  currentJobType = other.currentJobType;
  currentJobItem = other.currentJobItem;
  skills = other.skills;
  currentResearch = other.currentResearch;
  stayHomeUntil = other.stayHomeUntil;
  sleepTime = other.sleepTime;
  timeSinceLastRest = other.timeSinceLastRest;
  timeWorkedSinceLastPay = other.timeWorkedSinceLastPay;
  shift = other.shift;
  sprite = other.sprite ? std::make_unique<Sprite>(*other.sprite) : nullptr;
  facility = other.facility;
  technologies = other.technologies;
  error = other.error;
  errorCode = other.errorCode;
  x = other.x;
  y = other.y;
  tasks = other.tasks;
  path = other.path;
  walkTarget = other.walkTarget;
  pathLastStep = other.pathLastStep;
  walkDirection = other.walkDirection;
  lastWorkItem = other.lastWorkItem;
}

void Person::init() {
  TRACE("Person::init");
  isMale = true;
  hourlyWageGross = 0;
  workforceMarketLevel = 0;
  mustUpdateOn = 0;
  currentJobType = 0;
  currentJobItem = nullptr;
  currentResearch = 0;
  stayHomeUntil = 0;
  sleepTime = 0;
  timeSinceLastRest = 0;
  timeWorkedSinceLastPay = 0;
  shift = 0;
  facility = nullptr;
  error.clear();
  errorCode = personStatusNone;
  x = 0;
  y = 0;
  walkTarget = GridLocation{-1, -1};
  pathLastStep = GridLocation{-1, -1};
  walkDirection = GridLocation{0, 0};
  lastWorkItem = nullptr;
  routeSearchTurn = 0;
  waitsForRouteSearch = false;
}

void Person::setSprite(std::unique_ptr<Sprite> figure) {
  TRACE("Person::setSprite");
  sprite = std::move(figure);
}

void Person::dump() const {
  TRACE("Person::dump");
  gAppLog << "Person: " << name << ", pos=" << x << "," << y << ", stayHomeUntil=" << GameTime(stayHomeUntil).asString()
         << ", sleep=" << sleepTime << ", sinceLastRest=" << timeSinceLastRest << ", shift=" << shift
         << ", currentJobType=" << getTaskDescription(currentJobType)
         << ", currentJobItem=" << (currentJobItem ? currentJobItem->name : std::string("none"))
         << ", research=" << getSkillName(currentResearch) << ", walkTarget=" << walkTarget.x << "," << walkTarget.y
         << ", walkDirection=" << walkDirection.x << "," << walkDirection.y
         << ", orientation=" << (sprite ? sprite->direction : 0) << ", error=" << error << ", layers =";
  if (sprite)
    for (int layer : sprite->layers) gAppLog << " " << layer;
  gAppLog.commitLine();
}
