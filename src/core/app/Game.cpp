// The in-game screen: holds the world, starts a game in one of three modes, draws each frame and hands input to the world.
#include "core/app/Game.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/CircularLog.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Recorder.h"
#include "core/menu/AchievementManager.h"
#include "core/gfx/DrawTiles.h"
#include "objects/coins/CoinMarket.h"
#include "objects/facility/Facility.h"

namespace {

// The loading screen is redrawn at most this often.
constexpr int kLoadingRedrawMs = 200;

}  // namespace

// The world keeps pointers to these member screens, so they stay valid only as long as this Game
// does.
Game::Game() {
  TRACE("Game::Game");
  world.scenarioScreen = &selector;
  world.gameOverScreen = &gameOver;
}

// Unhooks the playlist only while it is still this game's. The asset manager then cannot call into
// the destroyed world, and another screen's hook is left in place.
Game::~Game() {
  TRACE("Game::~Game");
  if (assets && assets->playlist == &world.phone.playlist) {
    assets->playlist = nullptr;
    assets->applyPlaylistVolume = nullptr;
  }
}

// The order matters: the coin history is read first, then a test starter may replace everything
// else. After that come the asset hooks, settings and achievements, world.init, the screens, and
// finally the start chosen by the mode.
bool Game::init(Camera* c, AssetManager* a, JoystickTable*, int mode, int s) {
  TRACE("Game::init");
  gAppLog.log("Game::init()");
  camera = c;
  assets = a;
  // Any mode other than new game or demo room loads the slot.
  startMode = (mode == GAME_START_NEW || mode == GAME_START_DEMO_ROOM) ? mode : GAME_START_LOAD;
  slot = s;
  // The game screen was built before the first menu frame without the coins' history: it is read now.
  world.globalState.coinMarket.loadPendingHistory();
  // The starter returns at once, so none of the set-up below runs when it is set.
  if (starter) return starter(*this, startMode, slot);
  if (camera) camera->zoom = 1.0f;
  if (assets) {
    assets->camera = camera;
    assets->playlist = &world.phone.playlist;
    // The lambda captures this; the destructor clears it together with the playlist.
    assets->applyPlaylistVolume = [this](AssetManager& manager) { world.phone.playlist.applyVolume(manager); };
  }
  Storage* settings = getSettings();
  keyBindings.load(settings);
  // Without a settings tree, the replay limits fall back to 0 and the recorder's default size.
  gRecorder.numberLimit = settings ? settings->getInt("replayNumberLimit", 0) : 0;
  gRecorder.sizeLimit = settings ? settings->getInt("replaySizeLimit", Recorder::kDefaultSizeLimit) : Recorder::kDefaultSizeLimit;
  if (assets && assets->achievementManager) {
    for (int i = 0; i < AchievementManager::kSections; i++) {
      int flags = settings ? settings->getInt("achievements" + std::to_string(i), 0) : 0;
      // Each section's stored flags go into both the current data and the start-of-game data, so
      // the two begin equal.
      assets->achievementManager->data[i] = assets->achievementManager->dataAtGameStart[i] = static_cast<uint32_t>(flags);
    }
  }
  if (assets && assets->achievementManager) {
    AchievementManager* manager = assets->achievementManager;
    // These callbacks capture the manager itself, not the Game.
    world.achieve = [manager](const std::string& code) { return manager->achieve(code); };
    world.achievementQueries.holds = [manager](const std::string& id) { return manager->hasAchievement(id); };
    world.achievementQueries.requirementText = [manager](const std::string& id) {
      Achievement* achievement = manager->find(id);
      return achievement ? achievement->requirement : std::string();
    };
  }
  // The world is set up before the screens are prepared and before the mode-specific start below.
  world.init(assets, &keyBindings);
  prepareScreens();
  if (startMode == GAME_START_NEW) {
    world.globalState.reset();
    world.screenMode = 1;
    world.saveSlot = slot;
    gAppLog << "Starting New Game, save slot = " << slot;
    gAppLog.commitLine();
  } else if (startMode == GAME_START_DEMO_ROOM) {
    world.createDemoRoom(camera);
    world.screenMode = 0;
  } else {
    loadProgress.camera = camera;
    loadProgress.assets = assets;
    // An existing callback (for example one set by a test) is kept; only an empty one gets the
    // loading screen.
    if (!loadProgress.callback) loadProgress.callback = [this](int32_t position) { return drawLoadingScreen(position); };
    // The load drives the callback; it can return false when the player quits, which stops the
    // load.
    world.load(slot, &loadProgress);
    world.screenMode = 0;
  }
  // Fades the menu music out before the game's playlist starts.
  if (assets) assets->fadeOutMusic(800, 0);
  world.phone.playlist.playNext(assets);
  // Centres the view on the current facility, if there is one.
  if (Facility* facility = world.globalState.getCurrentFacility()) World::centerFacilityCamera(camera, *facility);
  return true;
}

