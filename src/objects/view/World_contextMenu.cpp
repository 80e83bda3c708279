// The context menu over the dimmed view: frame, title, entries, footer, and the arrow that picks a part of the picture.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/items/Item.h"

#include <cmath>

namespace {

// The menu is laid out above the hint bar's title line.
constexpr int kHintBarHeight = 109;
// The alpha passed to drawBlackscreen for the layer that dims the whole view under the menu.
constexpr int kDimAlpha = 180;
// The arrow's bobbing: amplitude in pixels, speed in radians per second of the effect clock.
constexpr double kBobPixels = 2.0;
// At 12.9 radians a second one bob takes about 0.49 seconds (2π / 12.9). The offset swings between
// -2 and 2 pixels once it is truncated to int.
constexpr double kBobSpeed = 12.9;
// The arrow point lies this far beside the part; the arrow's tip this far past the point.
constexpr int kArrowGap = 5;
// The tip offset and the bob move the arrow away from the point, never into the part.
constexpr int kArrowTip = 3;

const SDL_Color kMenuDark = palette::kDarkBlue;
const SDL_Color kMenuLight = palette::kLightBlue;
// Entry fills: normal, under the pointer.
const SDL_Color kEntryGreen{10, 140, 10, 255};
const SDL_Color kEntryGreenHover{20, 170, 20, 255};
const SDL_Color kEntryRed{140, 40, 40, 255};
const SDL_Color kEntryRedHover{170, 40, 40, 255};

// Returns 1 when the box was drawn, so that callers can add the result straight into their
// operation count.
int fill(Camera& view, const SDL_Rect& rect, SDL_Color c) { return view.renderCroppedBox(rect, c.r, c.g, c.b, 255) ? 1 : 0; }

// The part's texture pixel under the pointer is not fully transparent (a part without texture counts as solid).
bool solidUnder(AssetManager* assets, const PicturePart& part, SDL_Point p) {
  // With no texture, or an empty source, there is no pixel to test, so the part counts as hit.
  if (!part.texture || part.source.w <= 0 || part.source.h <= 0) return true;
  Texture* texture = assets ? assets->findTexture(part.texture) : nullptr;
  if (!texture) return true;
  // Maps the pointer from the drawn rectangle back into the source by proportion. For example, a
  // 20-pixel-wide source drawn 80 wide, with the pointer 40 pixels in, reads source x + 10. The
  // divisors are above zero because the caller skips empty parts.
  const int sx = part.source.x + (p.x - part.drawn.x) * part.source.w / part.drawn.w;
  const int sy = part.source.y + (p.y - part.drawn.y) * part.source.h / part.drawn.h;
  unsigned char rgba[4] = {0, 0, 0, 0};
  // A pixel that cannot be read counts as transparent, the same as one whose alpha byte is zero.
  return texture->getPixel(sx, sy, rgba) && rgba[3] != 0;
}

}  // namespace

// Dims the view, lays the menu out, then draws it front to back. The hover state (mouseInside,
// mouseEntry, and partUnderMouse through the arrow pass) is rebuilt from the pointer on every
// call, which is why resetMouse runs first. Returns the number of drawing operations.
int World::drawContextMenu(Camera* view, SDL_Point pointer, float dt) {
  TRACE("World::drawContextMenu");
  ContextMenu& menu = contextMenu;
  if (!view || menu.entries.empty()) return 0;
  const int W = view->renderWidth, H = view->renderHeight;
  int count = drawBlackscreen(view, kDimAlpha);
  CachedTextCollection* texts = assets ? assets->getCachedTexts("contextMenu", false) : nullptr;
  if (texts && !texts->font) texts = nullptr;
  // The layout must be computed before any menu position or size below is read. The hint bar's
  // height stays free at the bottom.
  menu.compute(texts, W, H - kHintBarHeight);
  menu.resetMouse();

  const SDL_Rect outer{menu.menuX, menu.menuY, menu.menuWidth, menu.menuHeight};
  count += fill(*view, outer, kMenuDark);
  if (SDL_PointInRect(&pointer, &outer)) menu.mouseInside = true;
  SDL_Rect inner{outer.x + menu.menuBorder, outer.y + menu.menuBorder, outer.w - 2 * menu.menuBorder,
                 outer.h - 2 * menu.menuBorder};
  // Only the inner panel is pulled back on screen when the frame runs past the right or bottom
  // edge; the outer frame keeps its place.
  if (inner.x + inner.w > W) inner.x = W - inner.w;
  if (inner.y + inner.h > H) inner.y = H - inner.h;
  count += fill(*view, inner, kMenuLight);

  const int left = inner.x + menu.menuMargin;
  const int titleHeight = menu.titleText ? menu.titleText->height : 0;
  if (menu.titleText) count += menu.titleText->draw(left + (menu.rowWidth - menu.titleText->width) / 2, inner.y + menu.rowInset);
  // The first row starts below the title's inset, the title, one row gap and a second inset.
  int y = inner.y + menu.rowInset + titleHeight + menu.rowGap + menu.rowInset;
  int listBottom = inner.y + inner.h - menu.menuMargin;
  if (menu.footerText) listBottom -= menu.footerText->height + menu.menuMargin;
  // A dark backdrop behind the picture and the entries, one pixel wider than a row on each side,
  // down to the footer's room.
  count += fill(*view, SDL_Rect{left - 1, y, menu.rowWidth + 2, listBottom - y}, kMenuDark);

  Item* item = menu.getTargetItem();
  // Draws the target's picture strip and information, and moves y past the picture so that the
  // entries follow it.
  if (item) count += drawContextMenuItem(view, pointer, left, y);

  CachedText* mark = texts ? texts->get("* ") : nullptr;
  for (size_t i = 0; i < menu.entries.size(); ++i) {
    const ContextMenuItem& entry = menu.entries[i];
    const SDL_Rect row{left, y, menu.rowWidth, menu.rowHeight};
    const bool under = SDL_PointInRect(&pointer, &row);
    // Rows do not overlap, so at most one row matches the pointer.
    if (under) menu.mouseEntry = static_cast<int>(i);
    if (entry.isDisabled()) count += fill(*view, row, under ? kEntryRedHover : kEntryRed);
    else count += fill(*view, row, under ? kEntryGreenHover : kEntryGreen);
    const int textX = left + menu.textInset, textY = y + menu.rowInset;
    int indent = 0;
    // Any nonzero mark reserves the width of "* " so that labels line up, but only marks 3 and 4
    // draw the asterisk.
    if (entry.mark != 0 && mark) {
      indent = mark->width;
      if (entry.mark == 3 || entry.mark == 4) count += mark->draw(textX, textY);
    }
    if (CachedText* label = texts ? texts->get(entry.label) : nullptr) count += label->draw(textX + indent, textY);
    if (!entry.sideText.empty()) {
      if (CachedText* side = texts ? texts->get(entry.sideText) : nullptr)
        count += side->draw(left + menu.rowWidth - menu.textInset - side->width, textY);
    }
    y += menu.rowGap + menu.rowHeight;
  }
  if (menu.footerText) count += menu.footerText->draw(left + menu.textInset, y + menu.menuMargin);

  // The part arrow appears only when the menu was opened from the facility view and has a target
  // item.
  if (item && menu.origin == originFacility) count += drawContextMenuMouseOverItem(view, pointer, dt, inner);
  return count;
}

