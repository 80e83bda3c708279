// The context menu's item: its picture, the information block (wear, power, hash rates, pending work), and the challenge list.
#include "objects/world/World.h"
#include "objects/view/ObjectDraw.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/CachedTextAlign.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/catalogue/Object.h"
#include "objects/items/Item.h"
#include "objects/persons/TaskVocabulary.h"

#include <algorithm>
#include <string>

namespace {

// The picture square's side at picture scale 1.
constexpr int kPictureSide = 68;
// A fan is drawn alone at this zoom, seen from the front.
constexpr float kFanZoom = 8.0f;
constexpr int kMenuFanShape = 0;
// The object drawing's mode for an item picture in a list.
constexpr int kListMode = 32;
const SDL_Color kWhite{255, 255, 255, 255};
// Inner spacing of the information block.
constexpr int kInfoInset = 5;
constexpr int kIconGap = 5;
// The challenge list ends this far left of the side panel.
constexpr int kChallengeRightGap = 10;

const SDL_Color kFanStrip{64, 64, 64, 255};
const SDL_Color kComponentStrip = palette::kComponentPurple;
const SDL_Color kItemStrip{200, 165, 130, 255};

// The display form of a mining target: the two server workloads are words, coin tickers stay as they are.
std::string miningTargetName(const std::string& key) {
  if (key == "Database server" || key == "Web server") return translate(key);
  return key;
}

}  // namespace

int World::drawContextMenuItem(Camera* view, SDL_Point, int x, int& y) {
  TRACE("World::drawContextMenuItem");
  ContextMenu& menu = contextMenu;
  Item* item = menu.getTargetItem();
  if (!view || !item) return 0;
  const int side = kPictureSide * menu.pictureScale;
  const SDL_Rect strip{x, y, menu.rowWidth, side};
  const Object* type = item->type();
  const bool fan = type && type->type == itFAN;
  const SDL_Color c = fan ? kFanStrip : item->isComponent() ? kComponentStrip : kItemStrip;
  int count = view->renderCroppedBox(strip, c.r, c.g, c.b, 255) ? 1 : 0;

  // The picture's box: the square, narrowed to the strip when the strip is narrower.
  const int boxW = std::min(side, menu.rowWidth);
  const SDL_Rect square{x + (menu.rowWidth - boxW) / 2, y, boxW, side};
  menu.pictureParts.clear();
  menu.recordingParts = true;
  const float zoomBefore = view->zoom;
  // The picture stays inside its strip, under the title and above the entries, whatever its offsets.
  const bool cropBefore = view->cropEnabled;
  const SDL_Rect cropRectBefore = view->cropRect;
  SDL_Rect inside = strip;
  if (cropBefore) SDL_IntersectRect(&strip, &cropRectBefore, &inside);
  view->cropEnabled = true;
  view->cropRect = inside;
  if (fan) {
    view->zoom = kFanZoom;
    count += drawFan(view, item, menu.getTargetSubItem(), square, globalState.effectClock, kWhite, kMenuFanShape);
  } else if (type) {
    // Placed like the shop's pictures, the type's drawing offset included, so that it stands in the middle.
    view->zoom = fittedZoom(type, item->ori, square.w, square.h, static_cast<float>(menu.pictureScale * type->shopImageZoom));
    count += drawItemInRect(view, item, square, kListMode);
  }
  menu.recordingParts = false;
  view->zoom = zoomBefore;
  view->cropEnabled = cropBefore;
  view->cropRect = cropRectBefore;

  y += side + menu.rowGap;
  count += drawContextInfo(view, item, strip);
  return count;
}

