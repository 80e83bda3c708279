// The company's periodic events: technologies, shop releases, coins, alerts, prison and the autopilot's bills.
#include "objects/company/CompanyEvents.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/CircularLog.h"
#include "core/GameTime.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/GlobalState.h"
#include "objects/catalogue/Skill.h"
#include "objects/items/Item.h"
#include "objects/persons/Person.h"
#include "objects/shop/Shop.h"

namespace {

// A technology id and the local calendar time, with seconds at zero, from which everybody may use
// it.
struct PublicDate {
  int tech;
  int year, month, day, hour, minute;
};

// Technologies everybody may use from a fixed local date on.
const PublicDate kPublicDates[] = {
    {techGPUmining, 2010, 10, 21, 7, 37},
    {techFPGAmining, 2011, 5, 8, 11, 52},
    {techFanRGB, 2011, 10, 10, 6, 53},
    {techProgrammableFanRGB, 2014, 5, 12, 11, 23},
    {techASICmining, 2014, 6, 18, 9, 41},
    {techPreinstallWinOS, 2018, 11, 11, 11, 11},
    {techPreinstallLinux, 2018, 12, 12, 12, 12},
    {techSolarBasic, 2019, 4, 4, 9, 41},
    {techSolarAdvanced, 2026, 5, 16, 9, 42},
    {techSolarExpert, 2031, 9, 21, 9, 43},
};

// The shop icon of a PC component kind, by item type minus 5 (the case).
const char* const kComponentShopIcons[] = {"case", "mobo", "cpu", "gpu", "ram", "hdd", "psu", "fan"};

// Component types start at firstComponentType and cover the eight kComponentShopIcons;
// noComponentType marks that no component was released.
enum : int { noComponentType = 13, firstComponentType = 5 };

// updateTechnologies skips any id outside both inclusive ranges.
bool isTechnologyId(int id) { return (id >= techFanRGB && id <= techPreinstallWinOS) || (id >= techSuperliminalParticles && id <= techVirusVaccine); }

// With no news hook set, the news is dropped.
void publish(const CompanyEventHooks& hooks, CompanyNews news) {
  if (hooks.news) hooks.news(news);
}

// The company's own discovery: achievements, story news or the arrest, and the early release of the
// shop items that waited for it.
void discoverOwnTechnology(GlobalState& state, ObjectRegistry& registry, int id, const CompanyEventHooks& hooks) {
  // The id is marked first, so later passes of updateTechnologies skip it.
  state.knowledge.discoveredTechnologies.insert(id);
  const char* achievement = id == techQuantumCPU ? "BOSON" : id == techSolarBasic ? "SOLAR" : id == techAgingDrug ? "SERUM" : nullptr;
  if (achievement && hooks.achieve) hooks.achieve(achievement);
  std::string name = getSkillName(id);
  // The two hacks below get story news, the blockchain hack an arrest, the two virus ids nothing,
  // and any other id the generic technology news.
  if (id == techHackWebsite) {
    publish(hooks, {translate("Budget fraud suspected"),
                    translate("Several people from the Ministry of Finance have been arrested under the suspicion of corruption. A minor "
                              "typing mistake on the government website prompted the investigators to conduct the audit which revealed "
                              "many inconsistencies."),
                    phoneEventStory, "pack.png", "phone/appBank"});
  } else if (id == techHackDatabase) {
    publish(hooks, {translate("Illegal money printing"),
                    translate("A leak of the Central Bank database records shows that some printed fiat currency has been moved into an "
                              "unregistered safe in the Ministry of Finance building. The funds were used to buy large amounts of "
                              "Litecoin with unknown target address. Crypto proponents say that everything should switch to digital "
                              "to prevent such misuse."),
                    phoneEventStory, "pack.png", "phone/appBank"});
  } else if (id == techHackBlockchain) {
    // Without an arrest hook, only the shop releases below happen for this id.
    if (hooks.arrest)
      hooks.arrest(1, kHackingSentenceSeconds,
                   translate("The police has tracked you down. You have been sentenced to 60 days in prison for assistance in "
                             "hacking.\n\nThe mastermind known as Mephisto Comrade has died in a traffic accident while trying to run "
                             "away from the police. His identity is yet to be confirmed, but it looks like he was employed by the "
                             "Ministry of Finance."));
  } else if (id != techVirusSamples && id != techVirusAnalysis) {
    std::string text = translate("[COMPANY] has completed the development of [TECHNOLOGY] technology.", "technology");
    // The placeholders are filled after this choice, so the swapped-in texts get the company name
    // too.
    if (id == techHumanTesting)
      text = translate(
          "[COMPANY] has completed human testing for their anti-aging pill. The life expectancy is expected to rise dramatically.",
          "technology");
    if (id == techAudit) text = translate("[COMPANY] has completed the government required audit.");
    text = replacedAll(replacedAll(text, "[COMPANY]", state.profile.companyName), "[TECHNOLOGY]", name);
    publish(hooks, {name, text, phoneEventTechnology, "pack.png", "underconR"});
  }
  // Items that waited for this technology come out now.
  ReleaseSchedule& schedule = state.shop->activationRequired;
  // Matches are moved in a second pass, because erasing from and inserting into the schedule while
  // looping over it would break the loop.
  std::vector<std::pair<double, std::string>> early;
  for (const auto& [time, key] : schedule) {
    Object* type = registry.get(key);
    // front() below needs a price point, so types without one are skipped.
    if (!type || type->activationTechnology != id || type->price.points.empty()) continue;
    gAppLog.log("INFO: Tech for [" + key + "] discovered by player at: " + name);
    // Only an item still ahead of its shop start is pulled forward to now; an item already due is
    // just logged.
    if (type->getShopStartDate() > state.datum) {
      early.emplace_back(time, key);
      type->price.points.front().time = state.datum;
    }
  }
  for (const auto& [time, key] : early) {
    // Entries may share a time, so the exact key is searched within that range; break erases one
    // entry and avoids advancing the erased iterator.
    auto range = schedule.equal_range(time);
    for (auto it = range.first; it != range.second; ++it)
      if (it->second == key) {
        schedule.erase(it);
        break;
      }
    schedule.emplace(state.datum, key);
  }
}

}  // namespace

