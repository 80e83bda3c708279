// The world's construction, the start of a game and the window-closing actions.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "objects/shop/Shop.h"
#include "objects/world/PendingSave.h"

World::World(uint32_t seed) {
  TRACE("World::World");
  if (seed != 0) globalState.seedRandom(seed);
  GlobalState::setCurrent(&globalState);
  // The front rows: pause, message box, context menu, skills; then the windows in front: phone, shop, real
  // estate, software, person, hiring, marketing, facility, autopilot, goals, coin market, garage; then two rows
  // for the wheel alone, the side panel's facility list and the shop's cart.
  windowTable = {&pauseWindow,  &messageBoxRow, &contextMenuRow, &skillUI,        &phone,
                 &shopWindow,   &realEstateUI,  &software,       &preferencesUI,  &hrUI,
                 &marketingUI,  &facilityUI,    &autopilotUI,    &scenarioGoalsUI, &coinMarketUI,
                 &shopWindow.garageRow, &facilityListRow, &shopWindow.cartRow};
  skillUI.hiring = &hrUI;
  phone.achieve = [this](const std::string& code) { return achieve && achieve(code); };
  // The secret entry at a game's start stands in front of the phone.
  phone.heldBack = [this] { return screenMode == 0 && globalState.profile.playerSecret.empty(); };
}

World::~World() {
  TRACE("World::~World");
  finishSaving();
  manipulatedObject.reset();
  if (GlobalState::get() == &globalState) GlobalState::setCurrent(nullptr);
}

void World::init(AssetManager* newAssets, KeyBindings* newKeys) {
  TRACE("World::init");
  assets = newAssets;
  keys = newKeys;
  camera = assets ? assets->camera : nullptr;
  GlobalState::setCurrent(&globalState);
  // The last game's items point into the catalogue that is rebuilt now: they go first.
  manipulatedObject.reset();
  globalState.reset();
  if (assets)
    registry.init(*assets);
  else
    registry.init(namesOnlyPictures());
  personInfoPanel.init(assets);
  if (scenarioSelector.scenarios.buttons.empty()) {
    scenarioSelector.scenarios.assets = assets;
    scenarioSelector.scenarios.loadButtons(achievementQueries);
  }
  setChallengeHooks();
  initButtons();
  resetUI();
}

void World::resetUI() {
  TRACE("World::resetUI");
  autopilot.mutedAlertKinds.clear();
  manipulatedObject.reset();
  for (GameWindow* window : windowTable) window->resetForNewGame();
  autopilot.autopilotBills = 0;
  autopilot.phonePopOut = true;
  gameOverMode = -1;
  textInput.stop();
  floatingTexts.clear();
  saveMessages = SaveMessages();
  bankruptcyTimer = 0;
  goalsOpened = false;
  quitRequested = false;
  onButtonSpeed(1);
}

bool World::esc() {
  TRACE("World::esc");
  if (textInput.active) return true;  // the entry takes the key itself
  if (screenMode == 1) return false;
  if (globalState.scenario.scenarioCompleteTimer > 1.0f) return true;
  WindowContext context = windowContext();
  for (GameWindow* window : windowTable)
    if (window->isOpen()) return window->onEscape(context);
  if (manipulatedObject.item) {
    if (assets) assets->playSoundReleaseObject();
    manipulatedObject.reset();
    return true;
  }
  onButtonSettings(true);
  return true;
}

bool World::closeScreens() {
  TRACE("World::closeScreens");
  textInput.stop();
  manipulatedObject.reset();
  for (GameWindow* window : windowTable) window->closeForScreens();
  return true;
}

bool World::closeGame() {
  TRACE("World::closeGame");
  if (screenMode == 0 && !pauseWindow.isVisible() && saveSlot != 0 && gameOverMode < 0 && bankruptcyTimer == 0) {
    onButtonSettings(true);
    return false;
  }
  return true;
}

void World::resume(int speed) {
  TRACE("World::resume");
  for (int i = 0; i < 5; i++)
    if (kGameSpeeds[i] == speed) {
      onButtonSpeed(i);
      return;
    }
}

WindowContext World::windowContext() {
  return WindowContext{globalState, assets, mouseHints, textInput, eventHooks(), windowHost, realTime};
}

GameWindow* World::frontWindow() const {
  for (GameWindow* window : windowTable)
    if (window->isOpen() && !window->drawnOverFront()) return window;
  return nullptr;
}

void World::playSound(const std::string& name) {
  if (assets) assets->playSound(name, 0, 5);
}

CompanyEventHooks World::eventHooks() {
  CompanyEventHooks hooks;
  hooks.news = [this](const CompanyNews& news) {
    NewsItem& item = addNewsItem(globalState.datum, news.title, news.text, news.kind);
    item.atlas = news.atlas;
    item.image = news.image;
  };
  hooks.achieve = [this](const std::string& code) { return achieve && achieve(code); };
  hooks.arrest = [this](int reason, double duration, const std::string& text) { arrestPlayer(reason, duration, text); };
  hooks.addMoney = [this](double amount) { addMoney(amount); };
  return hooks;
}
