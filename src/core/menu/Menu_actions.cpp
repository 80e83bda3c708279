// The main menu's actions: opening pages, changing and saving settings, starting typing or binding, and hand-overs.
#include "core/menu/Menu.h"

#include "core/CircularLog.h"
#include "core/Settings.h"
#include "core/Storage.h"
#include "core/TextInputSwitch.h"
#include "core/Trace.h"
#include "core/WebAddresses.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/menu/Menu_mods.h"
#include "core/mods/ModLoader.h"
#include "platform/Opener.h"

namespace {

void saveInt(const char* key, int value) {
  Storage* settings = getSettings();
  settings->setInt(key, value);
  saveSettings(settings);
}

}  // namespace

// Writes one integer setting and saves the whole store at once, so each cycling item below keeps
// its new value after every click, with no separate apply step.
bool Menu::selectMenuItem(bool byMouse) {
  TRACE("Menu::selectMenuItem");
  // Returns true to keep the menu running and false to hand control back to the caller. False
  // comes from quit, the store page, the translate link and the apply actions, and each apply
  // action first sets currentMenu to its own id so the caller can tell which one was chosen.
  MenuItem* item = getCurrentMenuItem();
  // No current item, for example on an empty or unknown page, counts as handled, and the menu
  // keeps running.
  if (!item) return true;
  int id = item->id;
  // The folder opens before the page check below, so this item can both open the folder and switch
  // to its page when that page has items.
  if (id == MENU_PAGE_MODS_FOLDER) openModsFolder(*this);
  playMenuSound("pop41.wav");

  // An item id that is also the id of a non-empty page works as a link, and this check runs before
  // every action below. Back items slide in from the left (-500) and others from the right (500);
  // draw moves the offset back toward zero.
  auto page = menus.find(id);
  if (page != menus.end() && !page->second.empty()) {
    slideOffset = item->back ? -500 : 500;
    currentMenu = id;
    currentItem = 0;
    return true;
  }

  bool handled = false;
  // Mod actions get the next chance. Their result is used only when handled says the id was
  // theirs.
  bool result = runModMenuAction(*this, workshop, *getModLoader(), id, handled);
  if (handled) return result;

  Storage* settings = getSettings();
  switch (id) {
    case MENU_ITEM_QUIT: return false;
    case MENU_ITEM_STORE_PAGE: openSteamStorePage(); return false;
    case MENU_ITEM_CURSOR_SIZE: {
      if (!assets) return true;
      // Cycles 0, 1, 2, then back to 0. Size 0 shows the system cursor and size 1 hides it; size 2
      // leaves the cursor as it was.
      assets->cursorSize = (assets->cursorSize + 1) % 3;
      item->valueText.setText(getCursorSizeName(assets->cursorSize));
      saveInt("cursorSize", assets->cursorSize);
      if (assets->cursorSize == 0) SDL_ShowCursor(1);
      else if (assets->cursorSize == 1) SDL_ShowCursor(0);
      return true;
    }
    case MENU_ITEM_TEXT_SIZE:
      // Steps by 10 and wraps past 120: 110, 120, then 130 becomes 90. The scale lives only in the
      // menu until the apply item saves it.
      fontScale += 10;
      if (fontScale > 120) fontScale = 90;
      item->valueText.setText(getFontSizeName(fontScale));
      return true;
    case MENU_ACTION_APPLY_TEXT_SIZE:
      currentMenu = MENU_ACTION_APPLY_TEXT_SIZE;
      saveInt("fontScale", fontScale);
      return false;
    case MENU_ITEM_WARNING_TEXT_COLOR:
      if (!assets) return true;
      assets->warningTextColor = (assets->warningTextColor + 1) % 4;
      item->valueText.setText(assets->getWarningTextColorName());
      saveInt("warningTextColor", assets->warningTextColor);
      return true;
    case MENU_ITEM_MUSIC_VOLUME:
    case MENU_ITEM_SFX_VOLUME:
      // Selecting a volume row does not change the volume; it only shows a hint that matches the
      // input used.
      item->setValue(byMouse ? translate("Mouse wheel", "Mouse wheel can be used to change music and sfx volume")
                             : translate("Move left/right", "Move to the left or right to change the audio volume"));
      return true;
    case MENU_ITEM_KEY_BINDING:
      // Only the flag and the prompt change here; the binding itself is not touched in this
      // method.
      waitingForKey = true;
      item->valueText.setText(translate("press a key"));
      return true;
    case MENU_ACTION_APPLY_AUDIO:
      currentMenu = MENU_ACTION_APPLY_AUDIO;
      // The three audio values are the menu's edited copies. Only apply writes them to the store,
      // with one save after all three.
      settings->setInt("audioChannels", audioChannels);
      settings->setInt("audioFreq", audioFreq);
      settings->setInt("audioBuffer", audioBuffer);
      saveSettings(settings);
      return false;
    case MENU_ITEM_WHEEL_SPEED:
    case MENU_ITEM_EDGE_SCROLL:
    case MENU_ITEM_WINDOW_WIDTH:
    case MENU_ITEM_WINDOW_HEIGHT:
      // By mouse, only a hint is shown. By keyboard, typing starts: typingTarget points at this
      // row's value text (draw outlines it), the hint replaces the value, typedText starts empty
      // and text input is switched on.
      if (byMouse) {
        item->setValue(translate("Use the mouse wheel", "Mouse wheel can be used to change music and sfx volume"));
      } else {
        typing = true;
        typingTarget = &item->valueText;
        item->setValue(translate("Type on keyboard"));
        typedText.clear();
        setTextInput(true);
      }
      return true;
    case MENU_ITEM_MOUSE_DEFAULTS:
      if (!assets) return true;
      // Resets the two values in assets, the two mouse-page rows and the store. A row that
      // getMenuItem cannot find is skipped.
      assets->edgeScroll = 60;
      assets->wheelSpeed = 30;
      if (MenuItem* edge = getMenuItem(MENU_PAGE_MOUSE, MENU_ITEM_EDGE_SCROLL)) edge->valueText.setText("< 60 >");
      if (MenuItem* wheel = getMenuItem(MENU_PAGE_MOUSE, MENU_ITEM_WHEEL_SPEED)) wheel->valueText.setText("< 30 >");
      settings->setInt("wheelSpeed", 30);
      settings->setInt("edgeScroll", 60);
      saveSettings(settings);
      return true;
    case MENU_ITEM_PHONE_TYPING_DELAY:
      if (!assets) return true;
      // Toggles between two delays: any value above 1.0 becomes 0.1, and anything else becomes
      // 2.0.
      assets->phoneMessageTypingDelay = assets->phoneMessageTypingDelay > 1.0f ? 0.1f : 2.0f;
      item->setValue(getPhoneDelay());
      settings->setFloat("phoneMessageTypingDelay", assets->phoneMessageTypingDelay);
      saveSettings(settings);
      return true;
    case MENU_ITEM_AUTO_PAUSE:
      autoPause = !autoPause;
      item->setValue(autoPause ? translate("yes") : translate("no"));
      settings->setBool("autoPause", autoPause);
      saveSettings(settings);
      return true;
    case MENU_ITEM_AUTOSAVE:
      if (!assets) return true;
      // Cycles through four frequencies, 0 to 3.
      assets->autosaveFrequency = (assets->autosaveFrequency + 1) % 4;
      item->setValue(getAutosaveFrequency());
      saveInt("autosaveFrequency", assets->autosaveFrequency);
      return true;
    case MENU_ITEM_BORDERLESS_FULLSCREEN:
      // Borderless fullscreen is saved at once and asks for confirmation, then leaves through the
      // same action code as the window apply.
      settings->setBool("needConfirmGfxChange", true);
      settings->setBool("fullscreenAutodetect", false);
      settings->setBool("fullscreen", true);
      saveSettings(settings);
      currentMenu = MENU_ACTION_APPLY_WINDOW;
      return false;
    case MENU_ITEM_SHOW_FPS:
      // Cycles 0, 1, 2 and saves under "showFPS2", the key that init reads.
      showFPS = (showFPS + 1) % 3;
      item->valueText.setText(getFPSsettingName(showFPS));
      saveInt("showFPS2", showFPS);
      return true;
    case MENU_ACTION_APPLY_WINDOW:
      currentMenu = MENU_ACTION_APPLY_WINDOW;
      // Writes the windowed settings. The fullscreen toggle goes under "fullscreenModified", which
      // init reads back, and confirmation is requested only when that toggle is on.
      settings->setBool("fullscreenAutodetect", false);
      settings->setBool("fullscreen", false);
      settings->setBool("windowBorder", windowBorder);
      settings->setBool("fullscreenModified", fullscreen);
      if (fullscreen) settings->setBool("needConfirmGfxChange", true);
      settings->setInt("windowW", windowW);
      settings->setInt("windowH", windowH);
      saveSettings(settings);
      return false;
    case MENU_ITEM_WINDOW_BORDER:
      // The border and fullscreen toggles change only the menu's copies; the window apply saves
      // them.
      windowBorder = !windowBorder;
      item->setValue(windowBorder ? translate("visible") : translate("hidden"));
      return true;
    case MENU_ITEM_FULLSCREEN:
      fullscreen = !fullscreen;
      item->setValue(fullscreen ? translate("yes") : translate("no"));
      return true;
    case MENU_PAGE_PLAY:
      // No saved game anywhere: "Play" starts a new game in slot 1 at once.
      currentItem = 0;
      // This case is reached only when the play page has no items, because a non-empty page would
      // already have been opened above.
      currentMenu = MENU_ACTION_NEW_GAME;
      return true;
    case MENU_ACTION_NEW_GAME:
    case MENU_ACTION_LOAD_SLOT:
    case MENU_ACTION_DELETE_SLOT:
    case MENU_ACTION_LOAD_AUTOSAVE:
    case MENU_ACTION_DELETE_AUTOSAVE:
    // These actions reach the caller through currentMenu while the menu keeps running.
    case MENU_ACTION_STORE_ACHIEVEMENTS: currentMenu = id; return true;
    case MENU_ACTION_CHOOSE_LANGUAGE: chooseLanguage(); return true;
    // Opens the translation page on the maker's site and hands control back.
    case MENU_ITEM_TRANSLATE: openFolder(makerSiteHost() + "/qelt/translate"); return false;
    default: return true;
  }
}

// Row 0 of the language page is the "English" item that init adds first, so it saves an empty
// code. Other rows map their plain text to a code. An unknown name is logged and changes nothing;
// on success the code is saved and currentMenu carries the action id.
void Menu::chooseLanguage() {
  TRACE("Menu::chooseLanguage");
  MenuItem* item = getCurrentMenuItem();
  if (!item) return;
  Storage* settings = getSettings();
  std::string code;
  if (currentItem != 0) {
    code = getLanguageName(item->plainText);
    if (code.empty()) {
      gAppLog << "ERROR: cannot find language code for " << item->plainText;
      gAppLog.commitLine();
      return;
    }
  }
  settings->setString("lang", code);
  saveSettings(settings);
  currentMenu = MENU_ACTION_CHOOSE_LANGUAGE;
}
