// The company's periodic events: technologies, shop releases, coins, alerts, prison and the autopilot's bills.
#pragma once

#include <functional>
#include <string>

class GameTime;
class GlobalState;
class ObjectRegistry;
class Person;
class Facility;

// Why the phone opens (the autopilot window can mute 1 to 9).
enum PhoneEventKind : int {
  phoneEventAlways = 0,
  phoneEventCoinPrice = 1,
  phoneEventNewCoin = 2,
  phoneEventShopItems = 3,
  phoneEventTechnology = 4,
  phoneEventMonthCosts = 5,
  phoneEventMessages = 6,
  phoneEventInfoAlert = 7,
  phoneEventWarningAlert = 8,
  phoneEventCriticalAlert = 9,
  phoneEventStory = 10,
  phoneEventBills = 11,
};

// A news entry the company's rules want published (the world appends it and opens the phone).
struct CompanyNews {
  std::string title;
  std::string text;
  int kind = phoneEventAlways;
  std::string atlas;
  std::string image;
};

// What the rules ask of the world: publishing, achievements, arrests and cash changes with feedback.
struct CompanyEventHooks {
  std::function<void(const CompanyNews& news)> news;
  std::function<bool(const std::string& code)> achieve;
  std::function<void(int reason, double duration, const std::string& text)> arrest;
  // A change of cash in the player's currency (the world plays its sound and shows the amount).
  std::function<void(double localAmount)> addMoney;
};

// Alerts older than this many seconds before now are dropped.
constexpr double kAlertLifetimeSeconds = 1209600;
// The Latin America arrest: five years (1826 days); a hacking arrest: 60 days.
constexpr double kRamirezSentenceSeconds = 157766400;
constexpr double kHackingSentenceSeconds = 5184000;

// Technologies that became public or that the company finished, in ascending id order.
void updateTechnologies(GlobalState& state, ObjectRegistry& registry, const CompanyEventHooks& hooks);
// The public date of a technology (local time), 0 for one without.
double getTechnologyPublicDate(int tech);
// Shop items whose release time has come, with one news entry for all of them.
void updateShopReleases(GlobalState& state, ObjectRegistry& registry, const CompanyEventHooks& hooks);
// One item of the type into the shop now (its release date moves to now when later).
void unlockShopItem(GlobalState& state, ObjectRegistry& registry, const std::string& typeKey);
// Coins that start now, and coins whose price crashed (once each).
void updateCoinEvents(GlobalState& state, const CompanyEventHooks& hooks);

// Drops expired alerts, announces new due ones; returns the unread count and the highest severity
// among the newly announced (0 when none was new).
struct AlertCheck {
  int unread = 0;
  int newSeverity = 0;
};
AlertCheck updateAlerts(GlobalState& state);

// Ends a due prison sentence with the release alert (the founder stays in the jail).
bool updatePrisonRelease(GlobalState& state, Facility* jail);
// True when the Latin America arrest falls on the date before this frame's step.
bool isRamirezArrestDue(const GlobalState& state, const GameTime& before);

// The autopilot's monthly bills: true when they need not stop the game (nothing due, paid, or paid now).
// autopilot is 0 off, 1 pay from cash, 2 also sell coins.
bool autoPayBills(GlobalState& state, int autopilot, const CompanyEventHooks& hooks);

// The currency, a blank and the amount with 2 decimals and ',' grouping.
std::string formatMoneyText(const GlobalState& state, double amount);
