// Drawing the main menu: background, logo, version and maker logo, page notes, item rows and the page extras.
#include "core/menu/Menu.h"

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/DrawTiles.h"
#include "core/menu/Menu_mods.h"
#include "core/menu/PlatformFolderText.h"

#include <algorithm>

namespace {

// Process-wide: the intro sound comes once a run, and the logo fans keep turning across restarts.
bool introSoundPending = true;
const char* const kIntroJingle = "qelt.wav";
float logoFanAngle = 0.0f;

int copyRegion(Camera* camera, AtlasImage* image, const SDL_Rect& dst) {
  if (!image || !image->texture) return 0;
  SDL_Rect src{image->x, image->y, image->w, image->h};
  SDL_RenderCopy(camera->renderer, image->texture, &src, &dst);
  return 1;
}

int drawNote(AssetManager* assets, const char* collection, const std::string& text, int width, int x, int y,
             bool countFragments) {
  CachedTextCollection* texts = assets->getCachedTexts(collection, true);
  if (!texts) return 0;
  CachedText* note = texts->get(text, width);
  if (!note) return 0;
  int n = note->draw(x, y);
  return countFragments ? n : 1;
}

}  // namespace

std::vector<std::string> menuIntroSounds(const AssetManager& assets) {
  if (!introSoundPending) return {};
  std::vector<std::string> names{std::string("sfx/") + kIntroJingle};
  auto theme = assets.themes.find(0);
  if (theme != assets.themes.end()) names.push_back(theme->second);
  return names;
}

void resetMenuAnimation() {
  logoFanAngle = 0.0f;
  resetTilesOffset();
}

void Menu::setFocus(bool gains) {
  TRACE("Menu::setFocus");
  if (gains && assets) assets->fadeInMusic(0, 1000, 500);
}

int Menu::drawLogo(Camera* c, float dt, int top) {
  if (currentMenu == MENU_PAGE_ACHIEVEMENTS || !assets) return 0;
  int w = c->renderWidth;
  AtlasImage* text = assets->getAtlasImage("pack.png", "logoText");
  AtlasImage* hw = assets->getAtlasImage("pack.png", "logoHW");
  AtlasImage* fan = assets->getAtlasImage("pack.png", "logoFan");
  SDL_Point l{w / 2 - text->w / 2, top - text->h - 40};
  SDL_Point h{l.x + 50, l.y - 64};
  copyRegion(c, text, SDL_Rect{l.x, l.y, text->w, text->h});
  copyRegion(c, hw, SDL_Rect{h.x, h.y, hw->w, hw->h});
  logoFanAngle -= 380.0f * dt;
  if (fan->texture) {
    SDL_Rect src{fan->x, fan->y, fan->w, fan->h};
    SDL_Point centre{16, 16};
    SDL_Rect left{l.x + 173, h.y + 9, 33, 34};
    SDL_Rect right{l.x + 214, h.y + 9, 33, 34};
    SDL_RenderCopyEx(c->renderer, fan->texture, &src, &left, logoFanAngle, &centre, SDL_FLIP_NONE);
    SDL_RenderCopyEx(c->renderer, fan->texture, &src, &right, logoFanAngle, &centre, SDL_FLIP_NONE);
  }
  return 4;
}

