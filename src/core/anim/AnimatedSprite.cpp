// Animated sprite: image placement, animation switching and advancing, and the per-image draw plan.
#include "core/anim/AnimatedSprite.h"

#include "core/Trace.h"

#include <algorithm>
#include <cmath>

AnimatedSprite::AnimatedSprite(AssetManager* assetManager) : assetManager(assetManager) {
  TRACE("AnimatedSprite::AnimatedSprite");
  // Every sprite starts with an "idle" animation of one frame, at frame 0.
  animations["idle"] = AnimationState{1, 0};
}

AnimatedSprite::~AnimatedSprite() {
  TRACE("AnimatedSprite::~AnimatedSprite");
  // The sprite owns its images, and reset deletes them.
  reset();
}

void AnimatedSprite::reset() {
  TRACE("AnimatedSprite::reset");
  // Deletes only the images; animations and their current frames stay.
  for (Image* image : images) delete image;
  images.clear();
}

void AnimatedSprite::addAnimation(const std::string& name, int frameCount) {
  TRACE("AnimatedSprite::addAnimation");
  // Adding a name again replaces its frame count and restarts it at frame 0.
  animations[name] = AnimationState{frameCount, 0};
}

Image* AnimatedSprite::addImage(const std::string& textureName, const std::string& name, const std::string& position,
                                int x, int y, int width, int height) {
  TRACE("AnimatedSprite::addImage");
  // "TOP" appends at the end of the list, last in the order planDraw walks, without checking for
  // an image of the same name.
  if (position == "TOP") {
    images.push_back(new Image(assetManager, textureName, name, x, y, width, height));
    return images.back();
  }
  auto insertAt = images.begin();
  // The first image already called name is returned as is and the arguments are ignored. Otherwise
  // the new image goes after the last image named position, or at the front when there is none:
  // [A, B] with position A gives [A, C, B], and with an unknown position [C, A, B].
  for (auto at = images.begin(); at != images.end(); ++at) {
    if ((*at)->name == name) return *at;
    if ((*at)->name == position) insertAt = at + 1;
  }
  Image* image = new Image(assetManager, textureName, name, x, y, width, height);
  images.insert(insertAt, image);
  return image;
}

void AnimatedSprite::setAnimation(const std::string& name, int mode, int frame) {
  TRACE("AnimatedSprite::setAnimation");
  // Mode 2 always restarts. Mode 0 restarts only when some image switches from another animation,
  // and any other mode only renames. Every image is switched to name in all cases.
  bool restart = mode == 2;
  for (Image* image : images) {
    if (mode == 0 && image->animationName != name) restart = true;
    image->animationName = name;
  }
  if (!restart) return;
  auto found = animations.find(name);
  // An unknown name gets a one-frame state. The frame lives in that shared state, so every image
  // on this animation jumps to it.
  if (found == animations.end()) found = animations.emplace(name, AnimationState{1, 0}).first;
  found->second.currentFrame = frame;
}

void AnimatedSprite::advanceAnimations() {
  TRACE("AnimatedSprite::advanceAnimations");
  // Every animation advances on each call, used or not, and wraps at its frame count: 3 frames run
  // 0, 1, 2, 0, while 0 or 1 frames stay at 0.
  for (auto& [name, state] : animations) {
    int next = state.currentFrame + 1;
    state.currentFrame = next < state.frameCount ? next : 0;
  }
}

SDL_Point AnimatedSprite::rotatePoint(int cx, int cy, int px, int py, double angle) {
  // Converts degrees to radians. The point turns around (cx, cy), and the float offsets are
  // truncated toward zero before being added back.
  double radians = angle * 0.01745329238474369;
  double s = std::sin(radians);
  double c = std::cos(radians);
  float rx = static_cast<float>(c * (px - cx) - s * (py - cy));
  float ry = static_cast<float>(s * (px - cx) + c * (py - cy));
  return SDL_Point{cx + static_cast<int>(rx), cy + static_cast<int>(ry)};
}

namespace {
bool rectIsOutside(const SpriteView& view, const SDL_Rect& r) {
  // The comparisons are strict, so a rectangle that only touches an edge counts as inside.
  return r.x > view.renderWidth || r.y > view.renderHeight || r.x + r.w < 0 || r.y + r.h < 0;
}
}  // namespace