double getTechnologyPublicDate(int tech) {
  // The dates are worked out once: the technology check asks for them every frame.
  static const std::vector<std::pair<int, double>> dates = [] {
    std::vector<std::pair<int, double>> out;
    for (const PublicDate& row : kPublicDates)
      out.emplace_back(row.tech, static_cast<double>(makeTime(row.year, row.month, row.day, row.hour, row.minute, 0)));
    return out;
  }();
  for (const auto& [id, date] : dates)
    if (id == tech) return date;
  // 0 means there is no public date, so only the company's own research can discover the
  // technology.
  return 0;
}

void updateTechnologies(GlobalState& state, ObjectRegistry& registry, const CompanyEventHooks& hooks) {
  TRACE("updateTechnologies");
  for (int id = techSTART; id <= techVirusVaccine; id++) {
    if (!isTechnologyId(id) || state.knowledge.discoveredTechnologies.count(id) || !state.isSkillInScenario(id)) continue;
    double publicDate = getTechnologyPublicDate(id);
    // The time must be strictly after the date; a public release skips the achievements, story
    // news and early shop releases of discoverOwnTechnology.
    if (publicDate != 0 && state.datum > publicDate) {
      state.knowledge.discoveredTechnologies.insert(id);
      state.knowledge.companyTechnologies[id] = getLearningDuration(id);
      std::string name = getSkillName(id);
      publish(hooks, {name, replacedAll(translate("[TECHNOLOGY] technology is now globally available for public use.", "technology"), "[TECHNOLOGY]", name),
                      phoneEventTechnology, "pack.png", "underconR"});
      continue;
    }
    // Before its public date, or when it has none, a technology is discovered only once the
    // company has it.
    if (state.companyHasTech(id)) discoverOwnTechnology(state, registry, id, hooks);
  }
}

