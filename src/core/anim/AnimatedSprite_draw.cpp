// Animated sprite drawing through the camera and the replay recorder (wired when the drawing core lands).
#include "core/anim/AnimatedSprite.h"

#include "core/Trace.h"

int AnimatedSprite::draw(Camera& camera, int x, int y, int direction) {
  TRACE("AnimatedSprite::draw");
  (void)camera;
  (void)x;
  (void)y;
  (void)direction;
  { TRACE("AnimatedSprite::draw CHECKPOINT"); }
  return 0;
}
