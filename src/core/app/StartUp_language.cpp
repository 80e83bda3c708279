// The interface language of a cycle (setting, else the Steam client's language) and the loading screen.
#include "core/app/StartUp.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/menu/AchievementManager.h"

namespace {

// One row per Steam client language name the game maps; any name not listed gives no row and so
// the base language.
struct SteamLanguageRow {
  const char* steam;
  const char* code;
};

// Steam client language, our language code
const SteamLanguageRow kSteamLanguages[] = {
    {"schinese", "zh"}, {"french", "fr"},  {"polish", "pl"},  {"brazilian", "pt_BR"}, {"russian", "ru"},
    {"spanish", "es"},  {"turkish", "tr"}, {"ukrainian", "uk"}, {"vietnamese", "vi"},
};

}  // namespace

const char* const kLoadingScreenPage = "main/pack.png";

// Scans the table for an exact, case-sensitive match and takes the first. For example, "brazilian"
// gives "pt_BR", while "german" or an empty name gives the empty code.
std::string languageForSteam(const std::string& steamLanguage) {
  for (const SteamLanguageRow& r : kSteamLanguages)
    if (steamLanguage == r.steam) return r.code;
  return "";
}

void chooseLanguage(Storage* settings, AchievementManager* achievements, JoystickTable* joysticks,
                    const std::string& steamLanguage) {
  TRACE("chooseLanguage");
  // "none" marks that no language was stored, and only then is the Steam language asked. A stored
  // empty string is returned as it is, so it picks the base language without consulting Steam.
  std::string lang = settings->getString("lang", "none");
  gAppLog << "Settings language:" << lang;
  if (lang == "none") {
    gAppLog << ". Steam language:" << steamLanguage;
    lang = languageForSteam(steamLanguage);
  }
  gAppLog << ". Using: " << lang;
  gAppLog.commitLine();
  gTranslator.loadLanguage(lang);
  // These run after loadLanguage, so the achievement texts and the joystick labels are rebuilt in
  // the language just loaded.
  if (achievements) achievements->translate();
  if (joysticks)
    for (auto& [id, stick] : *joysticks) stick->updateLabels();
}

bool showLoadingScreen(WindowSetup& setup, AssetManager* assets) {
  TRACE("showLoadingScreen");
  SDL_SetRenderDrawColor(setup.renderer, 20, 30, 50, 255);
  SDL_RenderClear(setup.renderer);
  gAppLog.log("Loading atlas pack...");
  Texture* pack = assets->getTexture(kLoadingScreenPage);
  // When the page fails to load, the player gets a dialog through the showError hook, and the
  // false return makes the cycle end with exit code 1.
  if (!pack || !pack->texture) {
    std::string path = getDataDir("gfx/") + kLoadingScreenPage;
    gAppLog << "FATAL ERROR: cannot load the picture page " << path;
    gAppLog.commitLine();
    std::string text = "The game's pictures could not be loaded:\n" + path +
                       "\nis missing or damaged. Please install the game again.";
    startUpHooks().showError("Cannot load graphics", text.c_str());
    return false;
  }
  gAppLog.log("Loading logo...");
  AtlasImage* logo = assets->getAtlasImage("pack.png", "logoWhite");
  SDL_Rect src{logo->x, logo->y, logo->w, logo->h};
  // Centres the logo. For example, a 1280x720 window and a 400x100 logo give a destination at
  // (440, 310).
  SDL_Rect dst{setup.windowW / 2 - logo->w / 2, setup.windowH / 2 - logo->h / 2, logo->w, logo->h};
  // Uses the logo's own texture when the atlas gives it one, else the whole page it sits on.
  SDL_Texture* logoTexture = logo->texture ? logo->texture : pack->texture;
  SDL_RenderCopy(setup.renderer, logoTexture, &src, &dst);
  // The first frame shows the logo alone. The second frame adds the "loading..." text, centred 30
  // pixels below the logo, and stays logo-only when the font cannot be loaded.
  SDL_RenderPresent(setup.renderer);
  SDL_RenderClear(setup.renderer);
  gAppLog.log("Loading font for splash screen...");
  if (Font* font = assets->loadFont("loading", "main.ttf", 16, 0)) {
    Camera camera(setup.renderer, setup.windowW, setup.windowH);
    CachedText text(&camera, font, SDL_Color{255, 255, 255, 255}, translate("loading..."));
    text.draw(setup.windowW / 2 - text.width / 2, dst.y + dst.h + 30);
  }
  SDL_RenderCopy(setup.renderer, logoTexture, &src, &dst);
  SDL_RenderPresent(setup.renderer);
  return true;
}