int World::drawContextInfo(Camera* view, Item* item, const SDL_Rect& rect) {
  TRACE("World::drawContextInfo");
  CachedTextCollection* texts = assets && view ? assets->getCachedTexts("thin12black", false) : nullptr;
  if (!texts || !texts->font || !item) return 0;
  std::string text;
  const Object* type = item->type();
  if (type && type->canWearOut())
    text += translate("Wear", "hardware gets worn out") + ": " + formatNumber(item->getCurrentWear(globalState.datum) * 100, 0) + "%\n";
  const Mining& mining = item->mining;
  if (mining.kW > 0) {
    if (mining.kWafterPER >= 1) text += formatNumber(mining.kWafterPER, 1) + "kW";
    else text += formatNumber(mining.kWafterPER * 1000, 0) + "W";
    // Without power after the supply there is no efficiency to show (it would divide by zero).
    if (mining.kWafterPER > 0) text += " @" + formatNumber(mining.kW * 100 / mining.kWafterPER, 0) + "%";
  }
  for (const auto& [key, ths] : mining.hashRateCoinTHs)
    text += "\n" + miningTargetName(key) + " " + GlobalState::formatHashRateTHs(ths);

  ContextMenu& menu = contextMenu;
  int count = 0;
  int above = rect.y + rect.h - kInfoInset;  // the lowest y the icons may reach
  if (!text.empty()) {
    if (!menu.infoText) {
      menu.infoText = texts->newText().release();
      menu.infoText->pinned = true;
    }
    menu.infoText->setTextWrapped(text, rect.w - 2 * kInfoInset);
    above -= menu.infoText->height;
    count += menu.infoText->draw(rect.x + kInfoInset, above);
  }

  std::map<int, int> pending;
  drawContextItemBacklog(view, menu.getTargetSubItem(), pending);
  item->recursiveIterate([&](Item& part) {
    drawContextItemBacklog(view, &part, pending);
    return true;
  });
  for (const auto& [task, n] : pending) {
    AtlasImage* icon = assets->getAtlasImage("pack.png", getTaskIcon(task));
    if (!icon || !icon->texture || icon->w <= 0 || icon->h <= 0) continue;
    const SDL_Rect src{icon->x, icon->y, icon->w, icon->h};
    const SDL_Rect dst{rect.x + kInfoInset, above - kIconGap - icon->h, icon->w, icon->h};
    count += view->renderCropped(icon->texture, &src, &dst) ? 1 : 0;
    if (n > 1) {
      if (CachedText* times = texts->get(" x " + std::to_string(n)))
        count += times->draw(dst.x + dst.w, dst.y + (dst.h - times->height) / 2);
    }
    above = dst.y;
  }
  return count;
}

void World::drawContextItemBacklog(Camera*, Item* item, std::map<int, int>& counts) {
  if (!item) return;
  for (const BacklogEntry& entry : item->backlog.entries)
    if (entry.req > entry.spent) counts[entry.task]++;
}

int World::drawChallenges(Camera* view) {
  TRACE("World::drawChallenges");
  const auto& challenges = globalState.scenario.challenges;
  if (!view || !assets || challenges.empty()) return 0;
  CachedTextCollection* top = assets->getCachedTexts("twentyone1", false);
  CachedTextCollection* sub = assets->getCachedTexts("thin16gray", false);
  const int right = view->renderWidth - getUIpanelWidth() - kChallengeRightGap;
  int count = 0, y = 1;
  // With the phone open, a line that would reach under it wraps in the room between the phone and the panel.
  const int phoneRight = isPhoneShown() ? phone.frame.x + phone.frame.w + kChallengeRightGap : 0;
  auto line = [&](CachedTextCollection* texts, const std::string& title) {
    CachedText* text = texts && texts->font ? texts->get(title) : nullptr;
    if (!text) return;
    // Its lines stay right-aligned with the rest of the list.
    if (right - text->width < phoneRight && right - phoneRight > 0)
      if (CachedText* wrapped = getRightAligned(*texts, title, right - phoneRight)) text = wrapped;
    count += text->draw(right - text->width, y);
    y += text->height;
  };
  for (const auto& challenge : challenges) {
    if (!challenge || challenge->parentId != 0) continue;
    line(top, challenge->title);
    for (const auto& child : challenges)
      if (child && child->parentId == challenge->id) line(sub, child->title);
  }
  return count;
}
