// What the facility pass draws over the tiles: work-progress and worn-out icons, the people's queued icons and the numbers overlay.
#include "objects/world/World.h"

#include <cmath>
#include <string>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/items/Item.h"

namespace {

// The worn-out mark shows while the blink phase is above this.
constexpr double kWornOutBlinkOn = 0.3;
// The blink phase advances half a cycle per second of the effect clock.
constexpr double kBlinkRate = 0.5;
// The progress bar under the work icon, in zoom-1 pixels.
constexpr float kBarLeft = 2.0f, kBarTop = 18.0f, kBarHeight = 2.0f, kBarWidth = 13.0f;
constexpr SDL_Color kBarColour{38, 245, 43, 255};

// The picture's zoomed size centred on the rectangle.
SDL_Rect centredIcon(const AtlasImage& image, const SDL_Rect& on, float zoom) {
  // Scales the picture by zoom, truncating, and centres it on the rectangle. For example, a 16×16
  // image at zoom 2 on {100, 50, 32, 32} gives {100, 50, 32, 32}.
  const int w = static_cast<int>(static_cast<float>(image.w) * zoom), h = static_cast<int>(static_cast<float>(image.h) * zoom);
  const int x = static_cast<int>(static_cast<float>(on.x) + static_cast<float>(on.w) / 2.0f - static_cast<float>(w) / 2.0f);
  const int y = static_cast<int>(static_cast<float>(on.y) + static_cast<float>(on.h) / 2.0f - static_cast<float>(h) / 2.0f);
  return SDL_Rect{x, y, w, h};
}

}  // namespace

int World::drawFacilityProgressIcons(Camera* view) {
  TRACE("World::drawFacilityProgressIcons");
  if (!view || !assets) return 0;
  // blink is the fractional part of half the effect clock, so it runs from 0 to 1 every 2 seconds.
  // The worn-out mark shows while blink is above 0.3, which is 1.4 seconds of every 2.
  const double phase = globalState.effectClock * kBlinkRate;
  const double blink = phase - std::floor(phase);
  AtlasImage* work = assets->getAtlasImage("pack.png", "underconstruction");
  AtlasImage* worn = assets->getAtlasImage("build.png", "crveni-uzvik");
  const float z = view->zoom;
  int ops = 0;
  for (const auto& [item, mark] : facilityFrame.jobMarks) {
    // Entries with no job item or with rect.x equal to −1 are skipped.
    if (mark.rect.x == -1 || !mark.jobItem) continue;
    Item* jobItem = mark.jobItem;
    if (!jobItem->drawWearOutIcon) {
      if (!work || !work->texture) continue;
      SDL_Rect icon = centredIcon(*work, mark.rect, z);
      SDL_Rect source{work->x, work->y, work->w, work->h};
      // The alpha is changed only for a mark that is not opaque. It is set back to 255 afterwards,
      // because the texture is shared with the other marks drawn from it.
      if (mark.alpha != 255) SDL_SetTextureAlphaMod(work->texture, static_cast<Uint8>(mark.alpha));
      SDL_RenderCopy(view->renderer, work->texture, &source, &icon);
      if (mark.alpha != 255) SDL_SetTextureAlphaMod(work->texture, 255);
      const double progress = jobItem->backlog.getProgress();
      // The bar is 13 × zoom × progress pixels wide. Any progress above zero shows at least 1
      // pixel: at zoom 1, progress 0.05 gives 0.65, which truncates to 0 and is raised to 1.
      int width = static_cast<int>(kBarWidth * z * static_cast<float>(progress));
      if (progress > 0 && width < 1) width = 1;
      SDL_Rect bar{icon.x + static_cast<int>(kBarLeft * z), icon.y + static_cast<int>(kBarTop * z), width,
                   static_cast<int>(kBarHeight * z)};
      SDL_SetRenderDrawColor(view->renderer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
      SDL_RenderFillRect(view->renderer, &bar);
      // The icon and the bar count as two operations.
      ops += 2;
    } else if (blink > kWornOutBlinkOn) {
      if (!worn || !worn->texture) continue;
      SDL_Rect icon = centredIcon(*worn, mark.rect, z);
      SDL_Rect source{worn->x, worn->y, worn->w, worn->h};
      SDL_RenderCopy(view->renderer, worn->texture, &source, &icon);
      ops++;
    }
  }
  return ops;
}

int World::drawOverlayQueue(Camera* view) {
  if (!view) return 0;
  int ops = 0;
  for (const OverlayEntry& entry : facilityFrame.overlayQueue) {
    // An entry with a texture is copied from its source rectangle. An entry without one fills its
    // destination in the entry's colour.
    if (entry.texture) {
      SDL_RenderCopy(view->renderer, entry.texture, &entry.source, &entry.destination);
    } else {
      SDL_SetRenderDrawColor(view->renderer, entry.colour.r, entry.colour.g, entry.colour.b, entry.colour.a);
      SDL_RenderFillRect(view->renderer, &entry.destination);
    }
    ops++;
  }
  return ops;
}

int World::drawLayerNumbers(Camera* view) {
  if (!view || !assets || facilityFrame.layerNumbers.empty()) return 0;
  CachedTextCollection* texts = assets->getCachedTexts("thin12", false);
  if (!texts) return 0;
  int ops = 0;
  for (const LayerNumber& number : facilityFrame.layerNumbers) {
    // Each number's text is found by its decimal string and centred on the number's point.
    CachedText* text = texts->get(std::to_string(number.value));
    if (text) ops += text->draw(number.x - text->width / 2, number.y - text->height / 2);
  }
  return ops;
}
