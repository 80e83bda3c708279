// The main-menu model: building and dropping pages, finding items, resetting, and the shared layout numbers.
#include "core/menu/Menu.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/mods/ModLoader.h"
#include "core/gfx/UiPalette.h"

namespace {

// These pages use the smaller twentyone font and a 30-pixel row base instead of 40.
bool isSmallFontPage(int page) { return page == MENU_PAGE_KEYBOARD || page == MENU_PAGE_PLAY || page == MENU_PAGE_DELETE_SAVES ||
         page == MENU_PAGE_MOD_UPLOAD || page == MENU_PAGE_LANGUAGE; }

}  // namespace

Menu::Menu() { TRACE("Menu::Menu"); }

Menu::~Menu() {
  TRACE("Menu::~Menu");
  // The audio test's device is closed before the items go, in case the menu is destroyed while the
  // test is still open.
  closeAudioTest();
  menus.clear();
}

MenuItem* Menu::addMenu(int page, int id, const std::string& text, const std::string& value) {
  MenuItems& items = menus[page];
  std::string plain = text;
  std::string shown = text;
  std::string shownValue = value;
  // With no language code set, the shown text and value are converted to small caps while
  // plainText keeps the text as given.
  if (gTranslator.languageCode.empty()) {
    shown = gTranslator.toSmallCaps(text);
    shownValue = gTranslator.toSmallCaps(value);
  }
  Font* font = assets ? assets->getFont(isSmallFontPage(page) ? "twentyone" : "main.ttf") : nullptr;
  // The page owns the new item; the returned pointer stays valid until the page is dropped or the
  // menu destroyed.
  MenuItem* item =
      items.push_back(std::make_unique<MenuItem>(camera, font, palette::kLightText, id, shown, shownValue));
  item->plainText = plain;
  return item;
}

MenuItem* Menu::getMenuItem(int page, int id) {
  auto it = menus.find(page);
  if (it == menus.end()) return nullptr;
  for (MenuItem* item : it->second)
    if (item->id == id) return item;
  return nullptr;
}

// operator[] adds an empty page when currentMenu names none, so callers always get a list.
MenuItems& Menu::getCurrentMenu() { return menus[currentMenu]; }

MenuItem* Menu::getCurrentMenuItem() {
  MenuItems& items = getCurrentMenu();
  if (currentItem < 0 || currentItem >= static_cast<int>(items.size())) return nullptr;
  return items[currentItem];
}

void Menu::dropPage(int page) {
  auto it = menus.find(page);
  if (it == menus.end()) return;
  // Erasing deletes the page's items, so pointers to them taken earlier no longer point at live
  // items.
  menus.erase(it);
}

void Menu::reset() {
  TRACE("Menu::reset");
  typing = false;
  waitingForKey = false;
  currentMenu = MENU_PAGE_MAIN;
  currentItem = 0;
  slideOffset = 0;
}

int Menu::getLineHeight() const {
  int base = isSmallFontPage(currentMenu) ? 30 : 40;
  int scale = assets ? assets->fontScale : 100;
  // Rows only grow above 120%: at 150% a 40 base gives 150 x 40 / 120 = 50; the division
  // truncates, so 130% on a 30 base gives 32.
  if (scale <= 120) return base;
  return scale * base / 120;
}

int Menu::getMenuTop() const {
  int h = camera ? camera->renderHeight : 0;
  switch (currentMenu) {
    // Centres a 660-pixel block: on a 1080-pixel render the list starts at 210.
    case MENU_PAGE_LANGUAGE: return (h - 660) / 2;
    case MENU_PAGE_KEYBOARD: return 350;
    case MENU_PAGE_MODS_FOLDER:
    case MENU_PAGE_MOD_UPLOAD:
    case MENU_PAGE_ACHIEVEMENTS: return 100;
    case MENU_PAGE_CREDITS: return h < 900 ? 30 : h / 2;
    default: return h / 2;
  }
}

int slotOfSettingKey(const std::string& settingKey) {
  // Slots without a settings key are skipped; the first slot with a matching key wins.
  for (int i = 0; i < KeyBindings::kSlots; ++i)
    if (keyBindingSlots[i].settingsKey && settingKey == keyBindingSlots[i].settingsKey) return i;
  return -1;
}

bool inMakerLogoCorner(const Camera* camera, int x, int y) {
  // The corner is the last 170 by 118 pixels of the render; camera must not be null.
  return x > camera->renderWidth - 170 && y > camera->renderHeight - 118;
}

std::string backText() { return "\u25C4 " + translate("back"); }

SDL_Rect getDirectionRect(const std::string& direction) {
  int x = 0;
  // Arrows sit in 23-pixel cells side by side; any name other than LEFT, DOWN or UP gets the first
  // cell.
  if (direction == "LEFT") x = 23;
  else if (direction == "DOWN") x = 46;
  else if (direction == "UP") x = 69;
  return SDL_Rect{x, 0, 23, 23};
}