std::vector<ImageDrawCall> AnimatedSprite::planDraw(const SpriteView& view, int x, int y, int direction) const {
  TRACE("AnimatedSprite::planDraw");
  std::vector<ImageDrawCall> calls;
  for (const Image* image : images) {
    auto state = animations.find(image->animationName);
    if (state == animations.end()) continue;
    // The shared frame is wrapped by its count, and a count of 0 gives frame 0.
    const int f = state->second.frameCount == 0 ? 0 : state->second.currentFrame % state->second.frameCount;
    const auto position = image->findPositionFrames(image->animationName, f);
    const auto rotation = image->findRotationFrames(image->animationName, f);
    const auto color = image->findColorFrames(image->animationName, f);
    // An image with no previous position or rotation keyframe, or whose position keyframe hides
    // it, is left out of the plan.
    if (!position.previous || !rotation.previous || !position.previous->visible) continue;

    // Fraction of the way from the previous keyframe to the next: previous at frame 2, next at
    // frame 6 and f 3 give 0.25.
    auto factor = [f](const FrameTransform* previous, const FrameTransform* next) {
      return static_cast<double>(f - previous->frame) / static_cast<double>(next->frame - previous->frame);
    };
    // The sprite's anchor in view coordinates.
    const int ax = x - view.viewX;
    const int ay = y - view.viewY;
    int w = image->sourceRect.w;
    int h = image->sourceRect.h;
    const bool mirrored = direction < 0;

    ImageDrawCall call;
    call.image = image;
    SDL_Rect& dst = call.destination;
    if (position.next) {
      double t = factor(position.previous, position.next);
      double px = (1 - t) * position.previous->x + t * position.next->x;
      double py = (1 - t) * position.previous->y + t * position.next->y;
      // Mirroring reflects the offset about the anchor and shifts the image by its width, so its
      // right edge lands where the left edge would have been. Adding 0.5 rounds the interpolated
      // offset.
      dst.x = mirrored ? static_cast<int>(ax - (px + 0.5 + w)) : static_cast<int>(px + 0.5 + ax);
      dst.y = static_cast<int>(py + 0.5 + ay);
    } else {
      dst.x = mirrored ? ax - (position.previous->x + w) : ax + position.previous->x;
      dst.y = ay + position.previous->y;
    }

    double angle = rotation.previous->angle;
    if (rotation.next) {
      double t = factor(rotation.previous, rotation.next);
      angle = t * rotation.next->angle + (1 - t) * rotation.previous->angle;
    }
    int cx = rotation.previous->centerX;
    int cy = rotation.previous->centerY;
    int flip = SDL_FLIP_NONE;
    if (mirrored) {
      // The angle and the rotation center are reflected as well, so the turn is mirrored too.
      angle = -angle;
      cx = w - cx;
      flip = SDL_FLIP_HORIZONTAL;
    }

    const float z = view.zoom;
    if (z != 1.0f) {
      // Zoom scales the offset from the anchor as well as the size: an offset of 10 at zoom 2
      // becomes 20.
      dst.x = static_cast<int>(static_cast<float>(dst.x - ax) * (z - 1.0f) + static_cast<float>(dst.x));
      dst.y = static_cast<int>(static_cast<float>(dst.y - ay) * (z - 1.0f) + static_cast<float>(dst.y));
      w = static_cast<int>(static_cast<float>(w) * z);
      h = static_cast<int>(static_cast<float>(h) * z);
    }
    dst.w = w;
    dst.h = h;

    if (rotation.previous->flipHorizontal) {
      // A keyframe flip turns the image about its rotation center. XOR lets it cancel the
      // mirroring flip, while the vertical flip below is only ever set.
      dst.x += 2 * cx - w;
      cx = w - cx;
      flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (rotation.previous->flipVertical) {
      dst.y += 2 * cy - h;
      cy = h - cy;
      flip |= SDL_FLIP_VERTICAL;
    }

    if (angle == 0) {
      if (rectIsOutside(view, dst)) continue;
    } else {
      // The corners are rotated around the center relative to dst's origin. Their bounding box,
      // padded by one pixel on each side, is what gets tested against the view.
      const SDL_Point corners[4] = {rotatePoint(cx, cy, 0, 0, angle), rotatePoint(cx, cy, 0, h, angle),
                                    rotatePoint(cx, cy, w, 0, angle), rotatePoint(cx, cy, w, h, angle)};
      int minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
      for (const SDL_Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
      SDL_Rect test{dst.x + minX - 1, dst.y + minY - 1, maxX - minX + 2, maxY - minY + 2};
      if (rectIsOutside(view, test)) continue;
    }

    if (color.previous) {
      const FrameColor& p = *color.previous;
      int r = p.red, g = p.green, b = p.blue, a = p.alpha;
      if (color.next) {
        const FrameColor& n = *color.next;
        double t = factor(color.previous, color.next);
        r = static_cast<int>(t * n.red + (1 - t) * p.red);
        g = static_cast<int>(t * n.green + (1 - t) * p.green);
        b = static_cast<int>(t * n.blue + (1 - t) * p.blue);
        a = static_cast<int>((1 - t) * p.alpha + t * n.alpha);
      }
      call.color = SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
      // Modulation is flagged only when some color channel is below 255; alpha plays no part in
      // this flag.
      call.colorModulated = !(r == 255 && g == 255 && b == 255);
    }
    call.angle = angle;
    call.center = SDL_Point{cx, cy};
    call.flip = flip;
    calls.push_back(call);
  }
  return calls;
}
