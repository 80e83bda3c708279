// The red count badge drawn beside icons (phone alerts, the shop's "Recent items" tab).
#include "objects/widgets/CountPill.h"

#include <string>

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"

// Without assets nothing is drawn. Without the picture, w and h stay 0, so the number is still
// drawn, centred on (x, y) itself.
int drawPill(int x, int y, Camera& camera, AssetManager* assets, int number) {
  TRACE("drawPill");
  if (!assets) return 0;
  AtlasImage* pill = assets->getAtlasImage("pack.png", "phone/pillRed");
  int count = 0;
  int w = 0;
  int h = 0;
  if (pill && pill->texture) {
    w = pill->w;
    h = pill->h;
    const SDL_Rect src{pill->x, pill->y, pill->w, pill->h};
    const SDL_Rect dst{x, y, pill->w, pill->h};
    count += camera.renderCropped(pill->texture, &src, &dst) ? 1 : 0;
  }
  CachedTextCollection* texts = assets->getCachedTexts("twentyone0", false);
  CachedText* label = texts ? texts->get(std::to_string(number)) : nullptr;
  // Centres the label on the badge: a 20 by 14 badge at x 100 and a label 8 wide put the label at
  // x 106.
  if (label) count += label->draw(x + w / 2 - label->width / 2, y + h / 2 - label->height / 2);
  return count;
}
