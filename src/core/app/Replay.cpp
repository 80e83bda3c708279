// The replay screen: its on-screen display and keys; playback itself belongs to the recorder.
#include "core/app/Replay.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/Camera.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Recorder.h"

Replay::~Replay() {
  delete timeText;
  delete upperText;
}

unsigned Replay::draw(Camera* camera, float) {
  TRACE("Replay::draw");
  // Nothing in the program starts a playback yet, so no records are performed here.
  unsigned result = 0;
  if (gRecorder.skipFrames != 0 || displayMode == 2 || !timeText) {
    needsUpdate = true;
    return result;
  }
  std::string help = translate("Replay: RIGHT - fast forward, ESC - exit, TAB - toggle osd. ");
  if (needsUpdate || gRecorder.framesPlayed % 60 == 0) {
    std::string time = formatDuration(gRecorder.framesPlayed / 60);
    timeText->setText(displayMode == 0 ? help + time : time);
  }
  timeText->draw(10, camera->renderHeight - timeText->height - 10);
  needsUpdate = false;
  if (displayMode == 1 || !upperText) return result + 1;
  upperText->draw(10, camera->renderHeight - upperText->height - timeText->height - 20);
  return result + 2;
}

bool Replay::onKeyDown(const SDL_Event& event) {
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE: gRecorder.state = 2; return false;
    case SDLK_RIGHT: gRecorder.skipFrames = 300; break;
    case SDLK_TAB:
      needsUpdate = true;
      displayMode = (displayMode + 1) % 3;
      break;
    default: break;
  }
  return true;
}

bool Replay::fastForward() {
  gRecorder.skipFrames = 300;
  return true;
}
