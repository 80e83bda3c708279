// The phone's frame: per-frame timers and placement, the open and close animation, the body, the display and the clock.
#include "objects/phone/Phone.h"

#include <algorithm>
#include <cstdio>

#include "core/Easing.h"
#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "objects/company/GlobalState.h"

namespace {

// The right-hand panel's width and the bottom bar's height, which the phone is centred beside and above.
constexpr int kPanelWidth = 240;
constexpr int kBottomBar = 110;
// The phone keeps at least this far from the left edge, and its top below the top bar's cash and coin figures
// (at 1280 x 720 its foot then reaches a few pixels into the hint bar's free space above the title line).
constexpr int kMinLeft = 20;
constexpr int kMinTop = 28;
// Opening runs 1 down to 0 at this rate a second (0.4 s); closing 1 up to 2 at the other (0.5 s).
constexpr float kOpenRate = 2.5f;
constexpr float kCloseRate = 2.0f;
// The display starts this far below the body's top and reaches this far into the bottom image.
constexpr int kDisplayTop = 50;
constexpr int kDisplayExtra = 29;
constexpr int kClockY = 55;
constexpr int kCloseButtonGap = 10;

}  // namespace

void Phone::prepare(Camera* newCamera, SDL_Point pointer, float seconds) {
  TRACE("Phone::prepare");
  camera = newCamera;
  mouseX = pointer.x;
  mouseY = pointer.y;
  frameTime = seconds;
  scrollBar.updateDelay(seconds);
  game.pulse = std::max(0.0f, game.pulse - seconds);
  ownedText(clockText, "thin16", kOffWhite);
  resetMouse();
  if (camera) {
    frame.x = std::max((camera->renderWidth - kPanelWidth) / 2 - frame.w / 2, kMinLeft);
    frame.y = std::max((camera->renderHeight - kBottomBar) / 2 - frame.h / 2, kMinTop);
  }
  if (openProgress > 0) openProgress = std::max(0.0f, openProgress - kOpenRate * seconds);
  if (closeProgress > 0) {
    closeProgress += kCloseRate * seconds;
    if (closeProgress > 2) {
      closeProgress = 2;
      visible = false;
    }
  }
  waitingForContactToTypeMessage();
}

int Phone::animatedTop() const {
  const int height = camera ? camera->renderHeight : frame.y + frame.h;
  const int travel = height - frame.y;
  if (openProgress > 0) return frame.y + static_cast<int>(travel * easeInOutBack(openProgress));
  if (closeProgress >= 1) return frame.y + static_cast<int>(travel * easeInOutBack(closeProgress - 1));
  return frame.y;
}

int Phone::drawImageAt(const AtlasImage* image, int x, int y) {
  if (!image || !camera) return 0;
  const SDL_Rect source{image->x, image->y, image->w, image->h};
  const SDL_Rect target{x, y, image->w, image->h};
  if (image->texture) camera->renderCropped(image->texture, &source, &target);
  return 1;
}

int Phone::drawMainPanel() {
  TRACE("Phone::drawMainPanel");
  const int y = animatedTop();
  const SDL_Point mouse{mouseX, mouseY};
  const SDL_Rect body{frame.x, y, frame.w, frame.h};
  mouseInside = SDL_PointInRect(&mouse, &body);
  AtlasImage* top = assets ? assets->getAtlasImage("pack.png", "phone/phone-top") : nullptr;
  AtlasImage* bottom = assets ? assets->getAtlasImage("pack.png", "phone/phone-bottom") : nullptr;
  AtlasImage* left = assets ? assets->getAtlasImage("pack.png", "phone/phone-left") : nullptr;
  AtlasImage* right = assets ? assets->getAtlasImage("pack.png", "phone/phone-right") : nullptr;
  const int topH = top ? top->h : 0;
  const int bottomH = bottom ? bottom->h : 0;
  const int leftW = left ? left->w : 0;
  const int rightW = right ? right->w : 0;
  const int middle = frame.h - topH - bottomH;
  screenRect = SDL_Rect{frame.x + leftW, y + kDisplayTop, frame.w - leftW - rightW, middle + kDisplayExtra};
  if (!camera) return 0;
  int count = 0;
  camera->renderCroppedBox(screenRect, 27, 27, 27, 255);
  count++;
  switch (screen) {
    case screenBank: count += drawScreenBank(); break;
    case screenGame: count += drawScreenGame(); break;
    case screenNews: count += drawScreenNews(); break;
    case screenContacts: count += drawScreenContacts(); break;
    case screenBills: count += drawScreenBills(); break;
    case screenAlerts: count += drawScreenAlerts(); break;
    case screenMessages: count += drawScreenMessages(); break;
    case screenHome: count += drawScreenHome(); break;
    default: break;
  }
  if (left && left->texture) {
    const SDL_Rect source{left->x, left->y, left->w, left->h};
    const SDL_Rect target{frame.x, y + topH, leftW, middle};
    camera->renderCropped(left->texture, &source, &target);
    count++;
  }
  if (right && right->texture) {
    const SDL_Rect source{right->x, right->y, right->w, right->h};
    const SDL_Rect target{frame.x + frame.w - rightW, y + topH, rightW, middle};
    camera->renderCropped(right->texture, &source, &target);
    count++;
  }
  count += drawImageAt(top, frame.x, y);
  count += drawImageAt(bottom, frame.x, y + frame.h - bottomH);
  if (globalState) {
    if (CachedText* clock = ownedText(clockText, "thin16", kOffWhite)) {
      const GameTime now(globalState->datum);
      char text[16];
      std::snprintf(text, sizeof text, "%02d:%02d", now.hour(), now.minute());
      if (clock->text != text) clock->setText(text);
      count += clock->draw(screenRect.x + screenRect.w / 2 - clock->width / 2, y + kClockY);
    }
  }
  return count;
}

int Phone::drawCloseButton() {
  TRACE("Phone::drawCloseButton");
  closeButton.x = screenRect.x + screenRect.w / 2 - closeButton.width / 2;
  closeButton.y = screenRect.y + screenRect.h + kCloseButtonGap;
  return camera ? closeButton.draw(*camera) : 0;
}
