// The main menu's mouse and keyboard: hover and click, key binding, typing numbers, moving, leaving, left and right.
#include "core/menu/Menu.h"

#include "core/KeyNames.h"
#include "core/Settings.h"
#include "core/Storage.h"
#include "core/TextInputSwitch.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/WebAddresses.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/MenuTypedText.h"
#include "platform/Opener.h"

#include <algorithm>

namespace {

// A window position of an event in render coordinates.
SDL_Point eventToRender(const Camera* camera, int x, int y) {
  float sx = 0.0f, sy = 0.0f;
  if (camera->renderer) SDL_RenderGetScale(camera->renderer, &sx, &sy);
  return camera->windowToRender(x, y, sx, sy);
}

}  // namespace

// Silent when no asset manager is attached; every menu sound in this file goes through here.
void Menu::playMenuSound(const char* name) {
  if (assets) assets->playSound(name, 0, 5);
}

void Menu::onMouseWheel(const SDL_Event& event) {
  TRACE("Menu::onMouseWheel");
  // The wheel's raw vertical amount becomes the step, so one notch up steps right (or pages
  // achievements forward) and a notch down steps left; a multi-notch scroll moves a setter such as
  // wheel speed by more than one.
  checkLeftRight(event.wheel.y);
}

void Menu::onMouseMove(const SDL_Event& event) {
  if (!camera) return;
  // Window positions are turned into render coordinates so they compare with the row tops and
  // itemsRect, which are in render coordinates.
  SDL_Point p = eventToRender(camera, event.motion.x, event.motion.y);
  checkMouseOverItem(p.x, p.y);
}

bool Menu::onMouseDownLeft(const SDL_Event& event) {
  TRACE("Menu::onMouseDownLeft");
  // Without a camera the click is ignored and the handler returns true, the same as a click that
  // hits no item.
  if (!camera) return true;
  SDL_Point p = eventToRender(camera, event.button.x, event.button.y);
  return click(p.x, p.y);
}

bool Menu::checkMouseOverItem(int x, int y) {
  // Hover is frozen while a key is awaited or a number is typed, so moving the mouse cannot shift
  // the selection off the item being edited.
  if (waitingForKey || typing) return false;
  int top = getMenuTop();
  int height = getLineHeight();
  if (y < top || height <= 0) return false;
  // First guess for equal rows: with top 200 and height 40, y 290 gives (290-200)/40 = 2.
  int index = (y - top) / height;
  // Rows of unequal height (long upload statuses): the rows as last drawn.
  if (rowTopsPage == currentMenu && rowTops.size() == getCurrentMenu().size() + 1) {
    // rowTops holds each row's top plus the last row's bottom; with {100,140,220,260} and y 150,
    // upper_bound lands on 220 (index 2), so the row is 1. A y of 260 or more gives index 3, which
    // the size check below rejects. A y under 100 gives -1.
    index = static_cast<int>(std::upper_bound(rowTops.begin(), rowTops.end(), y) - rowTops.begin()) - 1;
    if (index < 0) return false;
  }
  if (index >= static_cast<int>(getCurrentMenu().size())) return false;
  // Both horizontal edges of itemsRect count as inside.
  if (x < itemsRect.x || x > itemsRect.x + itemsRect.w) return false;
  // A hovered row becomes the current item, so a later click or Enter acts on it.
  currentItem = index;
  return true;
}

bool Menu::click(int x, int y) {
  TRACE("Menu::click");
  // A click on the maker logo corner opens the store search and minimizes the game window. It
  // never selects a row beneath it.
  if (camera && inMakerLogoCorner(camera, x, y)) {
    openFolder(storeHost() + "/search/?publisher=Tessaroq");
    if (assets && assets->window) SDL_MinimizeWindow(assets->window);
    return true;
  }
  // The click first moves the selection to the row under it, then activates that row; mouse clicks
  // pass true here, while keyboard and controller pass false.
  if (checkMouseOverItem(x, y)) return selectMenuItem(true);
  return true;
}

void Menu::onTextInput(const SDL_Event& event) {
  TRACE("Menu::onTextInput");
  // Text is taken only while a number item is being typed into.
  if (!typingTarget) return;
  // Typed numbers are short: what passes the limit is dropped.
  appendTypedText(typedText, event.text.text);
  typingTarget->setText(typedText);
}

