// The built-in scenarios: each button's start conditions (date, capital, currency, founders, news, region) and the set of nine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/context/Alert.h"
#include "objects/story/Region.h"

class AssetManager;
class Sprite;

// One scenario on the new-game map and the start conditions of its game.
struct ScenarioButton {
  explicit ScenarioButton(AssetManager* assets = nullptr) : assets(assets) {}

  AssetManager* assets = nullptr;  // not owned
  int x = 0;  // map position
  int y = 0;
  // The label's rectangle on the screen, measured by the selection screen (width 0 until its first draw).
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;
  } box;
  std::string name;
  std::string lockText;
  std::string unlockAchievement;      // kept only while locked
  std::string completionAchievement;
  bool hovered = false;
  bool unlocked = false;
  Region region;
  double startTime = 0;
  double startMoneyUSD = 5000.0;
  double exchangeRate = 1.0;
  std::string currency = "$";
  std::string description;
  std::string companyName;
  std::vector<std::string> founderNames;
  std::vector<Sprite*> founderSprites;  // not owned: the scenario set owns every figure
  std::vector<NewsItem> news;
  bool founderIsMale = true;
};

// The achievements the buttons ask about; either may be left empty (nothing held, no texts).
struct AchievementQueries {
  std::function<bool(const std::string& id)> holds;
  std::function<std::string(const std::string& id)> requirementText;  // empty when the table does not know it
};

class ScenarioSet {
public:
  explicit ScenarioSet(AssetManager* assets = nullptr);
  ~ScenarioSet();
  ScenarioSet(const ScenarioSet&) = delete;
  ScenarioSet& operator=(const ScenarioSet&) = delete;

  AssetManager* assets = nullptr;  // not owned
  // Held behind pointers: a pointer to a button stays valid while more are added.
  std::vector<std::unique_ptr<ScenarioButton>> buttons;
  ScenarioButton* freePlay = nullptr;  // not owned; one of buttons
  std::vector<std::unique_ptr<Sprite>> figures;  // every button's founder figures, owned here alone

  // The nine buttons, in map order.
  void loadButtons(const AchievementQueries& achievements);
  // A new button at a map position with its title and achievements; the lock follows the achievement.
  ScenarioButton& button(int x, int y, const std::string& title, const std::string& completion, const std::string& unlock,
                         const AchievementQueries& achievements);
  // A founder figure made for a button, owned by the set.
  Sprite* newFigure();

  // --- Loaders, each filling a freshly added button ---
  void loadAmericaNorth(ScenarioButton& b, bool story);
  void loadAmericaSouth(ScenarioButton& b);
  void loadEuropeWest(ScenarioButton& b);
  void loadEuropeEast(ScenarioButton& b);
  void loadMiddleEast(ScenarioButton& b);
  void loadAsia(ScenarioButton& b);
  void loadAfrica(ScenarioButton& b);
  void loadAustralia(ScenarioButton& b);
};
