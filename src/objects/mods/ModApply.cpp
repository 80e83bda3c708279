// Making the mods part of one game: which mods take part, their items as catalogue types, their algorithms and coins.
#include "objects/mods/ModApply.h"

#include <cmath>

#include "core/CircularLog.h"
#include "core/LoadRefusals.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/mods/ModLoader.h"
#include "objects/catalogue/ObjectKinds.h"
#include "objects/catalogue/ObjectRegistry.h"
#include "objects/company/GlobalState.h"
#include "objects/mods/ModObjectText.h"
#include "objects/shop/Shop.h"

using modobject::fail;

namespace {

// Reads a coin's number; a value that is not finite is refused by the caller.
double coinNumber(const ModAttributes& list, const std::string& key) {
  // Returns 0 when the key is absent or unreadable; addCoins calls checkModCoin first, which has
  // already refused a missing or unreadable number, so the ignored read result matters only for a
  // value that reads but is not finite.
  double value = 0;
  if (const std::string* text = list.find(key)) modobject::readDecimal(*text, value);
  return value;
}

// A missing key counts as a mismatch, so an item without "showInShop" is offered in the shop and
// one without "override" is treated as new.
bool pairIs(const ModAttributes& list, const std::string& key, const std::string& value) {
  const std::string* found = list.find(key);
  return found && *found == value;
}

// Turns every mod off, then back on only for the save's local directories and workshop ids. The
// first one not found stops the pass with its message, and the mods already switched on stay on.
std::string matchSavedMods(ModLoader& loader, GlobalState& state) {
  gAppLog.log("Matching mods from savefile to available ones:");
  for (ModInfo& mod : loader.mods) mod.enabled = false;
  for (const std::string& dir : state.mods.localMods) {
    gAppLog.log("globalState.localmod = " + quotedName(dir));
    ModInfo* mod = loader.findLocalMod(dir);
    if (!mod) return translate("Mod not found:") + quotedName(dir);
    mod->enabled = true;
  }
  for (uint64_t id : state.mods.workshopMods) {
    ModInfo* mod = loader.findSteamMod(id);
    if (!mod) return translate("Steam mod not found:") + " " + std::to_string(id);
    mod->enabled = true;
  }
  return std::string();
}

// Coins are handled one at a time: ticker clash, key checks, numbers, then the market entry and
// its two series. A failure after addCoin leaves that coin in the market. Because each coin joins
// the market before the next is checked, two mods sharing a ticker fail with 754.
std::string addCoins(ModLoader& loader, GlobalState& state) {
  for (auto& [ticker, list] : loader.coins) {
    if (state.coinMarket.getCoin(ticker)) return fail(754, "Coin already exists:", " " + ticker);
    std::string checked = checkModCoin(ticker, list);
    if (checked != modobject::kOk) return checked;
    double start = coinNumber(list, "start");
    double reward = coinNumber(list, "initialReward");
    double halving = coinNumber(list, "halvingPeriod");
    // Values that are not finite would spread into every price and reward of the game.
    if (!std::isfinite(start) || !std::isfinite(reward) || !std::isfinite(halving))
      return fail(kCheckNumberRange, "Number out of range:", " " + ticker);
    // The dereferenced finds cannot be null here because checkModCoin has confirmed that every
    // coin key is present.
    Coin* coin = state.coinMarket.addCoin(ticker, *list.find("name"), *list.find("algo"), ticker, start, false);
    coin->ssd = start;
    coin->initialReward = reward;
    coin->halvingPeriod = halving;
    // A series file without one usable line (before the start, or no line at all) gives a coin with no
    // history: as good as no file.
    if (!coin->hashRates.loadCSV(*list.find("hashes"), start, 0) || coin->hashRates.getPoints().empty())
      return fail(775, "Cannot load coin hash rate:", " " + ticker);
    if (!coin->prices.loadCSV(*list.find("prices"), start, 0) || coin->prices.getPoints().empty())
      return fail(778, "Cannot load coin prices:", " " + ticker);
    std::string prices = checkModCoinPrices(ticker, coin->prices);
    if (prices != modobject::kOk) return prices;
  }
  return std::string();
}

}  // namespace

std::string applyModsToGame(ModLoader& loader, GlobalState& state, ObjectRegistry& registry, ModObjectContext& context, double date,
                            bool match) {
  TRACE("applyModsToGame");
  if (!loader.loadActiveModList(true)) return loader.error;
  for (const ModInfo& mod : loader.mods) gAppLog.log("* * * World::loadMods: " + mod.dir);
  if (match) {
    std::string missing = matchSavedMods(loader, state);
    if (!missing.empty()) return missing;
  }
  gAppLog.log("* * * MODS MERGED");
  // The recorded lists are rebuilt from the enabled mods, with a workshop id of 0 marking a local
  // mod, so the next save names exactly what was applied.
  state.mods.localMods.clear();
  state.mods.workshopMods.clear();
  for (ModInfo& mod : loader.mods) {
    gAppLog.log("* * * MOD: " + mod.name + " " + (mod.enabled ? "ENABLED" : "DISABLED"));
    if (!mod.enabled) continue;
    if (!loader.loadMod(mod)) return loader.error;
    if (mod.workshopId == 0)
      state.mods.localMods.insert(mod.dir);
    else
      state.mods.workshopMods.insert(mod.workshopId);
  }
  for (auto& [id, list] : loader.items) {
    bool override = pairIs(list, "override", "1");
    // An id the registry already holds may be reused only with override=1; otherwise it is refused
    // before anything is created.
    if (registry.objects.count(id) && !override) return fail(716, "Reserved ItemID used without override:", " " + id);
    Object& object = registry.getOrCreate(id);
    std::string result = createObjectFromMod(context, object, list);
    if (result != modobject::kOk) return id + ": " + result;
    if (object.price.points.empty()) return fail(723, "Item price not set", " " + id);
    if (!match && !pairIs(list, "showInShop", "false")) {
      // An overridden id is first taken out of the shop so that it is not listed twice.
      if (override) state.shop->removeObject(registry, id);
      state.shop->addObjectNowOrScheduleForLater(registry, id, date);
    }
  }
  // Runs after all items exist, built-in ones included. Each non-ASIC type that mines a mod
  // algorithm's base gets a rate for the new algorithm equal to its base rate times the factor,
  // for example 100 × 0.5 = 50.
  for (auto& [key, object] : registry.objects) {
    if (object.subtype == stASIC) continue;
    for (const auto& [name, algo] : loader.algos) {
      auto base = object.hashRate.find(algo.base);
      if (base != object.hashRate.end()) object.hashRate[name] = base->second * algo.factor;
    }
  }
  return addCoins(loader, state);
}
