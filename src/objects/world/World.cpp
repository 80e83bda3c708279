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
  phone.achieve = [this](const std::string& code) { return achieve && achieve(code); };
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
  contextMenu.reset();
  contextMenu.close();
  software.close();
  autopilot.autopilotBills = 0;
  autopilot.phonePopOut = true;
  phone.visible = false;
  phone.currentContact = nullptr;
  windows = OpenWindows();
  marketingUI.close();
  closeCoinUI();
  coinMarketUI.close();
  messageBox.close();
  textInput.stop();
  floatingTexts.clear();
  settings.startNewGame();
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
  if (settings.isVisible()) {
    resume(speeds.speedBeforePause);
    if (assets) assets->playSoundWindowClose(false);
    return settings.close();
  }
  if (messageBox.isVisible()) {
    if (assets) assets->playSoundWindowClose(false);
    return messageBox.close();
  }
  if (!contextMenu.entries.empty()) {
    if (assets) assets->playSoundWindowClose(false);
    return contextMenu.close();
  }
  if (isPhoneShown()) {
    if (assets) assets->playSoundButtonCancel();
    if (phone.closeCurrentScreen()) {
      if (assets) assets->playSoundWindowClose(false);
      resume(speeds.speedBeforePhone);
    }
    return true;
  }
  Shop* shop = globalState.shop.get();
  if (shop && shop->isVisible()) {
    if (manipulatedObject.item) {
      // The first Escape only lets go of what the pointer holds; the shop stays open.
      manipulatedObject.reset();
      if (assets) assets->playSoundReleaseObject();
      return true;
    }
    if (shop->mode == shopReplaceHardware) resume(speeds.speedBeforePause);
    if (assets) assets->playSoundWindowClose(false);
    shop->close();
    manipulatedObject.reset();
    return true;
  }
  if (software.isOpen()) {
    if (assets) assets->playSoundWindowClose(false);
    closeSoftwareScreen();
    return true;
  }
  if (marketingUI.isVisible()) {
    if (assets) assets->playSoundWindowClose(false);
    return marketingUI.close();
  }
  if (coinMarketUI.isVisible()) {
    if (assets) assets->playSoundWindowClose(false);
    if (isCoinUIVisible()) {
      closeCoinUI();
      return true;
    }
    return coinMarketUI.close();
  }
  if (manipulatedObject.item) {
    if (assets) assets->playSoundReleaseObject();
    manipulatedObject.reset();
    return true;
  }
  Shop* garage = globalState.garage.get();
  if (garage && garage->isVisible()) {
    if (assets) assets->playSoundWindowClose(false);
    if (garage->build.isVisible()) {
      stampActiveBuildItem();
      garage->closeBuildScreen();
    } else {
      garage->close();
    }
    return true;
  }
  onButtonSettings(true);
  return true;
}

bool World::closeScreens() {
  TRACE("World::closeScreens");
  textInput.stop();
  // Back through the phone's screens until it starts closing (a conversation takes three steps).
  if (isPhoneShown())
    for (int step = 0; step < 3; step++)
      if (phone.closeCurrentScreen()) break;
  manipulatedObject.reset();
  if (globalState.shop) globalState.shop->close();
  software.close();
  messageBox.close();
  marketingUI.close();
  coinMarketUI.close();
  closeCoinUI();
  windows.appearanceEditorVisible = false;
  return contextMenu.close();
}

bool World::closeGame() {
  TRACE("World::closeGame");
  if (screenMode == 0 && !settings.isVisible() && saveSlot != 0 && windows.gameOverMode < 0 && bankruptcyTimer == 0) {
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