void Menu::bindKey(MenuItem* item, int keycode) {
  TRACE("Menu::bindKey");
  Storage* settings = getSettings();
  int slot = slotOfSettingKey(item->settingKey);
  // The key this control had comes from the live table when it has a slot; otherwise its stored
  // name is read back into a code.
  int oldKey = slot >= 0 ? keys.keys[slot] : gKeyNameTable.getCode(settings->getString(item->settingKey));
  std::string name = gKeyNameTable.getName(keycode);
  item->setValue(name);
  // The key leaves any other control that had it: that control takes the key this one had, so no two
  // controls ever share a key (defaults that were never stored included).
  for (int other = 0; other < KeyBindings::kSlots; ++other) {
    const char* otherKey = keyBindingSlots[other].settingsKey;
    // Skipped: unnamed slots, this control's own slot or setting, and controls not holding the
    // pressed key.
    if (!otherKey || other == slot || item->settingKey == otherKey || keys.keys[other] != keycode) continue;
    // Swap: if A holds W and B (holding S) is bound to W, A takes S. A zero old key is stored as
    // an empty name.
    keys.keys[other] = oldKey;
    settings->setString(otherKey, oldKey ? gKeyNameTable.getName(oldKey) : std::string());
    // Any item on page 3 that shows the other control is relabelled to match.
    for (MenuItem* shown : menus[3])
      if (shown->settingKey == otherKey) shown->setValue(oldKey ? gKeyNameTable.getName(oldKey) : std::string());
  }
  settings->setString(item->settingKey, name);
  // The table is reloaded from the settings, then the slot is set to the pressed code itself
  // rather than to whatever its name reads back as.
  keys.load(settings);
  if (slot >= 0) keys.keys[slot] = keycode;
  saveSettings(settings);
}

bool Menu::onKeyDown(const SDL_Event& event) {
  TRACE("Menu::onKeyDown");
  int key = event.key.keysym.sym;
  MenuItem* item = getCurrentMenuItem();
  // While a key is awaited, every key is consumed here and nothing else runs.
  if (waitingForKey) {
    if (!item || item->settingKey.empty()) {
      // A controller moved off the key item: the wait stays for a key item, but Escape ends it.
      if (key == SDLK_ESCAPE) {
        waitingForKey = false;
        // The item that showed "press a key" shows its binding again.
        for (MenuItem* shown : menus[3]) {
          int slot = slotOfSettingKey(shown->settingKey);
          if (slot >= 0) shown->setValue(gKeyNameTable.getName(keys.keys[slot]));
        }
      }
      return true;
    }
    // Escape cancels the wait and restores the item's previous binding text without storing
    // anything.
    if (key == SDLK_ESCAPE) {
      int slot = slotOfSettingKey(item->settingKey);
      item->setValue(slot >= 0 ? gKeyNameTable.getName(keys.keys[slot])
                               : getSettings()->getString(item->settingKey));
    } else {
      bindKey(item, key);
    }
    waitingForKey = false;
    return true;
  }
  // While typing, every key is consumed; keys other than Backspace, Enter and Escape are ignored
  // because the characters arrive through onTextInput.
  if (typing) {
    if (key == SDLK_BACKSPACE) {
      if (!typedText.empty()) typedText.pop_back();
      if (typingTarget) typingTarget->setText(typedText);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
      setTextInput(false);
      typing = false;
      int n = toInt(typedText);
      int id = item ? item->id : 0;
      if (id == MENU_ITEM_WINDOW_WIDTH || id == MENU_ITEM_WINDOW_HEIGHT) {
        int& value = id == MENU_ITEM_WINDOW_WIDTH ? windowW : windowH;
        // Only numbers above 100 are taken: typing 80 leaves the width as it was, while 1700 is
        // kept even though it is not on the width list.
        if (n > 100) value = n;
        item->setValue(std::to_string(value));
      } else if (id == MENU_ITEM_EDGE_SCROLL && assets) {
        // The typed value is stored raw, then a zero step clamps it to at least 0, redraws it and
        // saves it; typing -5 ends as 0.
        assets->edgeScroll = n;
        updateEdgeScroll(0);
      } else if (id == MENU_ITEM_WHEEL_SPEED && assets) {
        // Wheel speed is not clamped, so a typed negative number is kept as it is.
        assets->wheelSpeed = n;
        updateWheelSpeed(0);
      }
      typingTarget = nullptr;
    } else if (key == SDLK_ESCAPE) {
      setTextInput(false);
      typing = false;
      int id = item ? item->id : 0;
      // Escape redraws the value held before typing began, in the same format that the setters
      // use.
      if (id == MENU_ITEM_WINDOW_WIDTH) item->setValue(std::to_string(windowW));
      else if (id == MENU_ITEM_WINDOW_HEIGHT) item->setValue(std::to_string(windowH));
      else if (id == MENU_ITEM_WHEEL_SPEED && assets) item->valueText.setText("< " + std::to_string(assets->wheelSpeed) + " >");
      else if (id == MENU_ITEM_EDGE_SCROLL && assets) item->valueText.setText("< " + std::to_string(assets->edgeScroll) + " >");
      typingTarget = nullptr;
    }
    return true;
  }
  // Outside key waiting and typing, Escape goes up to the parent page, and the handler still
  // returns true.
  if (key == SDLK_ESCAPE) {
    exitMenu();
    return true;
  }
  // A key counts as bound only when the control has a slot and a nonzero code; an unset control
  // never matches.
  auto bound = [&](const char* name) {
    int slot = slotOfSettingKey(name);
    return slot >= 0 && keys.keys[slot] != 0 && keys.keys[slot] == key;
  };
  // The tests run in order, so a key bound to two directions acts only as the first of them. Enter
  // keys select even when keyA is bound to something else.
  if (bound("keyLEFT")) checkLeftRight(-1);
  else if (bound("keyRIGHT")) checkLeftRight(1);
  else if (bound("keyUP")) previousMenuItem(nullptr);
  else if (bound("keyDOWN")) nextMenuItem(nullptr);
  else if (key == SDLK_RETURN || key == SDLK_RETURN2 || key == SDLK_KP_ENTER || bound("keyA"))
    return selectMenuItem(false);
  return true;
}

