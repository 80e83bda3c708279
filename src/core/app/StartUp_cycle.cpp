// One configuration cycle: settings, audio, window and renderer, splash, asset manager, language, loading screen, Main.
#include "core/app/StartUp.h"

#include "core/CircularLog.h"
#include "core/Settings.h"
#include "core/Trace.h"
#include "core/Paths.h"
#include "core/app/Main.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/GameFonts.h"
#include "core/gfx/Prefetch.h"
#include "core/menu/AchievementManager.h"
#include "core/menu/Menu.h"
#include "objects/coins/CoinDataAhead.h"
#include "objects/coins/CoinMarket.h"

#include <SDL_mixer.h>

#include <algorithm>

int runConfigurationCycle(RunState& run) {
  TRACE("runConfigurationCycle");
  run.cycles += 1;
  // The atlas list and the loading screen's atlas page decode on workers while the settings, audio and
  // window come up (the program entry may have started them already).
  Prefetch ownPrefetch;
  Prefetch& prefetch = run.prefetch ? *run.prefetch : ownPrefetch;
  prefetch.atlasList(ImageManager::mainListPath(), ImageManager::mainFolder());
  prefetch.image(getDataDir("gfx/") + kLoadingScreenPage);
  Storage* settings = loadAndSetupSettings(run.safeMode);
  run.achievements->loadFlags(settings);
  bool needConfirm = settings->getInt("needConfirmGfxChange", 0) != 0;
  // The audio device opens after the first menu frame was presented (opening it can take tens of
  // milliseconds); the menu's theme and sounds asked for before then wait for it in the asset manager.
  int musicVolume = std::clamp(settings->getInt("musicVolume2", 100), 0, 100);

  WindowSetup setup;
  detectWindowSize(setup, settings);
  if (!createWindow(setup)) {
    prefetch.clear();
    return 1;
  }
  gAppLog.log("Loading splash screen");
  SDL_SetRenderDrawColor(setup.renderer, 235, 235, 219, 255);
  SDL_RenderClear(setup.renderer);
  SDL_RenderPresent(setup.renderer);
  gAppLog.log("Splash screen shown on screen");
  if (settings->getInt("aa", 1) == 0) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");

  gAppLog.log("Loading asset manager...");
  AssetManager* assets = new AssetManager(setup.renderer, false);
  assets->audioOpening = true;
  assets->window = setup.window;
  assets->achievementManager = run.achievements;
  assets->musicVolume = musicVolume;
  assets->prefetch = &prefetch;
  chooseLanguage(settings, run.achievements, run.joysticks, run.steamLanguage);
  gAppLog.log("Language init complete.");
  loadGameSettings(assets, settings);
  // The fonts of the first menu frame are built while the atlas list is read and the loading screen's
  // atlas page decodes.
  prepareGameFonts(assets);
  assets->imageManager.initData(&prefetch);

  int exitCode = -1;
  if (!showLoadingScreen(setup, assets)) {
    exitCode = 1;
  } else {
    gAppLog.log("Loading screen rendered. Preloading other assets...");
    gAppLog.log("Creating Main");
    // The game screen is built with Main; its market reads the coins' history when a game starts.
    CoinMarket::historyWhenAGameStarts = true;
    Main* main = new Main(setup.renderer, setup.windowW, setup.windowH, run.joysticks, setup.vsync, assets);
    CoinMarket::historyWhenAGameStarts = false;
    main->camera.window = setup.window;
    main->camera.windowWidth = setup.windowW;
    main->camera.windowHeight = setup.windowH;
    // The coins' history is the game screen's, not the menu's: the market the game screen holds takes it from
    // a worker started once the first menu frame is on the screen.
    main->afterFirstFrame = [&run, settings, assets] {
      if (!run.coinDataReadAhead) {
        run.coinDataReadAhead = true;
        readBuiltInCoinDataAhead();
      }
      // The fonts the first menu frame did not draw with (each is completed, waited for, when first used).
      assets->startDeferredFonts();
      int channels = 0;
      setupAudio(settings, true, channels);
      assets->audioOpened(channels != 0);
    };
    if (startUpHooks().onMainCreated) startUpHooks().onMainCreated(*main, run);
    gAppLog.log("Starting Main menu");
    run.quit = main->run(needConfirm);
    delete main;
  }
  delete assets;
  // Whatever was not taken goes before the audio device closes.
  prefetch.clear();
  gAppLog.log("Destroying renderer");
  SDL_DestroyRenderer(setup.renderer);
  gAppLog.log("Destroying window");
  SDL_DestroyWindow(setup.window);
  gAppLog.log("Closing audio");
  Mix_CloseAudio();
  return exitCode;
}
