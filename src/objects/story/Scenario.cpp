// The nine built-in scenarios and their start conditions.
#include "objects/story/Scenario.h"

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"

namespace {

// Start times and news dates both pass through this, so every one of them falls at 10:00:00 of its
// day.
double at10(int year, int month, int day) { return static_cast<double>(makeTime(year, month, day, 10, 0, 0)); }

// The common start: date, capital, currency, founders, texts and sex; the figures and the region follow.
struct Start {
  // Filled by brace initialisation in field order, so a new field must be added in the same place
  // in every loader's list.
  int year, month, day;
  double capitalUSD;
  const char* currency;
  double rate;
  std::vector<const char*> founders;
  const char* description;
  const char* companyName;
  const char* companyComment;
  bool male;
};

// Sets the date, money, rate, currency, texts and sex. The description always uses the comment
// "scenario description", while the company name uses the per-scenario comment.
void applyStart(ScenarioButton& b, const Start& s) {
  b.startTime = at10(s.year, s.month, s.day);
  b.startMoneyUSD = s.capitalUSD;
  b.exchangeRate = s.rate;
  b.currency = s.currency;
  // Appends rather than replaces; a freshly made button starts with no founders.
  for (const char* founder : s.founders) b.founderNames.push_back(founder);
  b.description = translate(s.description, "scenario description");
  b.companyName = translate(s.companyName, s.companyComment);
  b.founderIsMale = s.male;
  // Clearing here is why each loader pushes its figures only after calling applyStart.
  b.founderSprites.clear();
}

// The title comes in already translated. The text is translated here without a comment, and read
// is set to false so the item shows as new.
NewsItem newsItem(double datum, const std::string& title, const char* text, const char* atlas, const char* image) {
  NewsItem item(datum, title);
  item.text = translate(text);
  item.atlas = atlas;
  item.image = image;
  item.read = false;
  return item;
}

}  // namespace

ScenarioSet::ScenarioSet(AssetManager* assets) : assets(assets) {}
ScenarioSet::~ScenarioSet() = default;

// The unique_ptr keeps the Sprite at a fixed address, so the returned raw pointer stays valid as
// figures grows, for as long as the set lives.
Sprite* ScenarioSet::newFigure() {
  TRACE("ScenarioSet::newFigure");
  figures.push_back(std::make_unique<Sprite>(assets));
  return figures.back().get();
}

ScenarioButton& ScenarioSet::button(int x, int y, const std::string& title, const std::string& completion,
                                    const std::string& unlock, const AchievementQueries& achievements) {
  TRACE("ScenarioSet::button");
  buttons.push_back(std::make_unique<ScenarioButton>(assets));
  // The reference stays valid while later buttons are added, because the vector only moves the
  // unique_ptrs.
  ScenarioButton& b = *buttons.back();
  b.x = x;
  b.y = y;
  b.name = title;
  b.completionAchievement = completion;
  // An empty unlock id means always open. An empty holds function counts as holding nothing and is
  // not called.
  if (unlock.empty() || (achievements.holds && achievements.holds(unlock))) {
    b.unlocked = true;
    return b;
  }
  b.unlockAchievement = unlock;
  // Example: unlock "MINER" not held, with requirementText returning "X", gives lockText as the
  // translated "To unlock:" followed by " X". An empty requirement leaves lockText empty.
  std::string requirement = achievements.requirementText ? achievements.requirementText(unlock) : std::string();
  if (!requirement.empty())
    b.lockText = translate("To unlock:", "what player needs to do to unlock scenario") + " " + requirement;
  return b;
}

void ScenarioSet::loadButtons(const AchievementQueries& a) {
  TRACE("ScenarioSet::loadButtons");
  // Buttons are made in this order; North America has no unlock id, so it is always open.
  loadEuropeWest(button(530, 214, Region::getName(regionWestEurope), "EU", "MINER", a));
  loadEuropeEast(button(730, 214, Region::getName(regionEastEurope), "EE", "BOSON", a));
  loadAmericaSouth(button(400, 400, Region::getName(regionLatinAmerica), "LA", "RICH", a));
  loadAmericaNorth(button(240, 214, Region::getName(regionNorthAmerica), "NA", "", a), true);
  loadAfrica(button(590, 456, Region::getName(regionAfrica), "AFRICA", "KING", a));
  loadMiddleEast(button(750, 370, Region::getName(regionMiddleEast), "ME", "SOLAR", a));
  loadAsia(button(960, 320, Region::getName(regionAsia), "ASIA", "SERUM", a));
  loadAustralia(button(1085, 540, Region::getName(regionAustralasia), "AU", "ICO", a));
  // Free play uses North America's figures with the free set, behind the "SHIFT" achievement.
  ScenarioButton& free = button(840, 510, translate("Free play", "game mode, free play without a story"), "", "SHIFT", a);
  loadAmericaNorth(free, false);
  // Story false already skipped the news, so this only makes the empty list explicit.
  free.news.clear();
  // setNorthAmerica(false) leaves id 0; marking it custom makes getName show "Custom region".
  free.region.id = regionCustom;
  // Points into buttons and stays valid while the set and its buttons live.
  freePlay = &free;
}

