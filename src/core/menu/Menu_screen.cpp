// The main menu as a screen: drawing the current page and moving through it with keys, mouse and controllers.
#include "core/menu/Menu.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

#include <algorithm>

namespace {

// Item ids that are action codes rather than page numbers. selectMenuItem stores such an id in
// currentMenu as it is, with no slide and without resetting currentItem.
bool isActionCode(int id) {
  switch (id) {
    case MENU_ACTION_DEMO_ROOM:
    case MENU_ACTION_NEW_GAME:
    case MENU_ACTION_LOAD_SLOT:
    case MENU_ACTION_DELETE_SLOT:
    case MENU_ACTION_LOAD_AUTOSAVE:
    case MENU_ACTION_DELETE_AUTOSAVE:
    case MENU_ACTION_APPLY_TEXT_SIZE:
    case MENU_ACTION_APPLY_AUDIO:
    case MENU_ACTION_APPLY_WINDOW:
    case MENU_ACTION_APPLY_GRAPHICS:
    case MENU_ACTION_STORE_ACHIEVEMENTS:
    case MENU_ACTION_CHOOSE_LANGUAGE: return true;
    default: return false;
  }
}

// On page 1, an item with this id makes the key, mouse and controller handlers return false
// instead of calling selectMenuItem.
constexpr int kQuitItem = 4;

}  // namespace

// Gaining focus cancels any slide still in progress, so the page is drawn in place at once.
void Menu::setFocus(bool gains) {
  TRACE("Menu::setFocus");
  if (gains) slideOffset = 0;
}

unsigned Menu::draw(Camera* c, float) {
  TRACE("Menu::draw");
  if (!c) return 0;
  SDL_SetRenderDrawColor(c->renderer, 20, 30, 50, 255);
  SDL_RenderClear(c->renderer);
  unsigned calls = 0;
  // The slide moves 60 pixels toward zero on each draw and is clamped so it never overshoots. From
  // 500 it gives 440, 380, and so on down to 20, then 0 on the ninth draw.
  if (slideOffset > 0) slideOffset = std::max(0, slideOffset - 60);
  if (slideOffset < 0) slideOffset = std::min(0, slideOffset + 60);
  std::vector<MenuItem*>& items = getCurrentMenu();
  int lineHeight = getLineHeight();
  // The block of items is centred vertically on getMenuTop(). For example, 5 items with a line
  // height of 40 put top at getMenuTop() - 100.
  int top = getMenuTop() - static_cast<int>(items.size()) * lineHeight / 2;
  int left = c->renderWidth / 2 - 200 + slideOffset;
  // The drawn area is kept for onMouseMove and onMouseDownLeft, so hit tests use the layout of the
  // last frame drawn.
  itemsRect = SDL_Rect{left, top, 400, static_cast<int>(items.size()) * lineHeight};
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem* item = items[i];
    int y = top + static_cast<int>(i) * lineHeight;
    // The shadow goes first, 2 pixels right and down, so the item text is drawn over it.
    calls += item->shadowText.draw(left + 2, y + 2);
    calls += (static_cast<int>(i) == currentItem ? item->highlightText : item->text).draw(left, y);
    // The value text follows the label after a 20-pixel gap and is drawn only when it holds text.
    if (!item->valueText.text.empty()) calls += item->valueText.draw(left + item->text.width + 20, y);
  }
  if (versionText) calls += versionText->draw(c->renderWidth - versionText->width - 10, 10);
  return calls;
}

// The selection wraps at both ends. For example, with n = 5 and currentItem 0, a delta of -1 gives
// (0 - 1 + 5) % 5 = 4. Adding n keeps the sum from going negative for steps down to -n.
void Menu::moveSelection(int delta) {
  int n = static_cast<int>(getCurrentMenu().size());
  if (n == 0) return;
  currentItem = (currentItem + delta + n) % n;
  if (MenuItem* item = getCurrentMenuItem()) item->textScale = 1.1;
}

void Menu::selectMenuItem() {
  TRACE("Menu::selectMenuItem");
  MenuItem* item = getCurrentMenuItem();
  if (!item) return;
  // For an action id, currentMenu becomes the action code and the selected item and slide are left
  // unchanged.
  if (isActionCode(item->id)) {
    currentMenu = item->id;
    return;
  }
  // Page 6 is missing once updateSaveSlots has dropped it, which it does when it counted no
  // labelled or damaged save.
  if (item->id == 6 && menus.find(6) == menus.end()) {
    // No saved game at all: "Play" starts a new game in slot 1 at once.
    currentItem = 0;
    currentMenu = MENU_ACTION_NEW_GAME;
    return;
  }
  // Back items slide the new page in from the left, and all others from the right.
  slideOffset = item->back ? -500 : 500;
  currentMenu = item->id;
  currentItem = 0;
}

