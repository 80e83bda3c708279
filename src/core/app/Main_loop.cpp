// One frame of the loop: Steam callbacks, events to the current screen, joysticks, drawing and menu actions.
#include "core/app/Main.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Recorder.h"
#include "core/menu/AchievementManager.h"
#include "platform/steam/SteamClient.h"

#include <algorithm>

namespace {

// The longest a restart waits for a held pointer button to be let go (frames, some 2 s): a button the platform
// wrongly counts as held never keeps the menu from its restart.
constexpr int kMostRestartHoldFrames = 120;

}  // namespace

bool Main::handleEvent(const SDL_Event& e, bool& leave) {
  switch (e.type) {
    case SDL_QUIT:
      if (current != &game || game.closeGame()) running = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int w = e.window.data1, h = e.window.data2;
        camera.windowWidth = w;
        camera.windowHeight = h;
        if (w != camera.renderWidth || h != camera.renderHeight) {
          camera.renderWidth = w;
          camera.renderHeight = h;
          gAppLog << "Virtual window size set to: " << w << "x" << h;
          gAppLog.commitLine();
          current->onWindowResize(w, h);
        }
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        if (current == &game && menu.autoPause && game.screenMode() == 0) game.openPauseWindow();
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.sym == SDLK_F1) {
        if (debugCapture.mode == 0) {
          debugCapture.mode = 1;
        } else if (debugCapture.mode == 1) {
          SDL_Point m = camera.getMousePosition();
          debugCapture.capturedX = m.x;
          debugCapture.capturedY = m.y;
          debugCapture.mode = 2;
        } else {
          debugCapture.mode = 0;
          gAppLog.changed = true;
        }
      }
      if (!current->onKeyDown(e)) leave = true;
      break;
    case SDL_KEYUP:
      if (!current->onKeyUp(e)) leave = true;
      break;
    case SDL_TEXTINPUT: current->onTextInput(e); break;
    case SDL_MOUSEMOTION: current->onMouseMove(e); break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        if (!current->onMouseDownLeft(e)) leave = true;
      } else if (e.button.button == SDL_BUTTON_RIGHT) {
        current->onMouseDownRight(e);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && !current->onMouseUpLeft(e)) leave = true;
      break;
    case SDL_MOUSEWHEEL: current->onMouseWheel(e); break;
    case SDL_JOYAXISMOTION: {
      Joystick* stick = getStick(e.jaxis.which);
      if (!stick) break;
      int axis = e.jaxis.axis;
      stick->axisValues[axis] = e.jaxis.value;
      int value = stick->getAxisState(e.jaxis.value, current == &game);
      if (static_cast<int>(stick->axisStates.size()) <= axis) stick->axisStates.resize(axis + 1, 0);
      int previous = stick->axisStates[axis];
      auto record = std::find_if(axisRecords.begin(), axisRecords.end(), [&](const AxisRecord& r) {
        return r.instance == e.jaxis.which && r.axis == axis;
      });
      if (record == axisRecords.end()) {
        axisRecords.push_back(AxisRecord{static_cast<int>(e.jaxis.which), static_cast<uint8_t>(axis), 0, 2});
        record = axisRecords.end() - 1;
      }
      if (value == previous) {
        record->state = 2;
      } else if (!stick->preventBounce) {
        bool ok = current->onJoyAxis(stick, axis, previous, value);
        stick->axisStates[axis] = value;
        if (!ok) leave = true;
      } else {
        if ((previous < 0 && value < 0) || (previous > 0 && value > 0)) record->state = 1;
        else if (!(record->state == 1 && record->value == value)) record->state = 0;
        record->value = value;
      }
      break;
    }
    case SDL_JOYHATMOTION: {
      Joystick* stick = getStick(e.jhat.which);
      if (!stick) break;
      int hat = e.jhat.hat;
      if (static_cast<int>(stick->hatStates.size()) <= hat) stick->hatStates.resize(hat + 1, 0);
      bool ok = current->onJoyHat(stick, hat, stick->hatStates[hat], e.jhat.value);
      stick->hatStates[hat] = e.jhat.value;
      if (!ok) leave = true;
      break;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      Joystick* stick = getStick(e.jbutton.which);
      if (!stick) break;
      bool ok = e.type == SDL_JOYBUTTONDOWN ? current->onJoyButtonDown(stick, e.jbutton.button)
                                            : current->onJoyButtonUp(stick, e.jbutton.button);
      if (!ok) leave = true;
      break;
    }
    case SDL_JOYDEVICEADDED: {
      gAppLog << "JOY added. which (sdl index) = " << e.jdevice.which;
      gAppLog.commitLine();
      Joystick* stick = new Joystick(e.jdevice.which);
      auto it = joysticks->find(stick->getInstance());
      if (it != joysticks->end()) {
        gAppLog.log("WARNING! Joystick instance is already mapped!");
        delete it->second;
      }
      (*joysticks)[stick->getInstance()] = stick;
      menu.updateJoystickMenu(joysticks);
      if (current == &game) game.onJoyConnected(stick, true);
      break;
    }
    case SDL_JOYDEVICEREMOVED: {
      auto it = joysticks->find(e.jdevice.which);
      Joystick* stick = it == joysticks->end() ? nullptr : it->second;
      gAppLog << "JOY removed, which = " << e.jdevice.which << ", Joystick ptr = " << static_cast<void*>(stick);
      gAppLog.commitLine();
      if (!stick) break;
      if (current == &game) game.onJoyConnected(stick, false);
      joysticks->erase(it);
      menu.updateJoystickMenu(joysticks);
      delete stick;
      break;
    }
    default: break;
  }
  return true;
}