void ScenarioSet::loadAmericaNorth(ScenarioButton& b, bool story) {
  TRACE("ScenarioSet::loadAmericaNorth");
  applyStart(b, {2010, 10, 1, 3000, "$", 1.0, {"Joe Miner"}, "History repeats", "Cryptonite Inc.", "default company name", true});
  Sprite* figure = newFigure();
  figure->loadAmericaNorth();
  b.founderSprites.push_back(figure);
  b.region.setNorthAmerica(story);
  // Free play returns here, so only the story button gets the three news items.
  if (!story) return;
  b.news.clear();
  b.news.push_back(newsItem(at10(2010, 5, 22), translate("First Bitcoin trade"),
                            "The first purchase of goods paid in Bitcoin: two pizzas for 10000 BTC.", "build.png", "icons/miningActive"));
  // This title is translated with a comment, unlike the other two North American titles.
  b.news.push_back(newsItem(at10(2010, 7, 18), translate("Exchange launched", "Coin exchange market started to work today."),
                            "Miners can now sell their Bitcoin for cash: an exchange website has opened to the public.", "pack.png",
                            "buttons/coins-press"));
  b.news.push_back(newsItem(at10(2010, 9, 20), translate("GPU mining is near"),
                            "Open-source GPU mining software arrives in October. Graphics cards will earn more than CPU mining.",
                            "build.png", "icons/gpu"));
}

void ScenarioSet::loadAmericaSouth(ScenarioButton& b) {
  TRACE("ScenarioSet::loadAmericaSouth");
  applyStart(b, {2017, 11, 17, 65000, "$", 1.0, {"Marco Morales"}, "Ex-drug lord goes legal", "Medicamento SRL",
                 "Default company name in Latin America scenario.", true});
  Sprite* figure = newFigure();
  figure->loadAmericaSouth();
  b.founderSprites.push_back(figure);
  b.region.setLatinAmerica();
  b.news.clear();
  b.news.push_back(newsItem(at10(2017, 2, 5), translate("Crypto and Oil", "Crude oil used to make petroleum"),
                            "An oil company's director proposes burning oil for electricity to mine crypto currencies instead of "
                            "shipping it. Environmental groups are outraged.",
                            "build.png", "icons/miningActive"));
  b.news.push_back(newsItem(at10(2017, 3, 22),
                            translate("Crypto proponent dies", "A (male) person who supports crypto currencies died in an explosion accident"),
                            "The oil company's director and his family died in an explosion at the company's headquarters.",
                            "build.png", "icons/miningActive"));
}

void ScenarioSet::loadEuropeWest(ScenarioButton& b) {
  TRACE("ScenarioSet::loadEuropeWest");
  // Capital is given in USD, and the rate goes with the EUR currency label.
  applyStart(b, {2014, 10, 1, 50000, "EUR", 0.9, {"Dr. Ava Martin"}, "An expert hardware engineer quits the job to build an empire",
                 "Quantum Computing Corporation", "default company name in Western Europe scenario", false});
  Sprite* figure = newFigure();
  figure->loadEuropeWest();
  b.founderSprites.push_back(figure);
  b.region.setWestEurope();
}

void ScenarioSet::loadEuropeEast(ScenarioButton& b) {
  TRACE("ScenarioSet::loadEuropeEast");
  // The company name is looked up with the Western Europe comment in lower case, as translators know it.
  applyStart(b, {2012, 7, 7, 5000, "EUR", 0.9, {"Boris Gorski"}, "Pro hacker conquering the world", "Coin Fortune Corporation",
                 "default company name in western europe scenario", true});
  Sprite* figure = newFigure();
  figure->loadEuropeEast();
  b.founderSprites.push_back(figure);
  b.region.setEastEurope();
  // Cleared first, so the button ends up with exactly this one item.
  b.news.clear();
  b.news.push_back(newsItem(at10(2012, 7, 6), translate("Replacing fiat currency", "Replacing regular money with crypto money"),
                            "With an unstable currency and high inflation, the leading party considers replacing fiat money with a "
                            "public digital ledger. The finance minister opposes the plan.",
                            "build.png", "icons/miningActive"));
}

void ScenarioSet::loadMiddleEast(ScenarioButton& b) {
  TRACE("ScenarioSet::loadMiddleEast");
  applyStart(b, {2015, 5, 5, 1000000, "$", 1.0, {"Saad Minjam"}, "Grow wealth before the oil runs out", "Long Life Limited",
                 "default company name in Middle East scenario", true});
  Sprite* figure = newFigure();
  figure->loadMiddleEast();
  b.founderSprites.push_back(figure);
  b.region.setMiddleEast();
}

void ScenarioSet::loadAsia(ScenarioButton& b) {
  TRACE("ScenarioSet::loadAsia");
  applyStart(b, {2018, 8, 8, 10000, "$", 1.0, {"Mei Mei"}, "Run your own cryptocurrency exchange", "Gold Rush Inc.",
                 "default company name in Asia scenario", false});
  Sprite* figure = newFigure();
  figure->loadAsia();
  b.founderSprites.push_back(figure);
  b.region.setAsia();
}

void ScenarioSet::loadAfrica(ScenarioButton& b) {
  TRACE("ScenarioSet::loadAfrica");
  applyStart(b, {2016, 5, 1, 10000, "$", 1.0, {"Orisa Okafor"}, "Green mining with solar power", "Green Mining Inc.",
                 "default company name in Africa scenario", false});
  Sprite* figure = newFigure();
  figure->loadAfrica();
  b.founderSprites.push_back(figure);
  b.region.setAfrica();
}

void ScenarioSet::loadAustralia(ScenarioButton& b) {
  TRACE("ScenarioSet::loadAustralia");
  // Two founder names are listed, matching the two figures made below.
  applyStart(b, {2020, 7, 7, 10000, "AUD", 1.4, {"Alice Smith", "Sandra Smith"}, "Twin Sisters surviving the pandemic",
                 "Pandemic Corporation", "default company name in Australia scenario", false});
  // One figure per twin index, pushed in the order 1 then 2.
  for (int twin : {1, 2}) {
    Sprite* figure = newFigure();
    figure->loadAustralia(twin);
    b.founderSprites.push_back(figure);
  }
  b.region.setAustralia();
}