int Menu::drawPageNotes(Camera* c, int x, int top, int bottom) {
  if (!assets) return 0;
  int w = c->renderWidth;
  int n = 0;
  switch (currentMenu) {
    case MENU_PAGE_RESOLUTION:
      n += drawNote(assets, "menuhint",
                    translate("Hint: if the desired resolution isn't listed, instead of moving to the left or right, "
                              "press enter on the width or height menu item and then enter the desired number "
                              "manually"),
                    600, x, bottom + 30, false);
      break;
    case MENU_PAGE_MOUSE:
      n += drawNote(assets, "menuhint", translate("Hint: Set negative wheel speed to reverse scroll direction."), 600,
                    x, bottom + 30, false);
      break;
    case MENU_PAGE_MOD_UPLOAD:
      n += drawNote(assets, "thin16silver", getWorkshopAgreementText(), w - 30, 30, bottom + 30, true);
      break;
    case MENU_PAGE_MODS_FOLDER:
      if (modsFolderNoteBuiltFor != static_cast<int>(modsFolderReady)) {
        modsFolderNote = withPlatformFolders(getModsFolderText(modsFolderReady));
        modsFolderNoteBuiltFor = static_cast<int>(modsFolderReady);
      }
      n += drawNote(assets, "menuhint", modsFolderNote, 900, x, bottom + 30, false);
      break;
    case MENU_PAGE_SOUND:
      n += drawNote(assets, "menuhint",
                    translate("To change the volume use the left and right arrow keys or move the controller stick."),
                    600, x, bottom + 50, false);
      break;
    case MENU_PAGE_LANGUAGE: {
      if (slideOffset != 0) break;
      CachedTextCollection* texts = assets->getCachedTexts("menuhint", true);
      if (!texts) break;
      if (languageFolderNote.empty()) {
        std::string folderNote =
            translate("To load a custom translation, copy the downloaded .txt file into the following directory:");
        languageFolderNote = folderNote + "\n" + getUserDir();
        languagePlatformFolderNote = folderNote + "\n\n" + getPlatformUserFolder();
      }
      if (CachedText* a = texts->get(languageFolderNote, 0)) n += a->draw(w / 2 - a->width / 2, bottom + 30);
      CachedText* b = texts->get(
          translate("Note: Most of these translations are provided by other players and may be inaccurate or "
                    "incomplete. If you wish to improve it or add a translation for a new language, select the last "
                    "option below."),
          470);
      if (b) {
        b->draw(w / 2 + 50, top);
        n += 1;
        // The folder as this platform has it, where other systems name a Windows location.
        if (CachedText* cNote = texts->get(languagePlatformFolderNote, 470))
          n += cNote->draw(w / 2 + 50, top + b->height + 50);
      }
      break;
    }
    default: break;
  }
  return n;
}

