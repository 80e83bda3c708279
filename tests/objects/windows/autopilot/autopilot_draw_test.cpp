// The autopilot window drawn for real on a software canvas: the warning page's buttons found on the panel, then
// the settings page with the bills paid by a click on its row.
#include <gtest/gtest.h>

#include "../WindowCanvasRig.h"
#include "objects/company/Autopilot.h"
#include "objects/windows/autopilot/AutopilotUI.h"

using namespace window_test;

namespace autopilot_draw_test {

class AutopilotWindow : public InFrontWindowRig<AutopilotUI> {
protected:
  // The game screen's autopilot choices, which the window changes.
  AutopilotChoices autopilot;
  // Walks the panel until the drawing reports the widget.
  SDL_Point find(AutopilotUI::Widget widget, int action = 0) {
    const SDL_Rect panel = window().panel;
    for (int y = panel.y; y < panel.y + panel.h; y += 6)
      for (int x = panel.x + 30; x < panel.x + panel.w; x += 40) {
        frameAt({x, y});
        if (window().hovered() == widget && (action == 0 || window().hoveredAction == action)) return {x, y};
      }
    ADD_FAILURE() << "widget " << widget << " not found";
    return {-1, -1};
  }
};

TEST_F(AutopilotWindow, TheWarningPassedThenTheBillsRowClicked) {
  window().show(&state(), assets.get(), &autopilot, SDL_Point{640, 360});
  settle();
  writePng(surface, shotPath("autopilot_warning"));
  const SDL_Point know = find(AutopilotUI::widgetKnowWhatIDo);
  act(know, hintLeftClick);
  EXPECT_FALSE(window().warningPage);
  frameAt(kNowhere);
  const SDL_Point pay = find(AutopilotUI::widgetAction, autopilotActionPayBills);
  act(pay, hintLeftClick);
  EXPECT_EQ(autopilot.autopilotBills, autopilotPayBills);
  frameAt(kNowhere);
  writePng(surface, shotPath("autopilot_settings"));
}

}  // namespace autopilot_draw_test
