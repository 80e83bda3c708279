// The main menu's contents: the fixed texts, the settings copies and every page with its items, in building order.
#include "core/menu/Menu.h"

#include "core/CircularLog.h"
#include "core/KeyNames.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/AchievementManager.h"
#include "core/menu/MenuCredits.h"
#include "core/menu/Menu_mods.h"
#include "core/mods/ModLoader.h"
#include "platform/Files.h"

#include <string>
#include <vector>

namespace {

std::string applyText() { return "\u25C4 " + translate("apply"); }
std::string cancelText() { return "\u25C4 " + translate("cancel"); }
std::string yesNo(bool on) { return on ? translate("yes") : translate("no"); }

// The keyboard page: caption, translator's comment and the binding's settings key, one row a line.
struct KeyRow {
  const char* text;
  const char* comment;
  const char* speedSuffix;  // non-null: the caption is "Speed" (game speed) followed by this
  const char* settingKey;
};
const KeyRow kKeyRows[] = {
    {"Quick save", "", nullptr, "keySAVE"},
    {"Toggle heat map", "", nullptr, "keyHEAT"},
    {"Toggle dust map", "", nullptr, "keyDUST"},
    {"Toggle noise map", "", nullptr, "keyNOISE"},
    {nullptr, nullptr, " x0", "keySPEED0"},
    {nullptr, nullptr, " x1", "keySPEED1"},
    {nullptr, nullptr, " x60", "keySPEED2"},
    {nullptr, nullptr, " x3600", "keySPEED3"},
    {nullptr, nullptr, " x28800", "keySPEED4"},
    {"Relocate founder", "move main character to current facility", nullptr, "keyFOUNDER"},
};

// Languages with a translation file in one folder, in code order; one log line with the codes found.
void collectLanguages(std::vector<std::string>& names, const std::string& folder, const char* heading) {
  appLog << heading;
  for (const auto& [code, english] : getLanguageNames()) {
    appLog << ".";
    if (fileExists(folder + code + ".txt")) {
      names.push_back(english);
      appLog << code;
    }
  }
  appLog << "Done";
  appLog.commitLine();
}

}  // namespace

ModLoader* Menu::getModLoader() {
  if (assets && assets->modLoader) return assets->modLoader;
  if (!ownModLoader) ownModLoader = std::make_unique<ModLoader>();
  return ownModLoader.get();
}

void Menu::createFixedTexts() {
  TRACE("Menu::createFixedTexts");
  Font* small = assets ? assets->getFont("twentyone") : nullptr;
  Font* big = assets ? assets->getFont("main.ttf") : nullptr;
  if (!creditsText) {
    appLog.log("Creating Credits text section.");
    creditsText = new CachedText(camera, small, SDL_Color{255, 255, 255, 255}, "");
    creditsText->shadowOffset = 2;
    creditsText->setTextWrapped(getCreditsText(), 800);
  }
  if (!statsText) {
    appLog.log("Creating Stats text section.");
    statsText = new CachedText(camera, small, SDL_Color{255, 255, 255, 255}, "");
    statsText->shadowOffset = 2;
  }
  if (!loadingText) {
    appLog.log("Creating Loading text.");
    bool was = translator.smallCaps;
    translator.smallCaps = true;
    loadingText = new CachedText(camera, big, SDL_Color{250, 250, 230, 255}, translate("loading..."));
    translator.smallCaps = was;
  }
  if (!versionText) {
    appLog.log("Creating Version text.");
    versionText = new CachedText(camera, small, SDL_Color{250, 250, 230, 255},
                                 "v" + std::to_string(VARNHOLLOW_VERSION_MAJOR) + "." +
                                     std::to_string(VARNHOLLOW_VERSION_MINOR) + "." +
                                     std::to_string(VARNHOLLOW_VERSION_PATCH));
  }
}

void Menu::init(Camera* c, AssetManager* a) {
  TRACE("Menu::init");
  camera = c;
  assets = a;

  std::vector<std::string> languages;
  collectLanguages(languages, getUserDir(), "Checking for user translation files.");
  collectLanguages(languages, getDataDir("lang/"), "Checking for system translation files");
  appLog.log("Translation files check complete.");

  createFixedTexts();

  appLog.log("Menu::loading settings and building menu items...");
  Storage* settings = getSettings();
  appLog.log("Menu::load keyboard settings...");
  keys.load(settings);

  addMenu(1, 6, translate("Play", "start to play the game"), "");
  appLog.log("Menu::update save slots...START");
  updateSaveSlots();
  appLog.log("Menu::update save slots...DONE");

  addModdingPages(*this, *getModLoader());
  workshop.modLoader = getModLoader();

  addMainPage();

  appLog.log("Menu::setting up graphics and sfx settings...");
  musicVolume = settings->getInt("musicVolume2", 100);
  sfxVolume = settings->getInt("sfxVolume2", 100);
  audioChannels = settings->getInt("audioChannels", 32);
  audioFreq = settings->getInt("audioFreq", 48000);
  audioBuffer = settings->getInt("audioBuffer", 2048);
  autoPause = settings->getBool("autoPause", true);

  addSettingsPages();

  appLog.log("Menu: adding list of languages.");
  addMenu(80, 81, "English", "");
  for (const std::string& name : languages) addMenu(80, 81, name, "");
  addMenu(80, 83, translate("Translate into your language"), "");
  addMenu(80, 2, backText(), "")->back = true;

  antiAliasing = settings->getBool("aa", true);
  vsync = settings->getBool("vsync", true);
  pixelPerfect = settings->getBool("pixelPerfect", true);
  showFPS = settings->getInt("showFPS2", 0);
  fontScale = settings->getInt("fontScale", 100);
  showTimer = settings->getBool("showTimer", false);

  addGraphicsPages();

  windowW = settings->getInt("windowW", 1024);
  windowH = settings->getInt("windowH", 768);
  windowBorder = settings->getBool("windowBorder", true);
  fullscreen = settings->getBool("fullscreenModified", false);

  addResolutionPage();
  appLog.log("Menu created.");
}