void Menu::nextMenuItem(Joystick*) {
  playMenuSound("pop31.wav");
  int n = static_cast<int>(getCurrentMenu().size());
  // On an empty page the sound still plays but nothing moves.
  if (n == 0) return;
  currentItem += 1;
  // The selection wraps: stepping down from the last row goes to row 0.
  if (currentItem >= n) currentItem = 0;
  getCurrentMenuItem()->textScale = static_cast<double>(1.1f);
}

void Menu::previousMenuItem(Joystick*) {
  playMenuSound("pop31.wav");
  int n = static_cast<int>(getCurrentMenu().size());
  if (n == 0) return;
  currentItem -= 1;
  if (currentItem < 0) currentItem = n - 1;
  getCurrentMenuItem()->textScale = static_cast<double>(1.1f);
}

bool Menu::exitMenu() {
  TRACE("Menu::exitMenu");
  MenuItems& items = getCurrentMenu();
  if (items.empty()) return true;
  // Each page's last item is its back item, whose id is the parent page, as addModdingPages builds
  // them.
  int parent = items.back()->id;
  // A page whose last item is the quit item has no parent: false is returned and the page stays.
  if (parent == MENU_ITEM_QUIT) return false;
  auto page = menus.find(parent);
  // The page changes only when the parent exists and has items; otherwise nothing happens and true
  // is still returned.
  if (page != menus.end() && !page->second.empty()) {
    playMenuSound("pop41.wav");
    currentMenu = parent;
    currentItem = 0;
    // The new page starts 500 to the left. The notes follow that offset, and the language notes
    // wait until it reaches 0.
    slideOffset = -500;
  }
  return true;
}

void Menu::checkLeftRight(int step) {
  TRACE("Menu::checkLeftRight");
  // Achievement paging: with 25 in total and 10 shown, pressing right from first 1 gives 11, then
  // min(21, 16) = 16; a further right finds 26 > 25 and plays the disabled sound. Pressing left
  // from 16 gives 6, then 1 with the disabled sound.
  if (currentMenu == MENU_PAGE_ACHIEVEMENTS && step != 0) {
    if (step > 0) {
      int next = achievementsFirst + achievementsShown;
      if (next > achievementsTotal) {
        playMenuSound("disabled.wav");
        return;
      }
      achievementsFirst = std::min(next, achievementsTotal - achievementsShown + 1);
    } else {
      achievementsFirst -= achievementsShown;
      if (achievementsFirst < 1) {
        achievementsFirst = 1;
        playMenuSound("disabled.wav");
        return;
      }
    }
  }
  MenuItem* item = getCurrentMenuItem();
  if (!item) return;
  // After paging, the item checks below run as well: page-specific setters first, then the item-id
  // setters, which apply on any page.
  if (currentMenu == MENU_PAGE_SOUND) {
    if (item->id == MENU_ITEM_MUSIC_VOLUME) updateMusicVolume(step);
    if (item->id == MENU_ITEM_SFX_VOLUME) {
      if (step != 0) playMenuSound("select_name.wav");
      updateSfxVolume(step);
    }
  }
  if (currentMenu == MENU_PAGE_AUDIO_SYSTEM) {
    // On the audio system page the setter is chosen by row position, not by item id.
    if (currentItem == 0) updateAudioChannels(step);
    else if (currentItem == 1) updateAudioFrequency(step);
    else if (currentItem == 2) updateAudioBuffer(step);
  }
  switch (item->id) {
    case MENU_ITEM_WHEEL_SPEED: updateWheelSpeed(step); break;
    case MENU_ITEM_EDGE_SCROLL: updateEdgeScroll(step); break;
    case MENU_ITEM_WINDOW_WIDTH: updateWindowWidth(step); break;
    case MENU_ITEM_WINDOW_HEIGHT: updateWindowHeight(step); break;
    default: break;
  }
}

void Menu::updateAudioChannels(int step) {
  TRACE("Menu::updateAudioChannels");
  // For example, 64 stepped right stays 64, and 1 stepped left stays 1.
  audioChannels = std::clamp(audioChannels + step, 1, 64);
  if (MenuItem* item = getCurrentMenuItem()) item->valueText.setText(std::to_string(audioChannels));
}

void Menu::updateAudioBuffer(int step) {
  TRACE("Menu::updateAudioBuffer");
  // Doubling is done in long long so that a large stored buffer cannot overflow before the clamp.
  // For example, 4096 doubles to 8192, which stays at 8192; 600 halved gives 300, which is raised
  // to 512. A zero step only clamps and redraws.
  long long value = audioBuffer;
  if (step < 0) value /= 2;
  else if (step > 0) value *= 2;
  audioBuffer = static_cast<int>(std::clamp(value, 512LL, 8192LL));
  if (MenuItem* item = getCurrentMenuItem()) item->valueText.setText(std::to_string(audioBuffer));
}
