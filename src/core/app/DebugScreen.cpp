// The crash screen: set-up, its message, drawing with the input countdown, and leaving through the user folder.
#include "core/app/DebugScreen.h"

#include "core/Paths.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/Camera.h"
#include "platform/Opener.h"

const char* const kCrashReportAddress = "crash-reports@tessaroq.example";

// Frees the two texts that initCrashScreen creates; the picture texture is not released here.
DebugScreen::~DebugScreen() {
  delete message;
  delete prompt;
}

// Resets the countdown so the prompt and the input wait again, and deletes any earlier texts so a
// repeated call replaces them. The picture is null when the asset is missing, and draw then skips
// it.
void initCrashScreen(DebugScreen* screen, Camera* camera, AssetManager* assets) {
  TRACE("initCrashScreen");
  screen->countdown = DebugScreen::kCountdownFrames;
  screen->assets = assets;
  Texture* dino = assets->getTexture("dino.png");
  screen->picture = dino ? dino->texture : nullptr;
  Font* chat = assets->getFont("chat");
  delete screen->message;
  delete screen->prompt;
  screen->message = new CachedText(camera, chat, SDL_Color{255, 255, 255, 255}, "");
  screen->prompt = new CachedText(camera, chat, SDL_Color{255, 255, 255, 255}, "Press any key or button to exit");
}

// Returns false when initCrashScreen has not run (there is no message text) or when wrapping
// produced no fragments.
bool setCrashMessage(DebugScreen* screen, const std::string& where) {
  TRACE("setCrashMessage");
  if (!screen->message) return false;
  std::string text =
      "Yikes!\n\nSomething unexpected has happened with the game, but\nwith your help, we can fix it so it doesn't "
      "happen again.\n\nThe error happened here:\n" +
      where + "\n\n\nThe details are saved into this file:\n" + getUserDir() +
      "full.log\n\n\nThe file will be overwritten the next time you launch the game, so\nplease e-mail that file "
      "now to:  " +
      kCrashReportAddress + "\n\nThank you.";
  screen->message->setTextWrapped(text, 2045);
  return !screen->message->fragments.empty();
}

// Returns the render calls made: one for the picture if present, one for the message, and one more
// for the prompt once the countdown reaches 0. The countdown drops by one per drawn frame, so the
// prompt appears after kCountdownFrames frames. It sits 16 px below the message, which starts at y
// 16.
unsigned DebugScreen::draw(Camera* camera, float) {
  TRACE("DebugScreen::draw");
  SDL_SetRenderDrawColor(camera->renderer, 46, 146, 196, 255);
  SDL_RenderClear(camera->renderer);
  unsigned calls = 0;
  if (picture) {
    SDL_Rect dst{0, 16, 401, 562};
    SDL_RenderCopy(camera->renderer, picture, nullptr, &dst);
    calls = 1;
  }
  if (message) message->draw(420, 16);
  if (countdown < 1) {
    if (prompt) prompt->draw(420, (message ? message->height : 0) + 32);
    return calls + 2;
  }
  countdown -= 1;
  return calls + 1;
}

// While the countdown runs, input is ignored and the screen stays (true). After that, it opens the
// user folder holding full.log and returns false, so the frame loop leaves the screen.
bool DebugScreen::onInput() {
  TRACE("DebugScreen::onInput");
  if (countdown != 0) return true;
  openUrl(getUserDir());
  return false;
}

bool DebugScreen::onMouseDownLeft(const SDL_Event&) { return onInput(); }
bool DebugScreen::onMouseDownRight(const SDL_Event&) { return onInput(); }
bool DebugScreen::onKeyDown(const SDL_Event&) { return onInput(); }
bool DebugScreen::onJoyButtonDown(Joystick*, int) { return onInput(); }
