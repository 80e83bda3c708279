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
#include "core/gfx/UiPalette.h"
#include "platform/Files.h"

#include <string>
#include <vector>

namespace {

// The apply and cancel captions start with a left-pointing triangle. yesNo gives the translated
// value for a boolean setting.
std::string applyText() { return "\u25C4 " + translate("apply"); }
std::string cancelText() { return "\u25C4 " + translate("cancel"); }
std::string yesNo(bool on) { return on ? translate("yes") : translate("no"); }

// The keyboard page: caption, translator's comment and the binding's settings key, one row a line.
struct KeyRow {
  const char* text;
  const char* comment;
  const char* speedSuffix;  // non-null: the caption is "Speed" (game speed) followed by this
  // Stored on the item and mapped to a slot of keys.keys when the keyboard page is built.
  const char* settingKey;
};
// The row order here is the row order on the keyboard page. Speed rows leave text and comment
// null, and addSettingsPages reads speedSuffix first so it never uses them. An empty comment makes
// translate get the text alone.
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
  // Appends the English name of each code whose <code>.txt file exists in folder. Both calls in
  // init fill one list, user folder first. The log line gets a dot for each code checked and the
  // code for each file found.
  gAppLog << heading;
  for (const auto& [code, english] : getLanguageNames()) {
    gAppLog << ".";
    if (fileExists(folder + code + ".txt")) {
      names.push_back(english);
      gAppLog << code;
    }
  }
  gAppLog << "Done";
  gAppLog.commitLine();
}

}  // namespace

// Prefers the asset manager's loader. Without one, the menu creates its own loader once and reuses
// it, so callers always get a non-null loader.
ModLoader* Menu::getModLoader() {
  if (assets && assets->modLoader) return assets->modLoader;
  if (!ownModLoader) ownModLoader = std::make_unique<ModLoader>();
  return ownModLoader.get();
}

// Each text is built only when missing, so a second call keeps the existing ones. Without assets
// both fonts are null. The credits wrap at 800 pixels, and the stats text starts empty.
void Menu::createFixedTexts() {
  TRACE("Menu::createFixedTexts");
  Font* small = assets ? assets->getFont("twentyone") : nullptr;
  Font* big = assets ? assets->getFont("main.ttf") : nullptr;
  if (!creditsText) {
    gAppLog.log("Creating Credits text section.");
    creditsText = std::make_unique<CachedText>(camera, small, SDL_Color{255, 255, 255, 255}, "");
    creditsText->shadowOffset = 2;
    creditsText->setTextWrapped(getCreditsText(), 800);
  }
  if (!statsText) {
    gAppLog.log("Creating Stats text section.");
    statsText = std::make_unique<CachedText>(camera, small, SDL_Color{255, 255, 255, 255}, "");
    statsText->shadowOffset = 2;
  }
  if (!loadingText) {
    gAppLog.log("Creating Loading text.");
    // The small-caps flag is global. It is forced on only while the loading text is built and then
    // restored, so other texts keep the current setting.
    bool was = gTranslator.smallCaps;
    gTranslator.smallCaps = true;
    loadingText = std::make_unique<CachedText>(camera, big, palette::kLightText, translate("loading..."));
    gTranslator.smallCaps = was;
  }
  if (!versionText) {
    gAppLog.log("Creating Version text.");
    versionText = std::make_unique<CachedText>(camera, small, palette::kLightText,
                                 "v" + std::to_string(VARNHOLLOW_VERSION_MAJOR) + "." +
                                     std::to_string(VARNHOLLOW_VERSION_MINOR) + "." +
                                     std::to_string(VARNHOLLOW_VERSION_PATCH));
  }
}

