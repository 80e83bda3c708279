// The main menu's ids by name: its pages, its items and the action codes the frame loop acts on.
#pragma once

// An item whose id is a page's id opens that page; the numbers are stored in settings and tests rely
// on them, so they stay as they are.
enum MenuPage : int {
  MENU_PAGE_MAIN = 1,
  MENU_PAGE_SETTINGS = 2,
  MENU_PAGE_KEYBOARD = 3,
  MENU_PAGE_PLAY = 6,  // the save slots; "Play" with no save anywhere starts a new game at once
  MENU_PAGE_DELETE_SAVES = 7,
  MENU_PAGE_MODDING = 16,
  MENU_PAGE_MODS_FOLDER = 17,
  MENU_PAGE_MOD_UPLOAD = 18,
  MENU_PAGE_TEXT_SIZE = 27,
  MENU_PAGE_GRAPHICS = 31,
  MENU_PAGE_SOUND = 32,
  MENU_PAGE_AUDIO_TEST = 34,
  MENU_PAGE_AUDIO_SYSTEM = 38,
  MENU_PAGE_MOUSE = 44,
  MENU_PAGE_GAMEPLAY = 48,
  MENU_PAGE_RESOLUTION = 56,
  MENU_PAGE_ACHIEVEMENTS = 74,
  MENU_PAGE_CREDITS = 75,
  MENU_PAGE_LANGUAGE = 80,
};

// Items that act or change a value where they stand.
enum MenuItemId : int {
  MENU_ITEM_QUIT = 4,
  MENU_ITEM_STORE_PAGE = 13,
  MENU_ITEM_CURSOR_SIZE = 22,
  MENU_ITEM_TEXT_SIZE = 28,
  MENU_ITEM_WARNING_TEXT_COLOR = 30,
  MENU_ITEM_MUSIC_VOLUME = 33,
  MENU_ITEM_AUDIO_CHANNELS = 35,
  MENU_ITEM_AUDIO_FREQUENCY = 36,
  MENU_ITEM_AUDIO_BUFFER = 37,
  MENU_ITEM_KEY_BINDING = 40,
  MENU_ITEM_SFX_VOLUME = 42,
  MENU_ITEM_WHEEL_SPEED = 45,
  MENU_ITEM_EDGE_SCROLL = 46,
  MENU_ITEM_MOUSE_DEFAULTS = 47,
  MENU_ITEM_PHONE_TYPING_DELAY = 49,
  MENU_ITEM_AUTO_PAUSE = 50,
  MENU_ITEM_AUTOSAVE = 51,
  MENU_ITEM_BORDERLESS_FULLSCREEN = 52,
  MENU_ITEM_SHOW_FPS = 54,
  MENU_ITEM_WINDOW_WIDTH = 57,
  MENU_ITEM_WINDOW_HEIGHT = 58,
  MENU_ITEM_WINDOW_BORDER = 60,
  MENU_ITEM_FULLSCREEN = 66,
  MENU_ITEM_TRANSLATE = 83,
};

// Action codes (ids no page uses): the menu performs the mod pages' actions itself; an item with any
// other of these leaves its code in the menu's currentMenu for the frame loop.
enum MenuAction : int {
  MENU_ACTION_DEMO_ROOM = 5,
  MENU_ACTION_NEW_GAME = 8,
  MENU_ACTION_LOAD_SLOT = 9,
  MENU_ACTION_DELETE_SLOT = 10,
  MENU_ACTION_LOAD_AUTOSAVE = 11,
  MENU_ACTION_DELETE_AUTOSAVE = 12,
  MENU_ACTION_BROWSE_WORKSHOP = 19,
  MENU_ACTION_UPLOAD_MOD = 20,
  MENU_ACTION_WORKSHOP_TERMS = 21,
  MENU_ACTION_APPLY_TEXT_SIZE = 29,
  MENU_ACTION_APPLY_AUDIO = 43,
  MENU_ACTION_APPLY_WINDOW = 59,
  MENU_ACTION_APPLY_GRAPHICS = 64,
  MENU_ACTION_STORE_ACHIEVEMENTS = 68,
  MENU_ACTION_CHOOSE_LANGUAGE = 81,
};

// The codes that end the program's configuration cycle for a new one (new settings, window and assets).
inline bool isRestartAction(int action) {
  return action == MENU_ACTION_APPLY_TEXT_SIZE || action == MENU_ACTION_APPLY_AUDIO || action == MENU_ACTION_APPLY_WINDOW ||
         action == MENU_ACTION_APPLY_GRAPHICS || action == MENU_ACTION_CHOOSE_LANGUAGE;
}