unsigned Menu::draw(Camera* c, float dt) {
  TRACE("Menu::draw");
  if (!c) return 0;
  int n = 0;
  if (stickDirection != 0) {
    stickRepeat += 1;
    if (stickRepeat > 10) {
      stickRepeat = 0;
      checkLeftRight(stickDirection);
    }
  }
  if (lastDrawnPage == MENU_PAGE_AUDIO_TEST && currentMenu != MENU_PAGE_AUDIO_TEST) closeAudioTest();
  lastDrawnPage = currentMenu;

  SDL_SetRenderDrawColor(c->renderer, 18, 34, 44, 255);
  SDL_RenderClear(c->renderer);
  if (assets) n += drawTiles(c, assets, dt, "menu1.png");
  int w = c->renderWidth, h = c->renderHeight;
  int top = getMenuTop();

  if (currentMenu == MENU_PAGE_MOD_UPLOAD) {
    if (CachedTextCollection* texts = assets ? assets->getCachedTexts("twentyone1", true) : nullptr) {
      if (CachedText* heading = texts->get(translate("Select mod to upload:"), 0))
        n += heading->draw(30, top - heading->height - 8);
    }
    updateWorkshopStatus(*this, workshop);
  } else if (currentMenu != MENU_PAGE_MODS_FOLDER && currentMenu != MENU_PAGE_LANGUAGE) {
    n += drawLogo(c, dt, top);
  }

  if (slideOffset > 0) slideOffset = std::max(0, slideOffset - 60);
  else if (slideOffset < 0) slideOffset = std::min(0, slideOffset + 60);

  if (versionText) n += versionText->draw(w - versionText->width - 10, 10);
  if (currentMenu != MENU_PAGE_ACHIEVEMENTS && assets) {
    if (Texture* logo = assets->getTexture("dovrel.png"); logo && logo->texture) {
      SDL_Rect dst{w - 170, h - 130, 150, 108};
      SDL_RenderCopy(c->renderer, logo->texture, nullptr, &dst);
    }
    n += 1;
  }

  auto page = menus.find(currentMenu);
  if (page == menus.end()) return static_cast<unsigned>(n);
  MenuItems& items = page->second;

  int labelW = 0, valueW = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem* item = items[i];
    labelW = std::max(labelW, item->text.width);
    if (currentMenu == MENU_PAGE_LANGUAGE && item->valueText.text.empty()) {
      std::string code = i == 0 ? std::string("en") : getLanguageName(item->plainText);
      if (!code.empty()) {
        double percent = i == 0 ? 100.0 : getTranslationCompleteness(code) * 100.0;
        item->setValue(formatNumber(percent, 2, 0) + "%");
      }
    }
    if (!item->valueText.text.empty())
      valueW = std::max(valueW, item->valueText.width + (item->valueImage.empty() ? 0 : 23));
  }
  int labelCol = labelW + 30;
  int total = labelCol + valueW;
  int x0;
  if (currentMenu == MENU_PAGE_MODS_FOLDER || currentMenu == MENU_PAGE_MOD_UPLOAD || currentMenu == MENU_PAGE_ACHIEVEMENTS) x0 = 30;
  else if (currentMenu == MENU_PAGE_LANGUAGE) x0 = std::max(20, w / 2 - (labelW + valueW + 80));
  else x0 = w / 2 - total / 2;
  if (x0 < 0) x0 = 0;
  int lineHeight = getLineHeight();
  int count = static_cast<int>(items.size());
  itemsRect = SDL_Rect{x0, top, total, lineHeight * count};
  int x = x0 + slideOffset;
  int bottom = top + lineHeight * count;

  n += drawPageNotes(c, x, top, bottom);

  int y = top;
  Texture* arrows = assets ? assets->getTexture("directions.png") : nullptr;
  for (int i = 0; i < count; ++i) {
    MenuItem* item = items[i];
    double s = item->textScale;
    if (s > 1.0) {
      s -= static_cast<double>(dt * 1.2f);
      item->textScale = s;
    }
    CachedText& label = i == currentItem ? item->highlightText : item->text;
    if (s > 1.0) {
      item->shadowText.drawScaled(x + 2, y + 3, static_cast<float>(s));
      label.drawScaled(x, y, static_cast<float>(s));
    } else {
      item->shadowText.draw(x + 2, y + 3);
      label.draw(x, y);
    }
    if (!item->valueText.text.empty()) item->valueText.draw(x + labelCol, y);
    if (!item->valueImage.empty()) {
      SDL_Rect src = getDirectionRect(item->valueImage);
      SDL_Rect dst{x + labelCol + item->valueText.width, y + 14, src.w, src.h};
      if (arrows && arrows->texture) SDL_RenderCopy(c->renderer, arrows->texture, &src, &dst);
      n += 1;
    }
    if (typing && typingTarget == &item->valueText) {
      int x1 = x + labelCol - 15, x2 = x + labelCol + valueW + 15, y1 = y - 5, y2 = y + 42;
      SDL_SetRenderDrawColor(c->renderer, 255, 255, 0, 255);
      SDL_RenderDrawLine(c->renderer, x1, y1, x2, y1);
      SDL_RenderDrawLine(c->renderer, x2, y1, x2, y2);
      SDL_RenderDrawLine(c->renderer, x2, y2, x1, y2);
      SDL_RenderDrawLine(c->renderer, x1, y2, x1, y1);
      n += 4;
    }
    y += lineHeight;
  }

  if (currentMenu == MENU_PAGE_CREDITS && creditsText && assets) {
    AtlasImage* box = assets->getAtlasImage("pack.png", "whiteBox");
    if (box && box->texture) {
      SDL_SetTextureColorMod(box->texture, 10, 10, 10);
      SDL_SetTextureAlphaMod(box->texture, 160);
      copyRegion(c, box, SDL_Rect{0, bottom + 20, w, creditsText->height + 40});
      SDL_SetTextureColorMod(box->texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(box->texture, 255);
    }
    creditsText->draw(x - 100, bottom + 40);
    n += 2;
  } else if (currentMenu == MENU_PAGE_ACHIEVEMENTS) {
    n += drawAchievements(c, x, bottom);
  } else if (currentMenu == MENU_PAGE_AUDIO_TEST) {
    n += drawAudioTest(c, x, bottom);
  }

  if (introSoundPending && assets) {
    assets->playSound(kIntroJingle, 0, 5);
    assets->fadeInMusic(0, 5000, 0);
    introSoundPending = false;
  }
  return static_cast<unsigned>(n);
}

int Menu::getCursorShape() {
  if (!camera) return CURSOR_POINTER;
  Uint32 buttons = 0;
  SDL_Point m = camera->getMousePosition(&buttons);
  if (!inMakerLogoCorner(camera, m.x, m.y) && !checkMouseOverItem(m.x, m.y)) return CURSOR_POINTER;
  return Camera::isMouseDownLeft(buttons) ? CURSOR_FINGER_CLICKED : CURSOR_FINGER;
}