// The order of steps matters. Camera and assets come first because getModLoader and the page
// builders read assets. Languages are collected before the language page is built. Each group of
// settings is read into the menu just before the page that shows it, since those pages use the
// values as row text; for example, addSettingsPages shows autoPause, so it must follow the reads.
void Menu::init(Camera* c, AssetManager* a) {
  TRACE("Menu::init");
  camera = c;
  assets = a;

  std::vector<std::string> languages;
  collectLanguages(languages, getUserDir(), "Checking for user translation files.");
  collectLanguages(languages, getDataDir("lang/"), "Checking for system translation files");
  gAppLog.log("Translation files check complete.");

  createFixedTexts();

  gAppLog.log("Menu::loading settings and building menu items...");
  Storage* settings = getSettings();
  gAppLog.log("Menu::load keyboard settings...");
  keys.load(settings);

  // Play is added before addMainPage runs, so it comes ahead of the other main-page items.
  addMenu(MENU_PAGE_MAIN, MENU_PAGE_PLAY, translate("Play", "start to play the game"), "");
  gAppLog.log("Menu::update save slots...START");
  updateSaveSlots();
  gAppLog.log("Menu::update save slots...DONE");

  addModdingPages(*this, *getModLoader());
  // The workshop shares the loader that the mod pages were built with.
  workshop.modLoader = getModLoader();

  addMainPage();

  gAppLog.log("Menu::setting up graphics and sfx settings...");
  // Defaults apply when a key is missing: full volumes, 32 channels, 48000 Hz, a 2048 buffer and
  // auto pause on.
  musicVolume = settings->getInt("musicVolume2", 100);
  sfxVolume = settings->getInt("sfxVolume2", 100);
  audioChannels = settings->getInt("audioChannels", 32);
  audioFreq = settings->getInt("audioFreq", 48000);
  audioBuffer = settings->getInt("audioBuffer", 2048);
  autoPause = settings->getBool("autoPause", true);

  addSettingsPages();

  gAppLog.log("Menu: adding list of languages.");
  // English comes first because chooseLanguage treats row 0 as English. The found languages
  // follow, then the translate link and the back item.
  addMenu(MENU_PAGE_LANGUAGE, MENU_ACTION_CHOOSE_LANGUAGE, "English", "");
  for (const std::string& name : languages) addMenu(MENU_PAGE_LANGUAGE, MENU_ACTION_CHOOSE_LANGUAGE, name, "");
  addMenu(MENU_PAGE_LANGUAGE, MENU_ITEM_TRANSLATE, translate("Translate into your language"), "");
  addMenu(MENU_PAGE_LANGUAGE, MENU_PAGE_SETTINGS, backText(), "")->back = true;

  // These are read before addGraphicsPages, which shows showFPS and fontScale as row values. The
  // defaults are 0 and 100.
  antiAliasing = settings->getBool("aa", true);
  vsync = settings->getBool("vsync", true);
  pixelPerfect = settings->getBool("pixelPerfect", true);
  showFPS = settings->getInt("showFPS2", 0);
  fontScale = settings->getInt("fontScale", 100);
  showTimer = settings->getBool("showTimer", false);

  addGraphicsPages();

  // The window defaults to 1024 x 768 with a border. Fullscreen comes from "fullscreenModified",
  // the key the window apply writes.
  windowW = settings->getInt("windowW", 1024);
  windowH = settings->getInt("windowH", 768);
  windowBorder = settings->getBool("windowBorder", true);
  fullscreen = settings->getBool("fullscreenModified", false);

  addResolutionPage();
  gAppLog.log("Menu created.");
}

// Adds items to several pages in one pass. Each page keeps its own call order, so the main page
// gets Achievements, Settings, Credits, the optional store link and Quit, in that order. Back
// items are flagged so that selecting them slides the page the other way.
void Menu::addMainPage() {
  TRACE("Menu::addMainPage");
  addMenu(MENU_PAGE_ACHIEVEMENTS, MENU_PAGE_MAIN, backText(), "")->back = true;
  addMenu(MENU_PAGE_MAIN, MENU_PAGE_ACHIEVEMENTS, translate("Achievements"), "");
  addMenu(MENU_PAGE_ACHIEVEMENTS, MENU_ACTION_STORE_ACHIEVEMENTS, translate("Transfer achievements to Steam", "if game is played in offline mode"), "");
  addMenu(MENU_PAGE_MAIN, MENU_PAGE_SETTINGS, translate("Settings"), "");
  addMenu(MENU_PAGE_MAIN, MENU_PAGE_CREDITS, translate("Credits", "List of people who made the game"), "");
  gAppLog.log("Menu::check NA achievement");
  AchievementManager* achievements = assets ? assets->achievementManager : nullptr;
  // The store link appears only when the achievement manager exists and reports "NA".
  if (achievements && achievements->hasAchievement("NA"))
    addMenu(MENU_PAGE_MAIN, MENU_ITEM_STORE_PAGE, translate("Game on Steam (news, reviews...)"), "");
  addMenu(MENU_PAGE_CREDITS, MENU_PAGE_MAIN, backText(), "")->back = true;
  addMenu(MENU_PAGE_MAIN, MENU_ITEM_QUIT, translate("Quit", "exit the game"), "")->back = true;
}

