// Drawing the main menu: background, logo, version and maker logo, page notes, item rows and the page extras.
#include "core/menu/Menu.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/DrawTiles.h"
#include "core/menu/Menu_mods.h"

#include <algorithm>

namespace {

// Process-wide: the intro sound comes once a run, and the logo fans keep turning across restarts.
bool introSoundPending = true;
// menuIntroSounds lists this file with an "sfx/" prefix, while draw plays it by the bare name.
const char* const kIntroJingle = "qelt.wav";
// In degrees. drawLogo lowers it by 380 per second, and resetMenuAnimation sets it back to 0.
float logoFanAngle = 0.0f;

// While a restart's code waits in the menu for the click that chose it to end (some frames), the page it was chosen
// on is drawn in its place: the code names no page, and the menu would show its logo alone.
class RestartPageStandIn {
public:
  // Swaps only a restart code, and only when a page has been drawn before; the code itself is kept
  // for the destructor.
  RestartPageStandIn(int& current, int lastPage) : current(current), code(current) {
    if (isRestartAction(code) && lastPage != 0) current = shown = lastPage;
  }
  // The code comes back unless the drawing itself moved the menu on.
  ~RestartPageStandIn() {
    // A page change made during drawing is kept; otherwise the restart code is put back.
    if (shown != 0 && current == shown) current = code;
  }
  RestartPageStandIn(const RestartPageStandIn&) = delete;
  RestartPageStandIn& operator=(const RestartPageStandIn&) = delete;

private:
  int& current;
  const int code;
  int shown = 0;
};

// Returns the draw count that is added to the frame's total: 0 when there was nothing to draw.
int copyRegion(Camera* camera, AtlasImage* image, const SDL_Rect& dst) {
  if (!image || !image->texture) return 0;
  SDL_Rect src{image->x, image->y, image->w, image->h};
  SDL_RenderCopy(camera->renderer, image->texture, &src, &dst);
  return 1;
}

}  // namespace

// Returns an empty list once the intro has played. Otherwise it returns the jingle path, plus the
// theme stored under key 0 when there is one.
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

// Only gaining focus does anything, and then only when assets exist.
void Menu::setFocus(bool gains) {
  TRACE("Menu::setFocus");
  if (gains && assets) assets->fadeInMusic(0, 1000, 500);
}

// Draws nothing on the achievements page or without assets. The logo text is centred, sitting its
// height plus 40 pixels above top. The second image is 50 pixels right of it and 64 up, and two
// fans turn at the same angle about their own 16,16 point. Returns 4 as its draw count.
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
  // SDL measures angles clockwise, so a falling angle turns the fans the other way; at a dt of
  // 0.016 each frame adds about 6.1 degrees.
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

unsigned Menu::draw(Camera* c, float dt) {
  TRACE("Menu::draw");
  if (!c) return 0;
  // Built first, so every later check in this method sees the shown page rather than the restart
  // code.
  const RestartPageStandIn restartPage(currentMenu, lastDrawnPage);
  int n = 0;
  // A held stick moves once every 11 frames: the counter climbs to 11, is reset, and the move is
  // made.
  if (stickDirection != 0) {
    stickRepeat += 1;
    if (stickRepeat > 10) {
      stickRepeat = 0;
      checkLeftRight(stickDirection);
    }
  }
  // Comparing with the last drawn page closes the audio test once, on the first frame after
  // leaving it.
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

  // The slide moves 60 pixels toward zero each frame, so 500 takes 9 frames: 440, 380 and so on
  // down to 20, then 0.
  if (slideOffset > 0) slideOffset = std::max(0, slideOffset - 60);
  else if (slideOffset < 0) slideOffset = std::min(0, slideOffset + 60);

  if (versionText) n += versionText->draw(w - versionText->width - 10, 10);
  if (currentMenu != MENU_PAGE_ACHIEVEMENTS && assets) {
    if (Texture* logo = assets->getTexture("dovrel.png"); logo && logo->texture) {
      SDL_Rect dst = makerLogoRect(w, h);
      SDL_RenderCopy(c->renderer, logo->texture, nullptr, &dst);
    }
    // Counted even when the logo texture is missing.
    n += 1;
  }

  auto page = menus.find(currentMenu);
  // A page with no entry in menus draws only the background, header and fixed texts.
  if (page == menus.end()) return static_cast<unsigned>(n);
  MenuItems& items = page->second;

  MenuListLayout list = layoutList(w);
  int labelCol = list.labelCol, valueW = list.valueW, bottom = list.bottom;
  int count = static_cast<int>(items.size());
  // itemsRect spans the label and value columns from top to the bottom of the list, without the
  // slide offset. rowTops is kept with rowTopsPage so it can be matched to its page.
  itemsRect = SDL_Rect{list.x0, top, list.labelCol + list.valueW, bottom - top};
  rowTops = list.rowTops;
  rowTopsPage = currentMenu;
  int x = list.x0 + slideOffset;

  n += drawPageNotes(c, list);

  Texture* arrows = assets ? assets->getTexture("directions.png") : nullptr;
  for (int i = 0; i < count; ++i) {
    MenuItem* item = items[i];
    int y = list.rowTops[i];
    double s = item->textScale;
    // A row scaled above 1 shrinks by 1.2 per second and is drawn unscaled once it reaches 1, so a
    // scale of 1.3 settles in about a quarter of a second.
    if (s > 1.0) {
      s -= static_cast<double>(dt * 1.2f);
      item->textScale = s;
    }
    // The current row uses its highlight text. The shadow is drawn under either text, 2 pixels
    // right and 3 down.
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
      // The arrow image sits right after the value text and 14 pixels lower; layoutList reserves
      // 23 pixels for it.
      SDL_Rect dst{x + labelCol + item->valueText.width, y + 14, src.w, src.h};
      if (arrows && arrows->texture) SDL_RenderCopy(c->renderer, arrows->texture, &src, &dst);
      n += 1;
    }
    // The row being typed into gets a yellow box that reaches 15 pixels past the value column on
    // each side, from 5 pixels above the row top to 42 below it.
    if (typing && typingTarget == &item->valueText) {
      int x1 = x + labelCol - 15, x2 = x + labelCol + valueW + 15, y1 = y - 5, y2 = y + 42;
      SDL_SetRenderDrawColor(c->renderer, 255, 255, 0, 255);
      SDL_RenderDrawLine(c->renderer, x1, y1, x2, y1);
      SDL_RenderDrawLine(c->renderer, x2, y1, x2, y2);
      SDL_RenderDrawLine(c->renderer, x2, y2, x1, y2);
      SDL_RenderDrawLine(c->renderer, x1, y2, x1, y1);
      n += 4;
    }
  }

  // Under the credits goes a dark band, tinted 10,10,10 at alpha 160. The tint is reset afterwards
  // so later draws of the same image are not darkened.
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

  // Plays on the first frame drawn with assets. The flag is process-wide, so the intro does not
  // play again in this run.
  if (introSoundPending && assets) {
    assets->playSound(kIntroJingle, 0, 5);
    assets->fadeInMusic(0, 5000, 0);
    introSoundPending = false;
  }
  return static_cast<unsigned>(n);
}

