// Checkbox rows, count badges, component icon names, the step distance to a rectangle and tile quarters.
#include "core/gfx/InterfaceHelpers.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace {

// The floor tile at zoom 1, in logical pixels.
constexpr int kTileWidth = 48;
// pointInTile works on columns 0..47 and rows 0..22 of this zoom-1 tile, and its quarter tests
// split the columns at 23/24 and the rows at 10/11.
constexpr int kTileHeight = 23;

// The badge picture: 25 pixels high, a 6-pixel left cap, 13 stretchable pixels, a 6-pixel right cap.
constexpr int kPillHeight = 25;
// drawPill stretches only the 13-pixel middle strip to the text width, so the two caps keep their
// shape; the three source strips lie side by side in the atlas image from its x.
constexpr int kPillCap = 6;
constexpr int kPillMiddle = 13;

// Does nothing without a camera or renderer, but drawCheckbox still counts the fill as one
// operation.
void fillRect(Camera* camera, const SDL_Rect& rect, SDL_Color colour) {
  if (!camera || !camera->renderer) return;
  SDL_SetRenderDrawColor(camera->renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(camera->renderer, &rect);
}

}  // namespace

int drawCheckbox(Camera* camera, SDL_Point mouse, int x, int& y, int rowWidth, bool checked, bool& hovered, CachedText* label) {
  TRACE("drawCheckbox");
  const int labelHeight = label ? label->height : 0;
  // The font is completed before its handle is read; with no handle, h falls back to the label's
  // own height.
  if (label && label->font) label->font->complete();
  const int h = label && label->font && label->font->handle ? TTF_FontHeight(label->font->handle) : labelHeight;
  // The row is as tall as the larger of the label and font heights: a label 18 high in a 22-pixel
  // font gives a 22-pixel row, and y then grows by 25.
  const int rowHeight = std::max(labelHeight, h);
  int count = 0;
  // Half-open test: a mouse exactly at x + rowWidth or y + rowHeight is outside the row.
  if (mouse.x >= x && mouse.x < x + rowWidth && mouse.y >= y && mouse.y < y + rowHeight) {
    // The highlight is counted only when renderCroppedBox reports that it drew.
    if (camera) count += camera->renderCroppedBox(SDL_Rect{x, y, rowWidth, rowHeight}, 40, 68, 58, 255) ? 1 : 0;
    hovered = true;
  }
  if (camera && camera->renderer) {
    SDL_SetRenderDrawColor(camera->renderer, 200, 200, 200, 255);
    const SDL_Rect outline{x, y, h, h};
    SDL_RenderDrawRect(camera->renderer, &outline);
  }
  // The outline is counted even without a camera or renderer.
  count += 1;
  if (checked) {
    // The fill is inset 3 pixels on each side, so with h 22 it is 16 x 16.
    fillRect(camera, SDL_Rect{x + 3, y + 3, h - 6, h - 6}, SDL_Color{180, 180, 180, 255});
    count += 1;
  }
  // The label starts 6 pixels right of the box, which is h wide.
  if (label) count += label->draw(x + h + 6, y);
  y += rowHeight + 3;
  return count;
}

int drawPill(int x, int y, Camera* camera, AssetManager* assets, int count) {
  TRACE("drawPill");
  // Without a camera or assets nothing is drawn and 0 is returned.
  if (!camera || !assets) return 0;
  CachedTextCollection* texts = assets->getCachedTexts("twentyone0", true);
  CachedText* text = texts ? texts->get(std::to_string(count)) : nullptr;
  const int tw = text ? text->width : 0;
  const int th = text ? text->height : 0;
  AtlasImage* pill = assets->getAtlasImage("pack.png", "phone/pillRed");
  // The text ends at x, so the badge grows leftward: text 20 wide at x 100 gives left 94, the
  // middle at 100..119 stretched to 20, and the right cap at 120..125.
  const int left = x - tw - kPillCap;
  const int top = y - 12;
  if (pill && pill->texture) {
    const SDL_Rect sources[3] = {{pill->x, pill->y, kPillCap, kPillHeight},
                                 {pill->x + kPillCap, pill->y, kPillMiddle, kPillHeight},
                                 {pill->x + kPillCap + kPillMiddle, pill->y, kPillCap, kPillHeight}};
    const SDL_Rect destinations[3] = {{left, top, kPillCap, kPillHeight},
                                      {left + kPillCap, top, tw, kPillHeight},
                                      {left + kPillCap + tw, top, kPillCap, kPillHeight}};
    for (int i = 0; i < 3; i++) SDL_RenderCopy(camera->renderer, pill->texture, &sources[i], &destinations[i]);
  }
  // 3 is counted even when the pill image is missing and nothing was copied.
  int drawn = 3;
  // The count is drawn with its left edge at x - tw and centred on y by half its height.
  if (text) drawn += text->draw(x - tw, y - th / 2);
  return drawn;
}

std::string getComponentShopIcon(int index) {
  static const char* const icons[] = {"case", "mobo", "cpu", "gpu", "ram", "hdd", "psu", "fan"};
  // An index outside the table gives an empty string instead of reading past it.
  if (index < 0 || index >= static_cast<int>(std::size(icons))) return "";
  return icons[index];
}

int getDistanceFromObject(int x, int y, const SDL_Rect& rect) {
  int dx = 0, dy = 0;
  // rect.x + rect.w - 1 is the last column inside: a rectangle at x 10, w 5 spans 10..14, so x 17
  // gives dx 3.
  if (x > rect.x + rect.w - 1) dx = x - (rect.x + rect.w - 1);
  else if (x < rect.x) dx = rect.x - x;
  if (y > rect.y + rect.h - 1) dy = y - (rect.y + rect.h - 1);
  else if (y < rect.y) dy = rect.y - y;
  // Axis steps add up: (17, 2) against that rectangle with y 5, h 4 gives 3 + 3 = 6.
  return dx + dy;
}

int pointInTile(SDL_Point point, const SDL_Rect& tile) {
  // Width 0 is refused here because it would divide by zero below.
  if (tile.w == 0) return 0;
  int c = point.x - tile.x;
  int d = point.y - tile.y;
  // Left of or above the rectangle: outside (scaling down toward zero would pull -1 into column 0).
  if (c < 0 || d < 0) return 0;
  // Offsets are scaled to the 48-wide tile by whole factors: width 24 doubles them and width 96
  // halves them; any other width uses its integer quotient, rounded down.
  if (tile.w < kTileWidth) {
    c *= kTileWidth / tile.w;
    d *= kTileWidth / tile.w;
  } else if (tile.w > kTileWidth) {
    c /= tile.w / kTileWidth;
    d /= tile.w / kTileWidth;
  }
  if (c < 0 || c > kTileWidth - 1 || d < 0 || d > kTileHeight - 1) return 0;
  // e counts columns from the start of the right half.
  const int e = c - 24;
  // Top-left: inside when half the column reaches 11 minus the row; c 10, d 6 gives 5 >= 5, so 1,
  // while c 8, d 6 gives 4 >= 5, so 0.
  if (c <= 23 && d <= 10) return c / 2 >= 11 - d ? 1 : 0;
  // Top-right: the row must reach half of e; c 30 (e 6), d 2 gives 2 >= 3, false, so 0.
  if (c >= 24 && d <= 10) return d >= e / 2 ? 2 : 0;
  if (c <= 23) return c / 2 >= d - 11 ? 4 : 0;
  // Bottom-right: the rows left below d, 22 - d, must reach half of e.
  return 22 - d >= e / 2 ? 3 : 0;
}