// Only losing focus acts. The held-button flag is cleared because the release may go to another
// screen.
void Game::setFocus(bool gains) {
  TRACE("Game::setFocus");
  if (gains) return;
  world.phone.playlist.stop(assets);
  // A button let go while another screen was in front never reaches this one.
  leftHeld = false;
}

// Throttled: between redraws it returns true at once. On a redraw it drains the event queue so the
// window stays responsive; events other than quit or Escape are dropped here. Quit or Escape sets
// quitRequested and returns false.
bool Game::drawLoadingScreen(int32_t position) {
  uint32_t now = SDL_GetTicks();
  if (static_cast<int32_t>(now) <= loadProgress.nextDrawTicks) return true;
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)) {
      world.quitRequested = true;
      return false;
    }
  if (!camera || !camera->renderer) return true;
  SDL_SetRenderDrawColor(camera->renderer, 18, 34, 44, 255);
  SDL_RenderClear(camera->renderer);
  if (assets) drawTiles(camera, assets, 0, "menu2.png");
  int w = camera->renderWidth, h = camera->renderHeight;
  SDL_Rect frame{w / 4, h / 2, w / 2, 50};
  // While reading, a progress bar is drawn; once position reaches the total, only the set-up
  // message shows.
  bool reading = position < loadProgress.total;
  if (assets)
    if (CachedTextCollection* texts = assets->getCachedTexts("twentyonesilver", false))
      if (CachedText* text = texts->get(reading ? translate("loading...") : translate("Loading complete. Setting up the game...")))
        text->draw(w / 2 - text->width / 2, frame.y - text->height - 10);
  if (reading) {
    camera->renderCroppedBox(frame, 200, 200, 200, 255);
    camera->renderCroppedBox(SDL_Rect{frame.x + 4, frame.y + 4, frame.w - 8, frame.h - 8}, 0, 0, 0, 255);
    int inner = frame.w - 16;
    // With a render width of 800, the frame is 400 wide and inner is 384; position 250 of 1000
    // gives 96. The clamp keeps the width between 2 and inner, so a total of 0 still shows a 2 px
    // bar.
    int width = loadProgress.total > 0 ? static_cast<int>(static_cast<double>(position) / static_cast<double>(loadProgress.total) * inner) : 0;
    width = std::max(2, std::min(inner, width));
    camera->renderCroppedBox(SDL_Rect{frame.x + 8, frame.y + 8, width, 50 - 16}, 200, 200, 200, 255);
  }
  SDL_RenderPresent(camera->renderer);
  // The next deadline counts from after the present, so slow drawing does not cause back-to-back
  // redraws.
  loadProgress.nextDrawTicks = static_cast<int32_t>(SDL_GetTicks()) + kLoadingRedrawMs;
  return true;
}