// Shows a finger over an item or the maker-logo corner, in its pressed form while the left button
// is down. Everywhere else, and without a camera, it shows the pointer.
int Menu::getCursorShape() {
  if (!camera) return CURSOR_POINTER;
  Uint32 buttons = 0;
  SDL_Point m = camera->getMousePosition(&buttons);
  if (!inMakerLogoCorner(camera, m.x, m.y) && !checkMouseOverItem(m.x, m.y)) return CURSOR_POINTER;
  return Camera::isMouseDownLeft(buttons) ? CURSOR_FINGER_CLICKED : CURSOR_FINGER;
}

// The label column is the widest label plus 30. The value width is the widest value, plus 23 when
// the item has an arrow image. An unknown page gets the default layout with only top set. Laying
// out a page can also change item values.
MenuListLayout Menu::layoutList(int w) {
  MenuListLayout list;
  list.top = getMenuTop();
  auto page = menus.find(currentMenu);
  if (page == menus.end()) return list;
  MenuItems& items = page->second;
  int labelW = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    MenuItem* item = items[i];
    labelW = std::max(labelW, item->text.width);
    // Only rows without a value are filled, so each percentage is set once. A name with no code
    // stays empty and is tried again on the next layout.
    if (currentMenu == 80 && item->valueText.text.empty()) {
      std::string code = i == 0 ? std::string("en") : getLanguageName(item->plainText);
      if (!code.empty()) {
        double percent = i == 0 ? 100.0 : getTranslationCompleteness(code) * 100.0;
        item->setValue(formatNumber(percent, 2, 0) + "%");
      }
    }
  }
  list.labelCol = labelW + 30;
  // Upload statuses can be long and hold a path on a line of its own: they wrap inside the page.
  if (currentMenu == MENU_PAGE_MOD_UPLOAD) {
    // The room left of the right margin, and never less than 200: with w at 1024 and a label
    // column of 300, it is 1024 - 30 - 330 = 664.
    int room = std::max(200, w - 30 - (30 + list.labelCol));
    for (MenuItem* item : items)
      if (!item->valueText.text.empty()) item->valueText.setTextWrapped(item->valueText.text, room);
  }
  for (MenuItem* item : items)
    if (!item->valueText.text.empty())
      list.valueW = std::max(list.valueW, item->valueText.width + (item->valueImage.empty() ? 0 : 23));
  int total = list.labelCol + list.valueW;
  // Three pages start at a fixed 30. Page 80 sits left of centre by its full width plus 80, but
  // never under 20. Every other page is centred.
  if (currentMenu == 17 || currentMenu == 18 || currentMenu == 74) list.x0 = 30;
  else if (currentMenu == 80) list.x0 = std::max(20, w / 2 - (labelW + list.valueW + 80));
  else list.x0 = w / 2 - total / 2;
  if (list.x0 < 0) list.x0 = 0;
  list.lineHeight = getLineHeight();
  // Rows are a line high; an upload status of several lines makes its own row taller.
  int y = list.top;
  for (MenuItem* item : items) {
    list.rowTops.push_back(y);
    int height = list.lineHeight;
    if (currentMenu == MENU_PAGE_MOD_UPLOAD && item->valueText.lines > 1)
      height = std::max(height, item->valueText.height + 6);
    y += height;
  }
  // This last entry marks the bottom edge, so rowTops holds one more entry than there are items.
  list.rowTops.push_back(y);
  list.bottom = y;
  return list;
}
