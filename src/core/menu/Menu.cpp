// The main-menu model: building and dropping pages, finding items, resetting, and the shared layout numbers.
#include "core/menu/Menu.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/mods/ModLoader.h"

namespace {

bool isSmallFontPage(int page) { return page == 3 || page == 6 || page == 7 || page == 18 || page == 80; }

}  // namespace

Menu::Menu() { TRACE("Menu::Menu"); }

Menu::~Menu() {
  TRACE("Menu::~Menu");
  closeAudioTest();
  for (auto& [page, items] : menus)
    for (MenuItem* item : items) delete item;
  menus.clear();
  delete loadingText;
  delete creditsText;
  delete statsText;
  delete versionText;
  delete audioTestText;
}

MenuItem* Menu::addMenu(int page, int id, const std::string& text, const std::string& value) {
  std::vector<MenuItem*>& items = menus[page];
  std::string plain = text;
  std::string shown = text;
  std::string shownValue = value;
  if (translator.languageCode.empty()) {
    shown = translator.toSmallCaps(text);
    shownValue = translator.toSmallCaps(value);
  }
  Font* font = assets ? assets->getFont(isSmallFontPage(page) ? "twentyone" : "main.ttf") : nullptr;
  MenuItem* item = new MenuItem(camera, font, SDL_Color{250, 250, 230, 255}, id, shown, shownValue);
  items.push_back(item);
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

std::vector<MenuItem*>& Menu::getCurrentMenu() { return menus[currentMenu]; }

MenuItem* Menu::getCurrentMenuItem() {
  std::vector<MenuItem*>& items = getCurrentMenu();
  if (currentItem < 0 || currentItem >= static_cast<int>(items.size())) return nullptr;
  return items[currentItem];
}

void Menu::dropPage(int page) {
  auto it = menus.find(page);
  if (it == menus.end()) return;
  for (MenuItem* item : it->second) delete item;
  menus.erase(it);
}

void Menu::reset() {
  TRACE("Menu::reset");
  typing = false;
  waitingForKey = false;
  currentMenu = 1;
  currentItem = 0;
  slideOffset = 0;
}

int Menu::getLineHeight() const {
  int base = isSmallFontPage(currentMenu) ? 30 : 40;
  int scale = assets ? assets->fontScale : 100;
  if (scale <= 120) return base;
  return scale * base / 120;
}

int Menu::getMenuTop() const {
  int h = camera ? camera->renderHeight : 0;
  switch (currentMenu) {
    case 80: return (h - 660) / 2;
    case 3: return 350;
    case 17:
    case 18:
    case 74: return 100;
    case 75: return h < 900 ? 30 : h / 2;
    default: return h / 2;
  }
}

int slotOfSettingKey(const std::string& settingKey) {
  for (int i = 0; i < KeyBindings::kSlots; ++i)
    if (keyBindingSlots[i].settingsKey && settingKey == keyBindingSlots[i].settingsKey) return i;
  return -1;
}

bool inMakerLogoCorner(const Camera* camera, int x, int y) {
  return x > camera->renderWidth - 170 && y > camera->renderHeight - 118;
}

std::string backText() { return "\u25C4 " + translate("back"); }

SDL_Rect getDirectionRect(const std::string& direction) {
  int x = 0;
  if (direction == "LEFT") x = 23;
  else if (direction == "DOWN") x = 46;
  else if (direction == "UP") x = 69;
  return SDL_Rect{x, 0, 23, 23};
}