void updateShopReleases(GlobalState& state, ObjectRegistry& registry, const CompanyEventHooks& hooks) {
  TRACE("updateShopReleases");
  std::vector<Item*> released = state.shop->releaseDueItems(registry, state.datum);
  if (released.empty()) return;
  // Each component overwrites this value, so the icon follows the last component in release order.
  int lastComponentType = noComponentType;
  std::string names;
  for (Item* item : released) {
    if (item->isComponent()) lastComponentType = item->object->type;
    if (!names.empty()) names += ", ";
    names += item->object->name;
  }
  int count = static_cast<int>(released.size());
  CompanyNews news;
  news.kind = phoneEventShopItems;
  // One item puts its name into the [ITEM] text; more items get a plural title chosen by count and
  // the joined list of names.
  if (count == 1) {
    news.title = translate("New shop item", "Headline: new item is available in the shop");
    news.text = replacedAll(translate("[ITEM] is available for purchase."), "[ITEM]", names);
  } else {
    news.title = translatePlural(count, "# new item", "# new items", "Headline: new items available in the shop");
    news.text = translate("New items are available for purchase:") + " " + names;
  }
  // With no component, 13 minus 5 gives 8, which fails the upper bound, so the generic shop button
  // is used.
  int icon = lastComponentType - firstComponentType;
  if (lastComponentType != noComponentType && icon >= 0 && icon < 8) {
    news.atlas = "build.png";
    news.image = std::string("icons/") + kComponentShopIcons[icon];
  } else {
    news.atlas = "pack.png";
    news.image = "buttons/shop-press";
  }
  publish(hooks, news);
}

void unlockShopItem(GlobalState& state, ObjectRegistry& registry, const std::string& typeKey) {
  TRACE("unlockShopItem");
  Object* type = registry.get(typeKey);
  if (!type) return;
  state.shop->addItem(Shop::makeCatalogueItem(*type), false);
  // As in discoverOwnTechnology, a shop start still ahead is pulled to now, but no schedule entry
  // is moved here.
  if (!type->price.points.empty() && type->getShopStartDate() > state.datum) type->price.points.front().time = state.datum;
}

void updateCoinEvents(GlobalState& state, const CompanyEventHooks& hooks) {
  TRACE("updateCoinEvents");
  for (Coin& coin : state.coinMarket.coins) {
    if (state.shouldActivateCoin(coin)) {
      coin.active = true;
      std::string text = translate("[COIN] ([MARK]) is available for mining using the [ALGO] algorithm.", "ex. Bitcoin (BTC) is avail...");
      text = replacedAll(replacedAll(replacedAll(text, "[COIN]", coin.name), "[MARK]", coin.ticker), "[ALGO]", coin.algo);
      // The early-adopter hint is added only for ordinary coins, not for the company's own coin.
      if (coin.purpose == kPurposeCoin && !coin.isCustomCoin())
        text += " " + translate("Early adopters are expected to earn a significant share due to the low initial network hash rates.",
                                "hint when a new coin comes out.");
      publish(hooks, {translate("New mining option", "Headline: new coin available"), text, phoneEventNewCoin, "pack.png", "buttons/coins-press"});
    }
    // A negative unchecked price counts as the crash; hasCrashedNews, which Coin::save writes,
    // limits the news to once per coin.
    if (coin.active && !coin.hasCrashedNews && coin.getUncheckedPrice(state.datum) < 0) {
      std::string text = replacedAll(translate("People are starting to lose confidence in [COIN] as the market was flooded by huge sales recently."),
                                  "[COIN]", coin.name) +
                         " " +
                         translate("The price has crashed and isn’t likely to recover soon, unless someone invests in marketing to build the "
                                   "hype back up.",
                                   "price of coin");
      publish(hooks, {translate("Price crash", "significant coin price drop"), text, phoneEventCoinPrice, "pack.png", "buttons/coins-press"});
      coin.hasCrashedNews = true;
    }
  }
}

AlertCheck updateAlerts(GlobalState& state) {
  TRACE("updateAlerts");
  auto& alerts = state.feed.alerts;
  size_t expired = 0;
  while (expired < alerts.size() && alerts[expired].datum < state.datum - kAlertLifetimeSeconds) expired++;
  alerts.erase(alerts.begin(), alerts.begin() + static_cast<long>(expired));
  AlertCheck check;
  int highest = severityInformation;
  bool anyNew = false;
  for (Alert& alert : alerts) {
    // Future-dated alerts are neither counted nor announced yet.
    if (alert.datum > state.datum) continue;
    if (alert.status < alertSeen) check.unread++;
    // Each new alert is reported once: its status moves on, so the next call skips it.
    if (alert.status == alertNew) {
      alert.status = alertAnnounced;
      anyNew = true;
      if (alert.severity > highest) highest = alert.severity;
    }
  }
  // 0 when nothing is new, else the highest new severity, which is at least severityInformation.
  check.newSeverity = anyNew ? highest : 0;
  return check;
}