// Page 1 has no parent, so false is returned and nothing changes. Page 7 goes back to page 6, and
// every other page goes back to page 1, sliding in like a back item.
bool Menu::exitMenu() {
  TRACE("Menu::exitMenu");
  if (currentMenu == 1) return false;
  int parent = currentMenu == 7 ? 6 : 1;
  currentMenu = parent;
  currentItem = 0;
  slideOffset = -500;
  return true;
}

// The row is found from the height. For example, with itemsRect.y 300 and a line height of 40, a
// pointer at y 385 selects item 2. The guard above prevents division by zero.
void Menu::onMouseMove(const SDL_Event&) {
  if (!camera) return;
  SDL_Point m = camera->getMousePosition();
  int lineHeight = getLineHeight();
  if (lineHeight <= 0) return;
  if (m.x >= itemsRect.x && m.x < itemsRect.x + itemsRect.w && m.y >= itemsRect.y && m.y < itemsRect.y + itemsRect.h)
    currentItem = (m.y - itemsRect.y) / lineHeight;
}

// Clicks outside the items are ignored but still return true. Inside, the row under the pointer is
// selected first, so a click works even with no move event before it.
bool Menu::onMouseDownLeft(const SDL_Event& event) {
  TRACE("Menu::onMouseDownLeft");
  if (!camera) return true;
  SDL_Point m = camera->getMousePosition();
  if (m.x < itemsRect.x || m.x >= itemsRect.x + itemsRect.w || m.y < itemsRect.y || m.y >= itemsRect.y + itemsRect.h)
    return true;
  onMouseMove(event);
  MenuItem* item = getCurrentMenuItem();
  if (item && currentMenu == 1 && item->id == kQuitItem) return false;
  selectMenuItem();
  return true;
}

bool Menu::onKeyDown(const SDL_Event& event) {
  TRACE("Menu::onKeyDown");
  switch (event.key.keysym.sym) {
    case SDLK_UP: moveSelection(-1); break;
    case SDLK_DOWN: moveSelection(1); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: {
      MenuItem* item = getCurrentMenuItem();
      if (item && currentMenu == 1 && item->id == kQuitItem) return false;
      selectMenuItem();
      break;
    }
    case SDLK_ESCAPE: return exitMenu();
    default: break;
  }
  return true;
}

// A vibrates and selects, and B goes back. Up and down are accepted both as DPUP/DPDOWN and as the
// button codes that getDPadButton gives.
bool Menu::onJoyButtonDown(Joystick* joystick, int button) {
  TRACE("Menu::onJoyButtonDown");
  if (!joystick) return true;
  int code = Joystick::buttonToCode(button);
  if (code == joystick->A) {
    joystick->vibrate(2);
    MenuItem* item = getCurrentMenuItem();
    if (item && currentMenu == 1 && item->id == kQuitItem) return false;
    selectMenuItem();
  } else if (code == joystick->B) {
    return exitMenu();
  } else if (code == joystick->DPUP || code == joystick->getDPadButton(0, -1)) {
    moveSelection(-1);
  } else if (code == joystick->DPDOWN || code == joystick->getDPadButton(0, 1)) {
    moveSelection(1);
  }
  return true;
}

bool Menu::onJoyAxis(Joystick* joystick, int axis, int, int value) {
  // A value of 0 is ignored. Every other value whose code is UP or DOWN moves the selection by
  // one.
  if (!joystick || value == 0) return true;
  int code = Joystick::axisToCode(axis, value);
  if (code == joystick->UP) moveSelection(-1);
  else if (code == joystick->DOWN) moveSelection(1);
  return true;
}

bool Menu::onJoyHat(Joystick* joystick, int hat, int, int value) {
  if (!joystick || value == 0) return true;
  int code = Joystick::hatToCode(hat, value);
  if (code == joystick->DPUP) moveSelection(-1);
  else if (code == joystick->DPDOWN) moveSelection(1);
  return true;
}

int Menu::getCursorShape() { return CURSOR_POINTER; }
