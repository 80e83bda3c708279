// Image button looks from atlas regions, the four loaders, and the per-frame draw.
#include "objects/widgets/Button.h"

#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"

namespace {
SDL_Rect regionRect(const AtlasImage* region) {
  // A missing region gives an empty rect, so its look gets a zero size.
  if (!region) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{region->x, region->y, region->w, region->h};
}

struct LoaderRow {
  const char* page;
  std::string idle, hover, pressed;
};
}  // namespace

// Updates the mouse state before checking looks, so a button without looks still tracks hover and
// press but draws nothing and returns 0.
int Button::draw(Camera& camera) {
  TRACE("Button::draw");
  Uint32 buttons = 0;
  const SDL_Point mouse = camera.getMousePosition(&buttons);
  const int previous = updateState(mouse.x, mouse.y, Camera::isMouseDownLeft(buttons));
  if (!looks) return 0;
  applyLook(previous);
  // A copy with no view offset and zoom 1 draws the sprite at screen pixels; x + width/2, y +
  // height is the bottom-centre anchor the looks use.
  Camera screen = camera;  // buttons stay in screen pixels whatever the view
  screen.viewX = 0;
  screen.viewY = 0;
  screen.zoom = 1.0f;
  return looks->draw(screen, x + width / 2, y + height, 1);
}

void Button::addStateImage(const std::string& page, const std::string& region, const std::string& look) {
  TRACE("Button::addStateImage");
  // Without looks or an asset manager, the region is missing and the look is given an empty rect.
  AtlasImage* image = looks && looks->assetManager ? looks->assetManager->getAtlasImage(page, region) : nullptr;
  addLook(page, regionRect(image), look);
}

// Replaces any looks with a new sprite holding idle, hover and pressed, and starts on idle.
static void loadRow(Button& button, AssetManager* assetManager, const LoaderRow& row) {
  button.looks = std::make_unique<AnimatedSprite>(assetManager);
  button.addStateImage(row.page, row.idle, "idle");
  button.addStateImage(row.page, row.hover, "hover");
  button.addStateImage(row.page, row.pressed, "pressed");
  button.looks->setAnimation("idle", 0, 0);
}

void Button::loadCloseButton(AssetManager* assetManager) {
  TRACE("Button::loadCloseButton");
  // The loaders do nothing once looks exist, so a second call keeps the first set.
  if (looks) return;
  // The close button uses the same region for idle and pressed.
  loadRow(*this, assetManager, {"build.png", "button-close", "button-close-hover", "button-close"});
}

void Button::loadMainMenuButton(AssetManager* assetManager, const std::string& name) {
  TRACE("Button::loadMainMenuButton");
  if (looks) return;
  loadRow(*this, assetManager, {"pack.png", "buttons/" + name, "buttons/" + name + "-hover", "buttons/" + name + "-press"});
}

void Button::loadSpeedButton(AssetManager* assetManager, int speed) {
  TRACE("Button::loadSpeedButton");
  if (looks) return;
  const std::string n = std::to_string(speed);
  loadRow(*this, assetManager, {"pack.png", "buttons/speed" + n + "x", "buttons/speed" + n + "xh", "buttons/speed" + n + "xp"});
}

void Button::loadLayerButton(AssetManager* assetManager, const std::string& iconName) {
  TRACE("Button::loadLayerButton");
  if (looks) return;
  looks = std::make_unique<AnimatedSprite>(assetManager);
  struct Look {
    const char* name;
    const char* region;
  };
  const Look backgrounds[] = {{"idle", "icons/button"}, {"hover", "icons/hover"}, {"pressed", "icons/pressed"}};
  for (const Look& b : backgrounds) addStateImage("pack.png", b.region, b.name);
  // The button takes the size of its idle look.
  width = looks->images.front()->sourceRect.w;
  height = looks->images.front()->sourceRect.h;
  const SDL_Rect icon = regionRect(assetManager ? assetManager->getAtlasImage("pack.png", "icons/" + iconName) : nullptr);
  // The icon is one more image over the backgrounds, with its own position, rotation and colour
  // frames for each look.
  Image* image = looks->addImage("main/pack.png", "icon", "TOP", icon.x, icon.y, icon.w, icon.h);
  struct IconLook {
    const char* look;
    int dropY;
    int r, g, b;
  };
  const IconLook iconLooks[] = {
      {"idle", 0, 52, 143, 93},
      {"hover", 0, 123, 177, 103},
      {"pressed", 1, 184, 141, 38},
  };
  for (const IconLook& l : iconLooks) {
    // Anchored at the bottom centre like the backgrounds; the pressed look's dropY of 1 moves the
    // icon 1 px down.
    image->addPositionFrame(l.look, new FramePosition(0, -(icon.w / 2), l.dropY - icon.h, true));
    image->addRotationFrame(l.look, new FrameRotation(0, 0, 0, 0, false, false));
    image->addColorFrame(l.look, new FrameColor(0, l.r, l.g, l.b, 255));
  }
  looks->setAnimation("idle", 0, 0);
}
