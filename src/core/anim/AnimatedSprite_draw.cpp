// Animated sprite drawing through the camera and the replay recorder.
#include "core/anim/AnimatedSprite.h"

#include "core/Trace.h"
#include "core/gfx/Camera.h"
#include "core/gfx/Recorder.h"

// Builds a SpriteView from the camera's fields and draws the copies planDraw returns, so culling,
// transforms and drawing order are all decided there.
int AnimatedSprite::draw(Camera& camera, int x, int y, int direction) {
  TRACE("AnimatedSprite::draw");
  const SpriteView view{camera.viewX, camera.viewY, camera.zoom, camera.renderWidth, camera.renderHeight};
  int count = 0;
  for (const ImageDrawCall& call : planDraw(view, x, y, direction)) {
    // While the camera suppresses rendering or is skipping frames, every copy is passed over
    // before the count, so the call returns 0.
    if (camera.suppressRendering || camera.skipFrames != 0) continue;
    SDL_Texture* texture = call.image->texture;
    const bool alphaChanged = call.color.a != 255;
    if (texture && alphaChanged) gRecorder.setTextureAlphaMod(texture, call.color.a);
    if (texture && call.colorModulated) gRecorder.setTextureColorMod(texture, call.color.r, call.color.g, call.color.b);
    if (texture) {
      gRecorder.renderCopyEx(camera.renderer, texture, &call.image->sourceRect, &call.destination, call.angle,
                            &call.center, static_cast<SDL_RendererFlip>(call.flip));
    }
    // An image whose file failed to load renders nothing, but the call still counts.
    ++count;
    // The copy is drawn, so the colour and then the alpha modulation are put back to 255, the
    // reverse of the order they were set. A later copy of the same texture then starts
    // unmodulated.
    if (texture && call.colorModulated) gRecorder.setTextureColorMod(texture, 255, 255, 255);
    if (texture && alphaChanged) gRecorder.setTextureAlphaMod(texture, 255);
  }
  { TRACE("AnimatedSprite::draw CHECKPOINT"); }
  return count;
}
