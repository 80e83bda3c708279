// The main menu's refreshes: back from a game, controllers coming and going, and the loading band.
#include "core/menu/Menu.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

#include <cstdio>

void Menu::updateMenu() {
  TRACE("Menu::updateMenu");
  if (assets) {
    sfxVolume = assets->sfxVolume;
    musicVolume = assets->musicVolume;
  }
  std::printf("updateMenu() sfxVolume = %d\n", sfxVolume);
  if (MenuItem* item = getMenuItem(MENU_PAGE_SOUND, MENU_ITEM_SFX_VOLUME)) item->setValue(std::to_string(sfxVolume) + "%");
  if (MenuItem* item = getMenuItem(MENU_PAGE_SOUND, MENU_ITEM_MUSIC_VOLUME)) item->setValue(std::to_string(musicVolume) + "%");
  updateSaveSlots();
}

// The menu has no controller page: nothing changes when controllers come and go.
void Menu::updateJoystickMenu(JoystickTable*) { TRACE("Menu::updateJoystickMenu"); }

int Menu::drawLoadingText(Camera* c) {
  TRACE("Menu::drawLoadingText");
  if (!loadingText || !c) return 0;
  int w = c->renderWidth, h = c->renderHeight, th = loadingText->height;
  SDL_Rect band{0, h / 2 - 2 * th, w, 4 * th};
  SDL_SetRenderDrawColor(c->renderer, 11, 11, 11, 255);
  SDL_RenderFillRect(c->renderer, &band);
  return loadingText->draw(w / 2 - loadingText->width / 2, h / 2 - th / 2) + 1;
}