// Settings rows are mixed in with the sub-page rows, but each page keeps its own order, so the
// settings page reads Graphics, Sound, Mouse, Gameplay, Keyboard, Language, back.
void Menu::addSettingsPages() {
  TRACE("Menu::addSettingsPages");
  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_GRAPHICS, translate("Graphics"), "");
  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_SOUND, translate("Sound"), "");
  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_MOUSE, translate("Mouse"), "");
  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_GAMEPLAY, translate("Gameplay", "Settings related to the way the game is played. You can use the word: Game"), "");

  addMenu(MENU_PAGE_GAMEPLAY, MENU_ITEM_AUTO_PAUSE, translate("Auto pause on focus lost"), yesNo(autoPause));
  addMenu(MENU_PAGE_GAMEPLAY, MENU_ITEM_PHONE_TYPING_DELAY, translate("Phone message typing"), getPhoneDelay());
  addMenu(MENU_PAGE_GAMEPLAY, MENU_ITEM_AUTOSAVE, translate("Autosave"), getAutosaveFrequency());
  addMenu(MENU_PAGE_GAMEPLAY, MENU_PAGE_SETTINGS, backText(), "");

  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_KEYBOARD, translate("Keyboard"), "");

  // With audio enabled, the sound page holds the volume rows and a link to the system page.
  // Without audio it holds only a test link and back.
  if (assets && assets->audioEnabled) {
    // setLeftRight wraps the value in arrows, so "100%" shows as "< 100% >", and keeps the width
    // on the item.
    addMenu(MENU_PAGE_SOUND, MENU_ITEM_MUSIC_VOLUME, translate("Music volume"), std::to_string(musicVolume) + "%")->setLeftRight(110);
    addMenu(MENU_PAGE_SOUND, MENU_ITEM_SFX_VOLUME, translate("Sound effects volume"), std::to_string(sfxVolume) + "%")->setLeftRight(110);
    addMenu(MENU_PAGE_SOUND, MENU_PAGE_AUDIO_SYSTEM, translate("Audio system settings"), "");
    addMenu(MENU_PAGE_SOUND, MENU_PAGE_SETTINGS, backText(), "");
    addMenu(MENU_PAGE_AUDIO_SYSTEM, MENU_ITEM_AUDIO_CHANNELS, translate("Audio channels"), std::to_string(audioChannels))->setLeftRight(140);
    addMenu(MENU_PAGE_AUDIO_SYSTEM, MENU_ITEM_AUDIO_FREQUENCY, translate("Audio frequency"), std::to_string(audioFreq))->setLeftRight(140);
    addMenu(MENU_PAGE_AUDIO_SYSTEM, MENU_ITEM_AUDIO_BUFFER, translate("Audio buffer size"), std::to_string(audioBuffer))->setLeftRight(140);
    addMenu(MENU_PAGE_AUDIO_SYSTEM, MENU_ACTION_APPLY_AUDIO, applyText(), "");
    addMenu(MENU_PAGE_AUDIO_SYSTEM, MENU_PAGE_SOUND, cancelText(), "")->back = true;
  } else {
    addMenu(MENU_PAGE_SOUND, MENU_PAGE_AUDIO_TEST, translate("Run audio test"), "");
    addMenu(MENU_PAGE_SOUND, MENU_PAGE_SETTINGS, backText(), "");
    addMenu(MENU_PAGE_AUDIO_TEST, MENU_PAGE_SOUND, backText(), "")->back = true;
  }

  // Without assets, the mouse rows show 30 and 60, the same values the reset item writes.
  int wheel = assets ? assets->wheelSpeed : 30;
  int edge = assets ? assets->edgeScroll : 60;
  addMenu(MENU_PAGE_MOUSE, MENU_ITEM_WHEEL_SPEED, translate("Mouse wheel speed"), std::to_string(wheel))->setLeftRight(110);
  addMenu(MENU_PAGE_MOUSE, MENU_ITEM_EDGE_SCROLL, translate("Auto-scroll on screen edge", "automatic scroll when screen edge is reached"),
          std::to_string(edge))
      ->setLeftRight(110);
  addMenu(MENU_PAGE_MOUSE, MENU_ITEM_MOUSE_DEFAULTS, translate("Reset to defaults"), "");
  addMenu(MENU_PAGE_MOUSE, MENU_PAGE_SETTINGS, backText(), "");

  // Speed rows read "Speed" plus the suffix, so " x60" gives "Speed x60". A key with no slot shows
  // the name for key code 0. Each row keeps its settingKey.
  for (const KeyRow& row : kKeyRows) {
    std::string caption = row.speedSuffix ? translate("Speed", "game speed") + row.speedSuffix
                                          : (row.comment[0] ? translate(row.text, row.comment) : translate(row.text));
    int slot = slotOfSettingKey(row.settingKey);
    MenuItem* item = addMenu(MENU_PAGE_KEYBOARD, MENU_ITEM_KEY_BINDING, caption, gKeyNameTable.getName(slot >= 0 ? keys.keys[slot] : 0));
    item->settingKey = row.settingKey;
  }
  addMenu(MENU_PAGE_KEYBOARD, MENU_PAGE_SETTINGS, backText(), "")->back = true;

  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_LANGUAGE, translate("Language", "menu option"), "");
  addMenu(MENU_PAGE_SETTINGS, MENU_PAGE_MAIN, backText(), "")->back = true;
}

