// The notes some menu pages print beside or below their items: their texts, where they go, and drawing them.
#include "core/menu/Menu.h"

#include "core/Paths.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/menu/Menu_mods.h"
#include "core/menu/PlatformFolderText.h"

#include <algorithm>

namespace {

// Room kept between a note and the window's edges.
constexpr int kEdge = 20;

bool intersects(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A note fits where it stays inside the window and off the maker logo of the bottom right corner.
bool fitsWindow(const SDL_Rect& r, int w, int h) {
  if (r.x < 0 || r.y < 0 || r.x + r.w > w || r.y + r.h > h) return false;
  return !intersects(r, makerLogoRect(w, h));
}

MenuNote note(CachedText* text, int x, int y, bool countFragments) {
  return MenuNote{text, SDL_Rect{x, y, text->width, text->height}, countFragments};
}

}  // namespace

SDL_Rect makerLogoRect(int w, int h) { return SDL_Rect{w - 170, h - 130, 150, 108}; }

std::string audioOffText() {
  return translate("Sound is off: the game could not open an audio device. Run the audio test to see what fails.");
}

void Menu::addLanguageNotes(std::vector<MenuNote>& notes, int w, int h, const MenuListLayout& list) {
  const int top = list.top, bottom = list.bottom;
  CachedTextCollection* texts = assets->getCachedTexts("menuhint", true);
  if (!texts) return;
  std::string folderSentence =
      translate("To load a custom translation, copy the downloaded .txt file into the following directory:");
  std::string folderNote = folderSentence + "\n" + getUserDir();
  // The right column: the note about the translations, then the folder as this platform names it, when
  // that differs from the folder the centred note gives.
  const int columnX = std::max(w / 2 + 50, list.x0 + list.labelCol + list.valueW + 40);
  const int columnW = std::max(200, std::min(470, w - columnX - kEdge));
  int columnBottom = top;
  if (CachedText* b = texts->get(translate("Note: Most of these translations are provided by other players and may be "
                                           "inaccurate or incomplete. If you wish to improve it or add a translation "
                                           "for a new language, select the last option below."),
                                 columnW)) {
    notes.push_back(note(b, columnX, top, false));
    columnBottom = top + b->height;
    std::string platformFolder = getPlatformUserFolder();
    if (platformFolder + "/" != getUserDir()) {
      if (CachedText* c = texts->get(folderSentence + "\n\n" + platformFolder, columnW)) {
        notes.push_back(note(c, columnX, columnBottom + 50, true));
        columnBottom += 50 + c->height;
      }
    }
  }
  // The folder note goes centred below both the list and the column; where the window has no room for it
  // there, it goes in the column.
  CachedText* a = texts->get(folderNote, 0);
  if (a && a->width > w - 2 * kEdge) a = texts->get(folderNote, w - 2 * kEdge);
  if (!a) return;
  MenuNote centred = note(a, std::max(kEdge, w / 2 - a->width / 2), std::max(bottom, columnBottom) + 30, true);
  if (!fitsWindow(centred.rect, w, h)) {
    if (CachedText* inColumn = texts->get(folderNote, columnW)) {
      MenuNote beside = note(inColumn, columnX, columnBottom + 30, true);
      if (fitsWindow(beside.rect, w, h)) {
        notes.push_back(beside);
        return;
      }
    }
  }
  notes.push_back(centred);
}

std::vector<MenuNote> Menu::layoutPageNotes(int w, int h, const MenuListLayout& list) {
  std::vector<MenuNote> notes;
  const int x = list.x0 + slideOffset, bottom = list.bottom;
  if (!assets) return notes;
  auto add = [&](const char* collection, const std::string& text, int width, int nx, int ny, bool countFragments) {
    CachedTextCollection* texts = assets->getCachedTexts(collection, true);
    if (CachedText* t = texts ? texts->get(text, width) : nullptr) notes.push_back(note(t, nx, ny, countFragments));
  };
  switch (currentMenu) {
    case 56:
      add("menuhint",
          translate("Hint: if the desired resolution isn't listed, instead of moving to the left or right, press "
                    "enter on the width or height menu item and then enter the desired number manually"),
          600, x, bottom + 30, false);
      break;
    case 44:
      add("menuhint", translate("Hint: Set negative wheel speed to reverse scroll direction."), 600, x, bottom + 30,
          false);
      break;
    case MENU_PAGE_MOD_UPLOAD: add("thin16silver", getWorkshopAgreementText(), w - 30, 30, bottom + 30, true); break;
    case MENU_PAGE_MODS_FOLDER: {
      int key = (modsFolderReady ? 1 : 0) + (modsFolderOpened ? 2 : 0);
      if (modsFolderNoteBuiltFor != key) {
        modsFolderNote = withPlatformFolders(getModsFolderText(modsFolderReady, modsFolderOpened));
        modsFolderNoteBuiltFor = key;
      }
      add("menuhint", modsFolderNote, std::min(900, w - 60), x, bottom + 30, false);
      break;
    }
    case 32:
      // Without a sound device the volumes cannot change: only the reason is shown.
      if (assets->audioEnabled)
        add("menuhint",
            translate("To change the volume use the left and right arrow keys or move the controller stick."), 600, x,
            bottom + 50, false);
      else
        add("menuhint", audioOffText(), 600, x, bottom + 50, false);
      break;
    case 80:
      if (slideOffset == 0) addLanguageNotes(notes, w, h, list);
      break;
    default: break;
  }
  return notes;
}

int Menu::drawPageNotes(Camera* c, const MenuListLayout& list) {
  TRACE("Menu::drawPageNotes");
  int n = 0;
  for (const MenuNote& shown : layoutPageNotes(c->renderWidth, c->renderHeight, list)) {
    int count = shown.text->draw(shown.rect.x, shown.rect.y);
    n += shown.countFragments ? count : 1;
  }
  return n;
}