void Main::deliverAxisRecords(bool& leave) {
  for (AxisRecord& r : axisRecords) {
    if (r.state == 1) {
      Joystick* stick = getStick(r.instance);
      if (!stick) {
        r.state = 2;
        continue;
      }
      if (static_cast<int>(stick->axisStates.size()) <= r.axis) stick->axisStates.resize(r.axis + 1, 0);
      if (!leave && !current->onJoyAxis(stick, r.axis, stick->axisStates[r.axis], r.value)) leave = true;
      stick->axisStates[r.axis] = r.value;
      r.state = 2;
    } else if (r.state == 0) {
      r.state = 1;
    }
  }
}

bool Main::loop() {
  TRACE("Main::loop ------------------------------------------------");
  if (frameHook) frameHook();
  SteamAPI_RunCallbacks();

  bool leave = false;
  SDL_Event e;
  // The screens act on a click with what the last drawn frame found under the pointer. A click that comes
  // after the pointer moved in this same batch waits for the next frame, which is drawn at the new place
  // (on a slow frame a quick move-and-click would otherwise act on what was under the old place).
  bool pointerMoved = false;
  SDL_PumpEvents();
  while (!leave && SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (pointerMoved && e.type == SDL_MOUSEBUTTONDOWN) break;
    SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (e.type == SDL_MOUSEMOTION) pointerMoved = true;
    int menuBefore = menu.currentMenu;
    handleEvent(e, leave);
    if (current == &menu && menu.currentMenu != menuBefore) break;
  }
  deliverAxisRecords(leave);

  // The menu leaves for a restart as it leaves for the end; the restart is taken below.
  if (leave && !(current == &menu && isRestartAction(menu.currentMenu))) {
    if (current == &menu || current == &crashScreen) {
      running = false;
    } else {
      if (current == &game) menu.updateMenu();
      switchEventHandler(&menu);
      camera.reset();
    }
  }

  for (auto& [id, stick] : *joysticks) stick->updateHapticEffects();
  camera.update();
  float dt = std::min(0.036f, static_cast<float>(frameMs) / 1000.0f);
  assets->updateChannelFade(dt);

  unsigned renderCalls = current->draw(&camera, dt);
  if (camera.skipFrames > 0) skippedFrames += 1;
  else presentedFrames += 1;

  if (current == &replay && gRecorder.state != 3) switchEventHandler(&menu);

  if (current == &gfxChangeScreen) {
    if (gfxChangeScreen.status == 1) {
      gAppLog.log("gfxChangeScreen.status == 1, switching to menu");
      switchEventHandler(&menu);
    } else if (gfxChangeScreen.status == 2) {
      gAppLog.log("gfxChangeScreen.status == 2, returning false");
      running = false;
      return true;
    }
  }

  if (current == &menu) {
    int action = menu.currentMenu;
    int slot = menu.currentItem + 1;
    switch (action) {
      case MENU_ACTION_DELETE_SLOT:
      case MENU_ACTION_DELETE_AUTOSAVE: {
        Storage empty;
        empty.saveToFile(getSavePath(action == MENU_ACTION_DELETE_AUTOSAVE ? -1 : slot));
        menu.updateSaveSlots();
        menu.reset();
        return true;
      }
      case MENU_ACTION_DEMO_ROOM:
      case MENU_ACTION_NEW_GAME:
      case MENU_ACTION_LOAD_SLOT:
      case MENU_ACTION_LOAD_AUTOSAVE: {
        int mode = action == MENU_ACTION_DEMO_ROOM ? GAME_START_DEMO_ROOM
                   : action == MENU_ACTION_NEW_GAME ? GAME_START_NEW
                                                    : GAME_START_LOAD;
        if (action == MENU_ACTION_LOAD_AUTOSAVE) slot = -1;
        menu.drawLoadingText(&camera);
        menu.reset();
        SDL_RenderPresent(renderer);
        if (game.init(&camera, assets, joysticks, mode, slot)) switchEventHandler(&game);
        // A quit asked for on the loading screen ends the program once the load has stopped.
        if (game.quitRequested()) running = false;
        return true;
      }
      case MENU_ACTION_APPLY_TEXT_SIZE:
      case MENU_ACTION_APPLY_AUDIO:
      case MENU_ACTION_APPLY_WINDOW:
      case MENU_ACTION_APPLY_GRAPHICS:
      case MENU_ACTION_CHOOSE_LANGUAGE:
        // The restart closes this window. A button still held then has its release sent to a window that is
        // gone, the platform keeps counting it as held and drops the player's next press of it in the new
        // window: the first click there would do nothing. The click that asked for the restart ends here first;
        // the frames go on until it has.
        if (heldButtons() != 0 && ++restartHoldFrames < kMostRestartHoldFrames) break;
        restartHoldFrames = 0;
        menu.reset();
        return false;
      case MENU_ACTION_STORE_ACHIEVEMENTS:
        menu.showAchievementsTransfer(assets->achievementManager && assets->achievementManager->storeAll());
        break;
      default: break;
    }
  }

  drawFps();
  updateDebugOverlay(debugCapture, &camera, overlayText);
  renderCalls += current->drawCursor(assets, &camera, dt);
  if (camera.skipFrames == 0) gRecorder.renderPresent(renderer);
  lastRenderCalls = renderCalls;
  pace();
  measure(renderCalls);
  return true;
}
