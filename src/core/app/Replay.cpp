// The replay screen: starts a playback, plays one recorded frame a frame, its on-screen display and keys.
#include "core/app/Replay.h"

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Recorder.h"

Replay::~Replay() {
  delete timeText;
  delete upperText;
}

// The recorder is started first, so a file that fails to open leaves the previous texts and
// display mode untouched.
bool Replay::start(Camera* camera, AssetManager* assets, const std::string& path) {
  TRACE("Replay::start");
  if (!gRecorder.startPlayback(path, assets, camera)) return false;
  displayMode = 0;
  needsUpdate = true;
  delete timeText;
  delete upperText;
  timeText = upperText = nullptr;
  if (!assets) return true;  // without fonts the replay plays without its texts
  const SDL_Color white{255, 255, 255, 255};
  timeText = new CachedText(camera, assets->getFont("chat"), white, "");
  // The upper text keeps only what follows the last slash or backslash, for example "a/b\c" shows
  // "c".
  const size_t slash = path.find_last_of("/\\");
  upperText = new CachedText(camera, assets->getFont("chat"), white, slash == std::string::npos ? path : path.substr(slash + 1));
  return true;
}

// Returns the recorder's render-call count plus one for each text drawn.
unsigned Replay::draw(Camera* camera, float) {
  TRACE("Replay::draw");
  const unsigned result = static_cast<unsigned>(gRecorder.play(camera));
  // While fast-forwarding, or with the display off, no text is drawn. needsUpdate makes the time
  // text rebuild as soon as it shows again.
  if (gRecorder.skipFrames != 0 || displayMode == 2 || !timeText) {
    needsUpdate = true;
    return result;
  }
  std::string help = translate("Replay: RIGHT - fast forward, ESC - exit, TAB - toggle osd. ");
  // The text is rebuilt only every 60th played frame. formatDuration receives framesPlayed / 60,
  // for example 3600 frames gives 60.
  if (needsUpdate || gRecorder.framesPlayed % 60 == 0) {
    std::string time = formatDuration(gRecorder.framesPlayed / 60);
    timeText->setText(displayMode == 0 ? help + time : time);
  }
  timeText->draw(10, camera->renderHeight - timeText->height - 10);
  needsUpdate = false;
  if (displayMode == 1 || !upperText) return result + 1;
  // The upper text sits above the time text with a 10 px gap.
  upperText->draw(10, camera->renderHeight - upperText->height - timeText->height - 20);
  return result + 2;
}

void Replay::setFocus(bool gains) {
  if (!gains && gRecorder.state == Recorder::kPlaying) gRecorder.stop();
}

bool Replay::onKeyDown(const SDL_Event& event) {
  switch (event.key.keysym.sym) {
    // Returning false makes the loop leave this screen for the menu.
    case SDLK_ESCAPE: gRecorder.stop(); return false;
    case SDLK_RIGHT: gRecorder.skipFrames = 300; break;
    case SDLK_TAB:
      needsUpdate = true;
      // The display cycles full, time only, nothing, then full again.
      displayMode = (displayMode + 1) % 3;
      break;
    default: break;
  }
  return true;
}

// Any stick axis or hat motion skips ahead 300 frames and keeps the screen open.
bool Replay::fastForward() {
  gRecorder.skipFrames = 300;
  return true;
}