bool updatePrisonRelease(GlobalState& state, Facility* jail) {
  TRACE("updatePrisonRelease");
  if (!state.isInJail() || !(state.datum > state.scenario.jailUntil)) return false;
  // Only this bit of jailMask is cleared; the other bits stay.
  state.scenario.jailMask &= ~4;
  Alert alert;
  alert.facility = jail;
  alert.person = state.buildings.founder;
  alert.type = alertPersonEvent;
  alert.status = alertNew;
  alert.severity = severityInformation;
  alert.datum = state.datum;
  if (alert.person) alert.title = alert.person->name;
  alert.text = translate("Prison sentence ended. You can relocate now.", "player character has been released from prison.");
  state.insertAlert(alert);
  return true;
}

bool isRamirezArrestDue(const GlobalState& state, const GameTime& before) {
  // The arrest is due from the 26th of December of the time before the step, unless the 1 bit of
  // jailMask is set or ramirezPaidYear has reached that year; for example, with before in year Y,
  // ramirezPaidYear Y-1 is due and Y is not.
  return before.month() == 12 && before.day() >= 26 && !(state.scenario.jailMask & 1) && state.scenario.ramirezPaidYear < before.year();
}

bool autoPayBills(GlobalState& state, int autopilot, const CompanyEventHooks& hooks) {
  TRACE("autoPayBills");
  // false means the bills stay unpaid: the autopilot is off, there is too little cash without
  // selling, or the company is still short after selling.
  if (autopilot == 0) return false;
  double cost = state.getLocalMonthCost();
  // Nothing due, or a month already paid, counts as done.
  if (cost <= 0 || state.finance.lastMonthPaid) return true;
  std::string date = GameTime(state.datum).asDateString();
  auto addMoney = [&](double local) {
    if (hooks.addMoney) hooks.addMoney(local);
    else state.addMoney(local);
  };
  double cash = state.getLocalCash();
  if (cash < cost) {
    // Only autopilot 2 sells coins to cover the gap.
    if (autopilot != 2) return false;
    double need = state.getAmountUSD(cost - cash);
    double fee = state.finance.conversionFee;
    for (Coin& coin : state.coinMarket.coins) {
      if (need <= 0) break;
      // Coins are tried in market order, skipping empty wallets, non-coin purposes and prices
      // under Coin::kMinimumPriceUSD.
      if (coin.wallet <= 0 || coin.purpose != kPurposeCoin) continue;
      double price = coin.getPrice(state.datum);
      if (price < Coin::kMinimumPriceUSD) continue;
      // Each coin brings price/(fee+1), so the amount carries a small margin over the fee: need
      // 100, price 50 and fee 0.01 give 2.0202 coins, about 100.01 after the fee.
      double amount = need / price * (fee + 1.0001);
      // A non-finite amount, or one larger than the wallet, sells the whole wallet.
      if (!std::isfinite(amount) || amount > coin.wallet) amount = coin.wallet;
      if (amount * price / (fee + 1) < 0.01) continue;
      while (amount > 0) {
        // Coins are sold in chunks of at most 100000, and each chunk is logged and pushes the
        // price on its own.
        double n = amount > 100000 ? 100000 : amount;
        double usd = n * price / (fee + 1);
        coin.wallet -= n;
        addMoney(state.getLocalAmount(usd));
        char line[256];
        std::snprintf(line, sizeof line, "AUTOPILOT: %s sold %.8f %s for $%.2f = ", date.c_str(), n, coin.ticker.c_str(), usd);
        gAppLog.log(line + state.getLocalAmountAsString(usd));
        amount -= n;
        // need may fall below zero because of the margin; the check at the top of the coin loop
        // then stops further sales.
        need -= usd;
        // A chunk worth at least 0.1 USD adds a price push of minus a millionth of its USD value;
        // for example, 5000 USD gives -0.005.
        if (usd >= 0.1) coin.priceAdjustments.add(state.datum, -usd / 1000000);
      }
    }
    // Coins already sold stay sold even when the bills are then left unpaid.
    if (need > 0) return false;
  }
  gAppLog.log("AUTOPILOT: " + date + " paying out bills " + state.finance.playerCurrency + " " + formatNumber(cost, 2, ','));
  addMoney(-cost);
  state.finance.lastMonthPaid = true;
  return true;
}

// Same form as the bill log line: the currency, a space, then the amount.
std::string formatMoneyText(const GlobalState& state, double amount) {
  return state.finance.playerCurrency + " " + formatNumber(amount, 2, ',');
}
