// Message box: show, per-frame layout, zoomed panel, contents and the two ways to close it.
#include "objects/widgets/MessageBoxUI.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/widgets/ButtonDraw3D.h"

#include <algorithm>

// Deletes the two texts that prepare() makes. The Close label is fetched from the collection each
// time and is not held here.
MessageBoxUI::~MessageBoxUI() {
  TRACE("MessageBoxUI::~MessageBoxUI");
  delete titleText;
  delete messageText;
}

void MessageBoxUI::init(AssetManager* newAssets) {
  TRACE("MessageBoxUI::init");
  assets = newAssets;
  closeButton.loadCloseButton(assets);
}

CachedText* MessageBoxUI::closeLabel() {
  if (!assets) return nullptr;
  CachedTextCollection* texts = assets->getCachedTexts("contextMenu", false);
  if (!texts || !texts->font) return nullptr;
  return texts->get(translate("Close", "imperative. Close a screen, ex. close the shop screen."));
}

// The assets of the first call stay: newAssets is used only while assets is null. The zoom
// restarts from origin, and the panel returns to 400 by 300, so a bigger earlier message does not
// keep the box large.
void MessageBoxUI::show(AssetManager* newAssets, SDL_Point origin, const std::string& newTitle,
                        const std::string& newMessage, const AtlasImage* picture) {
  TRACE("MessageBoxUI::show");
  visible = true;
  if (!assets) init(newAssets);
  if (picture) {
    pictureTexture = picture->texture;
    pictureSource = SDL_Rect{picture->x, picture->y, picture->w, picture->h};
  } else {
    // Without a picture the source becomes empty, so the layout counts it as 0 by 0 and draw()
    // skips rendering it.
    gAppLog.log("ERROR: MessageBoxUI::show without a picture");
    pictureTexture = nullptr;
    pictureSource = SDL_Rect{0, 0, 0, 0};
  }
  title = newTitle;
  message = newMessage;
  zoom.zoomProgress = 0;
  zoom.zoomOrigin = origin;
  zoom.zoomOpening = true;
  panel = SDL_Rect{20, 20, 400, 300};
  // Only the picture is known yet; the texts are laid out (and the height grown) in prepare().
  panel.w = std::max(panel.w, pictureSource.w + 2 * boxMargin);
}

void MessageBoxUI::placePanel(int renderWidth, int renderHeight) {
  // Centres the panel in the render area less 240 by 120. At 1280 by 720, a 400 by 300 panel goes
  // to (320, 150). x stays at least 20, but y has no floor.
  panel.x = std::max((renderWidth - 240) / 2 - panel.w / 2, 20);
  panel.y = (renderHeight - 120) / 2 - panel.h / 2;
}

int MessageBoxUI::neededHeight(int closeLabelHeight, int titleHeight, int messageHeight) const {
  // Follows the stacking in draw(): margins above the title, under the message and at the bottom,
  // plus spacing after the title, after the picture and twice inside the button. Label 16, title
  // 24, picture 100 and message 40 need 272, so a 300 panel keeps its height.
  return closeLabelHeight + 4 * boxSpacing + titleHeight + pictureSource.h + messageHeight + 3 * boxMargin;
}

void MessageBoxUI::expandIf() {
  // Only grows the panel. The height waits until both texts exist.
  panel.w = std::max(panel.w, pictureSource.w + 2 * boxMargin);
  if (!titleText || !messageText) return;
  CachedText* label = closeLabel();
  panel.h = std::max(panel.h, neededHeight(label ? label->height : 0, titleText->height, messageText->height));
}

void MessageBoxUI::prepare(Camera* newCamera, SDL_Point mouse, float seconds) {
  TRACE("MessageBoxUI::prepare");
  camera = newCamera;
  mouseX = mouse.x;
  mouseY = mouse.y;
  frameTime = seconds;
  // The panel is placed before the texts are rewrapped and the panel grown, so any growth moves
  // the panel on the next frame.
  if (camera) placePanel(camera->renderWidth, camera->renderHeight);
  if (!titleText && assets && camera) {
    Font* chat = assets->getFont("chat");
    Font* thin = assets->getFont("thin16");
    // Both texts are made only when both fonts load. Otherwise they stay null and draw() draws
    // nothing.
    if (chat && thin) {
      titleText = new CachedText(camera, chat, SDL_Color{255, 255, 255, 255}, static_cast<const char*>(nullptr));
      titleText->shadowOffset = 1;
      messageText = new CachedText(camera, thin, palette::kLightText, static_cast<const char*>(nullptr));
    }
  }
  if (titleText && messageText) {
    // Rewraps every frame to the panel width less both margins.
    titleText->setTextWrapped(title, panel.w - 2 * boxMargin);
    messageText->setTextWrapped(message, panel.w - 2 * boxMargin);
  }
  expandIf();
  resetMouse();
}

int MessageBoxUI::drawMainPanel() {
  TRACE("MessageBoxUI::drawMainPanel");
  SDL_Rect r = panel;
  updateZoomAnimation(zoom, r, frameTime);
  if (camera && camera->renderer) {
    SDL_SetRenderDrawColor(camera->renderer, palette::kLightBlue.r, palette::kLightBlue.g, palette::kLightBlue.b, 255);
    SDL_RenderFillRect(camera->renderer, &r);
  }
  return 1;
}

int MessageBoxUI::draw() {
  TRACE("MessageBoxUI::draw");
  if (!camera || !titleText || !messageText) return 0;
  const int px = panel.x, pw = panel.w;
  int count = 0;
  int y = panel.y + boxMargin;
  count += titleText->draw(px + pw / 2 - titleText->width / 2, y);
  y += titleText->height + boxSpacing;
  const SDL_Rect picture{px + pw / 2 - pictureSource.w / 2, y, pictureSource.w, pictureSource.h};
  if (pictureTexture) camera->renderCropped(pictureTexture, &pictureSource, &picture);
  count += 1;
  y += boxSpacing + pictureSource.h;
  count += messageText->draw(px + pw / 2 - messageText->width / 2, y);
  CachedText* label = closeLabel();
  ButtonDraw3D painter(camera, panel, mouseX, mouseY);
  painter.setGreenColor();
  const int lw = label ? label->width : 0;
  const int lh = label ? label->height : 0;
  // The button sits boxMargin under the message, centred, and is buttonMargin wider than the label
  // on each side. With px 320, pw 400 and a label 60 wide, it starts at 478 and is 84 wide.
  count += painter.draw(px + pw / 2 - lw / 2 - buttonMargin, y + messageText->height + boxMargin, lw + 2 * buttonMargin,
                        lh + 2 * boxSpacing, label, &closeHovered);
  return count;
}

int MessageBoxUI::drawCloseButton() {
  TRACE("MessageBoxUI::drawCloseButton");
  // Placed again on every call, 5 pixels in from the panel's top-right corner, because the panel
  // moves with the render size.
  closeButton.x = panel.x + panel.w - closeButton.width - 5;
  closeButton.y = panel.y + 5;
  return camera ? closeButton.draw(*camera) : 0;
}

// Keeps the title, the message, their texts and the assets, so a later show() reuses them.
void MessageBoxUI::reset() {
  visible = false;
  pictureTexture = nullptr;
  pictureSource = SDL_Rect{0, 0, 0, 0};
}

bool MessageBoxUI::close() {
  TRACE("MessageBoxUI::close");
  reset();
  resetMouse();
  return true;
}