// The order matters: clear, advance real time and the world, move the pointer, draw either a full
// screen or the world, then draw the achievement popup on top. The result counts render calls,
// starting at 1 for the clear.
unsigned Game::draw(Camera* c, float dt) {
  TRACE("Game::draw");
  SDL_SetRenderDrawColor(c->renderer, 44, 41, 39, 255);
  gRecorder.renderClear(c->renderer);
  world.realTime += static_cast<double>(dt);
  world.update(dt);
  moveMouseWithStick();
  unsigned calls = 1;
  if (!drawScreens(c, dt, calls)) calls += static_cast<unsigned>(world.draw(c, dt));
  if (assets && assets->achievementManager && assets->achievementManager->popupPending) calls += static_cast<unsigned>(drawAchievement(c));
  return calls;
}

// The sound plays once per run of popups and is re-armed when none is pending. A timer above
// kPopupFrames only counts down (the popup waits). In the window, t from 201 up slides the box in
// from above, 100 to 200 holds it at base, and below 100 slides it up. For example, t 250 with
// base 15 gives y -35. Each drawn popup raises base by 200, so simultaneous popups stack.
int Game::drawAchievement(Camera* c) {
  TRACE("Game::drawAchievement");
  AchievementManager* manager = assets ? assets->achievementManager : nullptr;
  if (!manager) return 0;
  if (!achievementSoundPlayed) {
    achievementSoundPlayed = true;
    assets->playSound("ach1.wav", 0, 5);
  }
  // Cleared here and set again by any achievement still counting down.
  manager->popupPending = false;
  int base = 15, calls = 0;
  for (Achievement& achievement : manager->achievements) {
    int& t = achievement.popupTimer;
    if (t > AchievementManager::kPopupFrames) {
      manager->popupPending = true;
      t--;
      continue;
    }
    if (t <= 0) continue;
    int y = t >= 201 ? base - t + 200 : t >= 100 ? base : t + base - 100;
    SDL_Rect box{c->renderWidth / 2 - 180, y, 360, 85};
    SDL_SetRenderDrawColor(c->renderer, 22, 22, 66, 255);
    SDL_RenderFillRect(c->renderer, &box);
    SDL_SetRenderDrawColor(c->renderer, 61, 112, 146, 255);
    SDL_RenderDrawRect(c->renderer, &box);
    calls += 2;
    // The name is drawn in "sign" at y+15 and the banner in "signgold" at y+45, each centred; a
    // missing collection or text is skipped.
    for (auto [collection, text, dy] : {std::tuple{"sign", achievement.name, 15}, {"signgold", achievement.bannerText, 45}})
      if (CachedTextCollection* texts = assets->getCachedTexts(collection, false))
        if (CachedText* line = texts->get(text)) line->draw(c->renderWidth / 2 - line->width / 2, y + dy);
    manager->popupPending = true;
    t--;
    base += 200;
  }
  if (!manager->popupPending) achievementSoundPlayed = false;
  return calls;
}

// Edge scrolling takes precedence when it is enabled and the mouse is near an edge. A horizontal
// edge wins over a vertical one, and edge.y > 0 gives the up cursor.
int Game::getCursorShape() {
  SDL_Point edge{0, 0};
  if (camera && assets && assets->edgeScroll > 0 && camera->isMouseNearEdge(edge)) {
    if (edge.x < 0) return CURSOR_LEFT;
    if (edge.x > 0) return CURSOR_RIGHT;
    return edge.y > 0 ? CURSOR_UP : CURSOR_DOWN;
  }
  // Whatever the hint bar offers the left button for is clickable: the finger, pressed while the button is held.
  if (world.mouseHints.actionVerbs.count(hintLeftButton)) return leftHeld ? CURSOR_FINGER_CLICKED : CURSOR_FINGER;
  return CURSOR_POINTER;
}

void Game::onJoyConnected(Joystick*, bool) { TRACE("Game::onJoyConnected"); }

bool Game::closeGame() { return world.closeGame(); }

void Game::openPauseWindow() { world.onButtonSettings(false); }