void Menu::addMainPage() {
  TRACE("Menu::addMainPage");
  addMenu(74, 1, backText(), "")->back = true;
  addMenu(1, 74, translate("Achievements"), "");
  addMenu(74, 68, translate("Transfer achievements to Steam", "if game is played in offline mode"), "");
  addMenu(1, 2, translate("Settings"), "");
  addMenu(1, 75, translate("Credits", "List of people who made the game"), "");
  appLog.log("Menu::check NA achievement");
  AchievementManager* achievements = assets ? assets->achievementManager : nullptr;
  if (achievements && achievements->hasAchievement("NA"))
    addMenu(1, 13, translate("Game on Steam (news, reviews...)"), "");
  addMenu(75, 1, backText(), "")->back = true;
  addMenu(1, 4, translate("Quit", "exit the game"), "")->back = true;
}

void Menu::addSettingsPages() {
  TRACE("Menu::addSettingsPages");
  addMenu(2, 31, translate("Graphics"), "");
  addMenu(2, 32, translate("Sound"), "");
  addMenu(2, 44, translate("Mouse"), "");
  addMenu(2, 48, translate("Gameplay", "Settings related to the way the game is played. You can use the word: Game"), "");

  addMenu(48, 50, translate("Auto pause on focus lost"), yesNo(autoPause));
  addMenu(48, 49, translate("Phone message typing"), getPhoneDelay());
  addMenu(48, 51, translate("Autosave"), getAutosaveFrequency());
  addMenu(48, 2, backText(), "");

  addMenu(2, 3, translate("Keyboard"), "");

  if (assets && assets->audioEnabled) {
    addMenu(32, 33, translate("Music volume"), std::to_string(musicVolume) + "%")->setLeftRight(110);
    addMenu(32, 42, translate("Sound effects volume"), std::to_string(sfxVolume) + "%")->setLeftRight(110);
    addMenu(32, 38, translate("Audio system settings"), "");
    addMenu(32, 2, backText(), "");
    addMenu(38, 35, translate("Audio channels"), std::to_string(audioChannels))->setLeftRight(140);
    addMenu(38, 36, translate("Audio frequency"), std::to_string(audioFreq))->setLeftRight(140);
    addMenu(38, 37, translate("Audio buffer size"), std::to_string(audioBuffer))->setLeftRight(140);
    addMenu(38, 43, applyText(), "");
    addMenu(38, 32, cancelText(), "")->back = true;
  } else {
    addMenu(32, 34, translate("Run audio test"), "");
    addMenu(32, 2, backText(), "");
    addMenu(34, 32, backText(), "")->back = true;
  }

  int wheel = assets ? assets->wheelSpeed : 30;
  int edge = assets ? assets->edgeScroll : 60;
  addMenu(44, 45, translate("Mouse wheel speed"), std::to_string(wheel))->setLeftRight(110);
  addMenu(44, 46, translate("Auto-scroll on screen edge", "automatic scroll when screen edge is reached"),
          std::to_string(edge))
      ->setLeftRight(110);
  addMenu(44, 47, translate("Reset to defaults"), "");
  addMenu(44, 2, backText(), "");

  for (const KeyRow& row : kKeyRows) {
    std::string caption = row.speedSuffix ? translate("Speed", "game speed") + row.speedSuffix
                                          : (row.comment[0] ? translate(row.text, row.comment) : translate(row.text));
    int slot = slotOfSettingKey(row.settingKey);
    MenuItem* item = addMenu(3, 40, caption, keyNameTable.getName(slot >= 0 ? keys.keys[slot] : 0));
    item->settingKey = row.settingKey;
  }
  addMenu(3, 2, backText(), "")->back = true;

  addMenu(2, 80, translate("Language", "menu option"), "");
  addMenu(2, 1, backText(), "")->back = true;
}

void Menu::addGraphicsPages() {
  TRACE("Menu::addGraphicsPages");
  int cursor = assets ? assets->cursorSize : 1;
  addMenu(31, 52, translate("Fullscreen borderless window"), translate("(recommended)"));
  addMenu(31, 56, translate("Custom resolution..."), "");
  addMenu(31, 27, translate("Text size..."), "");
  addMenu(31, 30, translate("Employee warning text", "followed by color of the warning text in settings"),
          assets ? assets->getWarningTextColorName() : "");
  addMenu(31, 22, translate("Mouse pointer", "mouse arrow shown on screen"), getCursorSizeName(cursor));
  addMenu(31, 54, translate("Show FPS"), getFPSsettingName(showFPS));
  addMenu(31, 2, backText(), "")->back = true;

  addMenu(27, 28, translate("Text size", "font size"), getFontSizeName(fontScale));
  addMenu(27, 29, applyText(), "");
  addMenu(27, 31, cancelText(), "")->back = true;
}

void Menu::addResolutionPage() {
  TRACE("Menu::addResolutionPage");
  addMenu(56, 66, translate("Fullscreen"), yesNo(fullscreen));
  addMenu(56, 57, translate("Width"), std::to_string(windowW))->setLeftRight(100);
  addMenu(56, 58, translate("Height"), std::to_string(windowH))->setLeftRight(100);
  addMenu(56, 60, translate("Window border"), windowBorder ? translate("visible") : translate("hidden"));
  addMenu(56, 59, applyText(), "");
  addMenu(56, 31, cancelText(), "")->back = true;
}
