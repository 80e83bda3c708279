// Shared by the drawing tests of a window in front of the whole game screen: one frame of the World's window.
#pragma once

#include "objects/view/ShopScreenTestSupport.h"
#include "support/ScreenShots.h"

namespace world_window_test {

using screen_shots::expectMatchesReference;
using screen_shots::referencePath;
using screen_shots::shotPath;
using screen_shots::writePng;

// `member` names the World's window, as in InFrontWorldWindowRig<&World::facilityUI>.
template <auto member>
class InFrontWorldWindowRig : public shop_screen_test::ShopScreenRig {
protected:
  auto& window() { return world.get()->*member; }
  // One frame of the window in front with the pointer at the point.
  int frameAt(SDL_Point pointer, float dt = 0.016f) {
    clear();
    WindowContext context = world->windowContext();
    return window().drawInFront(camera.get(), pointer, dt, context);
  }
  // Draws frames until the window's opening zoom has ended, then one at rest.
  void settle() {
    for (int i = 0; i < 4; i++) frameAt(kNowhere, 0.15f);
    frameAt(kNowhere);
  }
};

}  // namespace world_window_test