// Walks the recorded picture parts from the last drawn (topmost) to the first, skipping the target
// item's own parts. The first eligible part gets the arrow by default. The first part with a solid
// pixel under the pointer moves the arrow to itself and becomes partUnderMouse. Returns 2 when the
// arrow and icon are drawn, otherwise 0.
int World::drawContextMenuMouseOverItem(Camera* view, SDL_Point pointer, float, const SDL_Rect& inner) {
  TRACE("World::drawContextMenuMouseOverItem");
  ContextMenu& menu = contextMenu;
  menu.partUnderMouse = nullptr;
  Item* own = menu.getTargetItem();
  bool haveArrow = false, onRight = false;
  SDL_Point point{0, 0};
  auto aimAt = [&](const PicturePart& part) {
    haveArrow = true;
    const SDL_Rect& r = part.drawn;
    const int spaceRight = inner.x + inner.w - (r.x + r.w);
    const int spaceLeft = r.x - inner.x;
    // The point goes on the right of the part when the room to its right inside the panel is
    // smaller than the room to its left.
    onRight = spaceRight < spaceLeft;
    point = SDL_Point{onRight ? r.x + r.w + kArrowGap : r.x - kArrowGap, r.y + r.h / 2};
  };
  for (auto it = menu.pictureParts.rbegin(); it != menu.pictureParts.rend(); ++it) {
    const PicturePart& part = *it;
    if (part.item == own || part.drawn.w <= 0 || part.drawn.h <= 0) continue;
    if (!haveArrow) aimAt(part);
    if (!SDL_PointInRect(&pointer, &part.drawn) || !solidUnder(assets, part, pointer)) continue;
    aimAt(part);
    menu.partUnderMouse = part.item;
    break;
  }
  if (!haveArrow || !view || !assets) return 0;
  AtlasImage* arrow = assets->getAtlasImage("build.png", "arrow-white-left");
  AtlasImage* icon = assets->getAtlasImage("build.png", "mouse-rmb");
  if (!arrow || !arrow->texture || !icon || !icon->texture) return 0;
  const int bob = static_cast<int>(kBobPixels * std::sin(globalState.effectClock * kBobSpeed));
  const SDL_Rect arrowSrc{arrow->x, arrow->y, arrow->w, arrow->h};
  const SDL_Rect iconSrc{icon->x, icon->y, icon->w, icon->h};
  SDL_Rect arrowDst{0, point.y - arrow->h / 2, arrow->w, arrow->h};
  SDL_Rect iconDst{0, point.y - icon->h / 2, icon->w, icon->h};
  // On the right the picture is drawn as stored; on the left it is flipped horizontally. The mouse
  // icon sits on the far side of the arrow from the part.
  if (onRight) {
    arrowDst.x = point.x + kArrowTip + bob;
    iconDst.x = arrowDst.x + arrow->w;
    SDL_RenderCopy(view->renderer, arrow->texture, &arrowSrc, &arrowDst);
  } else {
    arrowDst.x = point.x - kArrowTip - arrow->w - bob;
    iconDst.x = arrowDst.x - icon->w;
    SDL_RenderCopyEx(view->renderer, arrow->texture, &arrowSrc, &arrowDst, 0, nullptr, SDL_FLIP_HORIZONTAL);
  }
  SDL_RenderCopy(view->renderer, icon->texture, &iconSrc, &iconDst);
  // Counts the arrow and the icon without checking the render calls' results.
  return 2;
}
