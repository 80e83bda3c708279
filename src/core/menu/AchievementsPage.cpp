// The achievements page of the main menu: a band of rows with icon, name and requirement, a summary and paging.
#include "core/menu/Menu.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/menu/AchievementManager.h"

int Menu::drawAchievements(Camera* c, int x, int y) {
  TRACE("Menu::drawAchievements");
  if (!c || !assets) return 0;
  // The band is sized from the rows the previous frame drew, because achievementsShown is only
  // recounted below; with 8 rows it is 8 x 70 + 25 = 585 pixels high.
  int n = c->renderCroppedBox(SDL_Rect{0, y + 10, c->renderWidth, achievementsShown * 70 + 25}, 10, 80, 130, 160) ? 1 : 0;
  Texture* pack = assets->getTexture("main/pack.png");
  CachedTextCollection* names = assets->getCachedTexts("twentyone1", true);
  CachedTextCollection* hints = assets->getCachedTexts("silverhint", true);
  if (!names || !hints) return n;
  AchievementManager* manager = assets->achievementManager;

  achievementsTotal = 0;
  achievementsShown = 0;
  int unlocked = 0;
  y += 25;
  // Leaves room below the rows for the summary text and a 50-pixel margin.
  int limit = c->renderHeight - (statsText ? statsText->height : 0) - 50;
  constexpr int kFlags = AchievementManager::kSections * AchievementManager::kFlagsPerSection;
  // All 120 flag slots are walked even after the band is full, so the total and unlocked counts
  // cover every named achievement and not only the visible ones.
  for (int flag = 0; manager && flag < kFlags; ++flag) {
    Achievement* a = manager->getPtr(flag);
    if (!a || a->name.empty()) continue;
    achievementsTotal += 1;
    // Flag 47, for example, is bit 17 of data[1].
    bool held = (manager->data[flag / AchievementManager::kFlagsPerSection] >>
                 (flag % AchievementManager::kFlagsPerSection)) & 1u;
    if (held) unlocked += 1;
    // achievementsTotal is already incremented here, so achievementsFirst 1 shows from the first
    // named achievement; a row that would end past the limit is counted but not drawn.
    if (achievementsTotal < achievementsFirst || y + 80 > limit) continue;
    CachedText* name = names->get(a->name, 0);
    CachedText* requirement = hints->get(a->requirement, 0);
    if (!name || !requirement) continue;
    // Held achievements use their own atlas image ach/<id>; the others share ach/locked.
    AtlasImage* icon = assets->imageManager.get("pack.png", "ach/" + (held ? a->id : std::string("locked")));
    // A black 66-pixel square frames the icon, which is drawn one pixel inside it.
    n += c->renderCroppedBox(SDL_Rect{x, y, 66, 66}, 0, 0, 0, 255) ? 1 : 0;
    if (pack && pack->texture && icon) {
      SDL_Rect src{icon->x, icon->y, icon->w, icon->h};
      SDL_Rect dst{x + 1, y + 1, icon->w, icon->h};
      SDL_RenderCopy(c->renderer, pack->texture, &src, &dst);
    }
    n += 1;
    name->draw(x + 75, y);
    requirement->draw(x + 75, y + name->height);
    achievementsShown += 1;
    y += 70;
  }
  if (statsText) {
    statsText->setTextWrapped(translate("Unlocked", "achievements") + ": " + std::to_string(unlocked) + " / " +
                                  std::to_string(achievementsTotal),
                              900);
    n += statsText->draw(x, y + 20);
  }
  // The first item of the page shows the range, e.g. first 11, 8 rows shown and 20 named gives "<
  // 11-18 / 20 >"; menus[74] adds an empty page if none exists, hence the empty check.
  if (MenuItem* first = menus[74].empty() ? nullptr : menus[74].front())
    first->valueText.setText("< " + std::to_string(achievementsFirst) + "-" +
                             std::to_string(achievementsFirst + achievementsShown - 1) + " / " +
                             std::to_string(achievementsTotal) + " >");
  return n;
}

void Menu::showAchievementsTransfer(bool stored) {
  TRACE("Menu::showAchievementsTransfer");
  // reset() moves to the main page first, so if page 74 holds no store item the menu stays on the
  // main page.
  reset();
  AchievementManager* manager = assets ? assets->achievementManager : nullptr;
  MenuItems& items = menus[74];
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->id != MENU_ACTION_STORE_ACHIEVEMENTS) continue;
    currentMenu = 74;
    currentItem = static_cast<int>(i);
    // Stats received but not stored means Steam answered yet refused them; no stats at all is
    // taken as Steam not running.
    if (stored) items[i]->setValue(translate("Achievements saved to Steam."));
    else if (manager && manager->statsReceived) items[i]->setValue(translate("Steam did not take the achievements."));
    else items[i]->setValue(translate("Not transferred: Steam is not running."));
    return;
  }
}