// Reads showFPS and fontScale, so it must run after init loads them. Without assets the cursor
// size shown is 1. The text size page has its own apply row, and its cancel row returns to the
// graphics page.
void Menu::addGraphicsPages() {
  TRACE("Menu::addGraphicsPages");
  int cursor = assets ? assets->cursorSize : 1;
  addMenu(MENU_PAGE_GRAPHICS, MENU_ITEM_BORDERLESS_FULLSCREEN, translate("Fullscreen borderless window"), translate("(recommended)"));
  addMenu(MENU_PAGE_GRAPHICS, MENU_PAGE_RESOLUTION, translate("Custom resolution..."), "");
  addMenu(MENU_PAGE_GRAPHICS, MENU_PAGE_TEXT_SIZE, translate("Text size..."), "");
  addMenu(MENU_PAGE_GRAPHICS, MENU_ITEM_WARNING_TEXT_COLOR, translate("Employee warning text", "followed by color of the warning text in settings"),
          assets ? assets->getWarningTextColorName() : "");
  addMenu(MENU_PAGE_GRAPHICS, MENU_ITEM_CURSOR_SIZE, translate("Mouse pointer", "mouse arrow shown on screen"), getCursorSizeName(cursor));
  addMenu(MENU_PAGE_GRAPHICS, MENU_ITEM_SHOW_FPS, translate("Show FPS"), getFPSsettingName(showFPS));
  addMenu(MENU_PAGE_GRAPHICS, MENU_PAGE_SETTINGS, backText(), "")->back = true;

  addMenu(MENU_PAGE_TEXT_SIZE, MENU_ITEM_TEXT_SIZE, translate("Text size", "font size"), getFontSizeName(fontScale));
  addMenu(MENU_PAGE_TEXT_SIZE, MENU_ACTION_APPLY_TEXT_SIZE, applyText(), "");
  addMenu(MENU_PAGE_TEXT_SIZE, MENU_PAGE_GRAPHICS, cancelText(), "")->back = true;
}

// Shows the menu's window copies, so init must set them first. Selecting the width or height row
// starts typing in selectMenuItem.
void Menu::addResolutionPage() {
  TRACE("Menu::addResolutionPage");
  addMenu(MENU_PAGE_RESOLUTION, MENU_ITEM_FULLSCREEN, translate("Fullscreen"), yesNo(fullscreen));
  addMenu(MENU_PAGE_RESOLUTION, MENU_ITEM_WINDOW_WIDTH, translate("Width"), std::to_string(windowW))->setLeftRight(100);
  addMenu(MENU_PAGE_RESOLUTION, MENU_ITEM_WINDOW_HEIGHT, translate("Height"), std::to_string(windowH))->setLeftRight(100);
  addMenu(MENU_PAGE_RESOLUTION, MENU_ITEM_WINDOW_BORDER, translate("Window border"), windowBorder ? translate("visible") : translate("hidden"));
  addMenu(MENU_PAGE_RESOLUTION, MENU_ACTION_APPLY_WINDOW, applyText(), "");
  addMenu(MENU_PAGE_RESOLUTION, MENU_PAGE_GRAPHICS, cancelText(), "")->back = true;
}
