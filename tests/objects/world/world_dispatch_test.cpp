// The pointer dispatch: which layer takes an event by priority, the message box, the HUD and side panel, list
// scroll bars, the text entry and the end screens.
#include <cmath>
#include <functional>
#include <limits>

#include "WorldPointerSupport.h"
#include "core/Translator.h"
#include "objects/shop/Shop.h"

namespace {

using world_test::PointerTest;

// Fixture for the pointer dispatch tests. Its helpers put the fastest speed button under the
// pointer and send one pointer pass to a fixed point. The tests then read the hint bar, the sounds
// heard and the clock speed to see which layer took the pass.
class Dispatch : public PointerTest {
protected:
  // The fastest speed button, under the pointer as its drawing leaves it.
  Button& hoverFastest() {
    // The first button of group hudGroupSpeed4 in list order is set to hover. A reference is
    // returned so a test can put it back to idle once it is done.
    for (const auto& button : world.hudButtons)
      if (button->group == hudGroupSpeed4) {
        button->state = BUTTON_HOVER;
        return *button;
      }
    // Throwing stops a test whose HUD has no such button, instead of letting it go on with nothing
    // under the pointer.
    throw std::runtime_error("no speed button");
  }
  // Every pass goes to {100, 100}. The button argument is a hint code, so one call serves the
  // hover pass (hintHover) and the clicks. The return value says whether the world took the event.
  bool click(int button) { return world.onMouseAction(SDL_Point{100, 100}, button); }
};

// A load error blocks everything behind it. The hovered speed button is armed so that a click
// passed through would show up as a speed change.
TEST_F(Dispatch, LoadFailureOffersOnlyTheWayOut) {
  world.globalState.loadError = "ERROR: the save is damaged";
  hoverFastest();
  // Hover and right click are both taken, and each leaves exactly one verb (exit, under the left
  // button) and no message.
  for (int button : {hintHover, hintRightClick}) {
    EXPECT_TRUE(click(button));
    EXPECT_EQ(hints().actionVerbs, (std::map<int32_t, std::string>{{hintLeftButton, "Exit to main menu"}}));
    EXPECT_TRUE(hints().message.empty());
  }
  // Only the left click comes back false. The speed check on the next line shows the HUD button
  // did not get it.
  EXPECT_FALSE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.clock.speed, 1);  // the button under the pointer never ran
}

// A mod error behaves like a closable message. One left click clears it, and the following hover
// reaches the HUD again.
TEST_F(Dispatch, ModErrorClosesWithALeftClickAndTheNextPassDispatchesAgain) {
  world.globalState.modLoadError = "Mod could not be loaded";
  Button& fastest = hoverFastest();
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Close");
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_TRUE(world.globalState.modLoadError.empty());
  // The closing click is spent on the error, so the speed button under it stays unpressed.
  EXPECT_EQ(world.globalState.clock.speed, 1);
  // The hint now shows the speed button's own title, which proves the error layer no longer stands
  // in front.
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), fastest.title);
}

// Each window in front takes the event although the pointer is over a HUD button that would act.
TEST_F(Dispatch, TheWindowInFrontTakesEveryEvent) {
  // Each case opens one front layer and then closes it, so every case starts with only the hovered
  // HUD button behind it. The NaN timer case checks that a timer which is not a number still
  // counts as an open end screen.
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
  } cases[] = {
      {"text entry", [&] { world.textInput.active = true; }, [&] { world.textInput.active = false; }},
      {"bankruptcy", [&] { world.bankruptcyTimer = 1; }, [&] { world.bankruptcyTimer = 0; }},
      {"not-a-number bankruptcy timer", [&] { world.bankruptcyTimer = std::numeric_limits<float>::quiet_NaN(); },
       [&] { world.bankruptcyTimer = 0; }},
      {"pause", [&] { world.pauseWindow.show(&world.globalState, nullptr, SDL_Point{0, 0}, true); },
       [&] { world.pauseWindow.close(); }},
      {"message box", [&] { world.showMessageBox("Title", "Text", ""); }, [&] { world.messageBox.close(); }},
      {"context menu", [&] { world.contextMenu.entries.emplace_back(); }, [&] { world.contextMenu.entries.clear(); }},
      {"shop", [&] { world.globalState.shop->showBuildAndCart(); }, [&] { world.globalState.shop->close(); }},
  };
  // The button stays hovered through all cases. Any layer that let the click through would raise
  // the speed from 1.
  hoverFastest();
  for (const Case& c : cases) {
    c.open();
    EXPECT_TRUE(click(hintLeftClick)) << c.name;
    EXPECT_EQ(world.globalState.clock.speed, 1) << c.name;
    // Right button down has its own entry point, and each layer must take that too.
    EXPECT_TRUE(world.onMouseDownRight(SDL_Point{100, 100})) << c.name;
    c.close();
  }
  // With every layer closed, the same click reaches the button and the speed becomes 28800. So the
  // layers blocked the click, not a lost hover state.
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.clock.speed, 28800);
}

// With no current facility and nothing hovered, each pass is still taken and clears the hint bar.
TEST_F(Dispatch, NothingUnderThePointerAndNoFacilityLeavesTheBarEmpty) {
  world.globalState.setCurrentFacility(nullptr, true);
  ASSERT_EQ(world.globalState.getCurrentFacility(), nullptr);
  // Stale text is put in first, so the checks below show that every pass clears it rather than
  // keeping it.
  hints().setPlain("left over");
  for (int button : {hintHover, hintLeftClick, hintRightClick}) {
    EXPECT_TRUE(click(button));
    EXPECT_TRUE(hints().message.empty());
    EXPECT_TRUE(hints().actionVerbs.empty());
    EXPECT_TRUE(hints().titlePart1.empty());
  }
  // Over the side panel the event is taken there, even with a facility behind it.
  world.globalState.setCurrentFacility(world.globalState.buildings.facilities.front().get(), true);
  // With mouseOverSidePanel set, the pass stops at the panel and no verb from the facility behind
  // it is offered.
  world.mouseOverSidePanel = true;
  EXPECT_TRUE(click(hintHover));
  EXPECT_TRUE(hints().actionVerbs.empty());
}

// A message box is modal. Only its OK or close control closes it.
TEST_F(Dispatch, MessageBoxClosesOnlyFromItsButtons) {
  world.showMessageBox("You have been arrested", "Five years", "jail");
  ASSERT_TRUE(world.messageBox.isVisible());
  // A click off its buttons is taken, leaves the box open and offers no action.
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_TRUE(world.messageBox.isVisible());
  EXPECT_TRUE(hints().actionVerbs.empty());
  struct Case {
    const char* name;
    std::function<void()> point;
  } cases[] = {
      {"OK button", [&] { world.messageBox.closeHovered = true; }},
      {"close button", [&] { world.messageBox.closeButton.state = BUTTON_HOVER; }},
  };
  // Each case reopens the box and arms one of the two controls.
  for (const Case& c : cases) {
    world.showMessageBox("Title", "Text", "");
    c.point();
    // Sounds are cleared so the hover pass can be shown to make none.
    heard.clear();
    // Hovering a control only offers "Close". The box stays open and stays silent until the click.
    EXPECT_TRUE(click(hintHover)) << c.name;
    EXPECT_EQ(verb(hintLeftButton), "Close") << c.name;
    EXPECT_TRUE(world.messageBox.isVisible()) << c.name;
    EXPECT_TRUE(heard.empty()) << c.name;
    // The click closes the box and plays two sounds in this order: the click, then the disappear
    // glide.
    EXPECT_TRUE(click(hintLeftClick)) << c.name;
    EXPECT_FALSE(world.messageBox.isVisible()) << c.name;
    EXPECT_EQ(heard, (std::vector<std::string>{"UI_Click_Metallic_Bright_mono.wav", "UI_Animate_Noise_Glide_Disappear_stereo.wav"}))
        << c.name;
    // The close button is put back to idle so it is not left hovered after this case.
    world.messageBox.closeButton.state = BUTTON_IDLE;
  }
}

// The cases bracket the five-second limit. At 0.5 s and exactly 5.0 s the screen still swallows
// clicks; at 5.01 s and 20 s it offers the way out. So the limit is strictly greater than five.
TEST_F(Dispatch, EndScreensSwallowClicksForFiveSecondsThenLeave) {
  struct Case {
    float timer;
    bool leaves;
  } cases[] = {{0.5f, false}, {5.0f, false}, {5.01f, true}, {20, true}};
  for (const Case& c : cases) {
    world.bankruptcyTimer = c.timer;
    heard.clear();
    // Hover and right click are taken in every case. A verb appears only once leaving is possible.
    EXPECT_TRUE(click(hintHover)) << c.timer;
    EXPECT_EQ(verb(hintLeftButton), c.leaves ? "Exit to main menu" : "") << c.timer;
    EXPECT_TRUE(click(hintRightClick)) << c.timer;
    // While swallowing, the left click is taken. When leaving, it comes back false and the cut
    // sound plays exactly once.
    EXPECT_EQ(click(hintLeftClick), !c.leaves) << c.timer;
    EXPECT_EQ(count("UI_Click_Cut_mono.wav"), c.leaves ? 1 : 0) << c.timer;
  }
}

// The first HUD button in list order whose state is not idle receives the pass. Here pause, set to
// pressed, comes before the hovered fastest button.
TEST_F(Dispatch, HudButtonsTheFirstNotIdleActsWithItsHints) {
  Button& fastest = hoverFastest();
  Button* pause = nullptr;
  for (const auto& button : world.hudButtons)
    if (button->group == hudGroupSpeed0) pause = button.get();
  ASSERT_NE(pause, nullptr);
  pause->state = BUTTON_PRESSED;  // before the fastest in the list: it wins
  // The hover pass fills the hints from the winning button: title as the left verb, shortcut as
  // its details, description as the unemphasised message.
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), pause->title);
  EXPECT_EQ(details(hintLeftButton), pause->shortcut);
  EXPECT_EQ(hints().message, pause->description);
  EXPECT_FALSE(hints().emphasised);
  EXPECT_EQ(world.globalState.clock.speed, 1);  // the hover pass never acts
  // The left click runs pause, which sets the speed to 0 and plays one metallic click.
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.clock.speed, 0);
  EXPECT_EQ(count("UI_Click_Metallic_Bright_mono.wav"), 1);
  // With pause back to idle, the still-hovered fastest button becomes the first non-idle one.
  pause->state = BUTTON_IDLE;
  EXPECT_TRUE(click(hintRightClick));  // a right click on a speed button is taken and does nothing
  EXPECT_EQ(world.globalState.clock.speed, 0);
  // Now the same left click reaches the fastest button, which sets the speed to 28800.
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.clock.speed, 28800);
  fastest.state = BUTTON_IDLE;
}

// A layer button's right click collapses its options panel. panelTimer 0 stands for collapsed and
// 12 for open.
TEST_F(Dispatch, LayerButtonsCollapseTheirPanelWithARightClick) {
  Button* layer = nullptr;
  for (const auto& button : world.hudButtons)
    if (button->group == hudGroupPeople) layer = button.get();
  ASSERT_NE(layer, nullptr);
  layer->state = BUTTON_HOVER;
  // When already collapsed, the right click is taken but offers nothing on the right button.
  world.displayLayers.panelTimer = 0;
  EXPECT_TRUE(click(hintRightClick));  // collapsed: taken, nothing offered on the right
  EXPECT_EQ(verb(hintRightButton), "");
  // When open, hover offers "Collapse options" / "hide inactive" and leaves the timer at 12. Only
  // the right click sets it to 0, with one disappear sound.
  world.displayLayers.panelTimer = 12;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintRightButton), "Collapse options");
  EXPECT_EQ(details(hintRightButton), "hide inactive");
  EXPECT_EQ(world.displayLayers.panelTimer, 12);
  EXPECT_TRUE(click(hintRightClick));
  EXPECT_EQ(world.displayLayers.panelTimer, 0);
  EXPECT_EQ(count("UI_Animate_Noise_Glide_Disappear_stereo.wav"), 1);
}

TEST_F(Dispatch, SidePanelButtonsAndTheFacilityList) {
  world.facilityList.addFacilityHovered = true;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Buy or rent a new location");
  EXPECT_TRUE(hints().message.empty());
  // In regionAfrica the same button is refused with the scenario message. The helper sends its
  // passes through this lambda.
  world.globalState.scenario.region.id = regionAfrica;
  expectRefusal("Scenario limit: No available buildings in this area.", [&](int button) { return click(button); });
  world.facilityList.addFacilityHovered = false;
  world.facilityList.autopilotHovered = true;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Autopilot settings");
  world.facilityList.autopilotHovered = false;

  // A second facility of size 3×4×3. Its title counts 12 tiles, which is 3 × 4 and leaves out the
  // third size.
  Facility* other = world.globalState.addFacility();
  other->setSize(3, 4, 3);
  other->building.name = "Garage";
  world.hoveredFacility = other;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(hints().titlePart1, "Garage (12 tiles)");
  EXPECT_EQ(verb(hintLeftButton), "Show on screen");
  EXPECT_EQ(verb(hintRightButton), "More actions");
  // Hovering a list row does not switch facilities; only the left click makes it current.
  EXPECT_NE(world.globalState.getCurrentFacility(), other);
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(world.globalState.getCurrentFacility(), other);
  // Over the list's scroll bar the bar takes the click, although a row lies under it.
  world.facilityListScroll.mouseTarget = 40;
  world.facilityListScroll.maxPosition = 500;
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(verb(hintLeftButton), "Browse");
  EXPECT_EQ(details(hintLeftButton), "click and drag");
  EXPECT_EQ(verb(hintMiddleButton), "Browse");
  EXPECT_EQ(details(hintMiddleButton), "scroll the wheel");
}

// Both the window's scroll bar handler and offerSlider take every pass, but they act or offer
// hints only when mouseTarget is set.
TEST_F(Dispatch, ScrollBarAndSliderActOnlyUnderThePointer) {
  ScrollBar bar;
  bar.maxPosition = 1000;
  // Both handlers share one signature, so the loop puts them through identical checks.
  const std::function<bool(ScrollBar&, int)> handlers[] = {
      [this](ScrollBar& b, int button) { return world.onMouseActionScrollbar(b, button); },
      [this](ScrollBar& b, int button) { return offerSlider(b, button, hints()); }};
  for (const auto& handler : handlers) {
    // The hints are cleared so each round sees only its own handler's output.
    hints().clear();
    // A mouseTarget of -1 leaves the pointer off the bar. The click is still taken, but the
    // position does not move and no verb is offered.
    bar.mouseTarget = -1;
    const int before = bar.pos();
    EXPECT_TRUE(handler(bar, hintLeftClick));
    EXPECT_EQ(bar.pos(), before);
    EXPECT_TRUE(hints().actionVerbs.empty());
    // With a target, hover offers "click and drag" without moving the bar.
    bar.mouseTarget = 300;
    EXPECT_TRUE(handler(bar, hintHover));
    EXPECT_EQ(details(hintLeftButton), "click and drag");
    EXPECT_EQ(bar.pos(), before);
  }
  // After the loop the hints come from the slider, whose left verb is "Change value" where the
  // list's bar offered "Browse".
  EXPECT_EQ(verb(hintLeftButton), "Change value");
}

// The text entry's hints, its refusal, accepting, its extra left button and its close button.
TEST_F(Dispatch, TextEntryCancelsRefusesAndAccepts) {
  std::string accepted;
  int leftPresses = 0;
  auto open = [&] {
    world.textInput.start("Name your coin", TextTarget{}, "Create", "");
    // validate returns the refusal text, or an empty string to accept. Anything under three
    // characters is refused.
    world.textInput.validate = [](const std::string& text) { return text.size() < 3 ? std::string("Too short.") : std::string(); };
    world.textInput.onAccept = [&](const std::string& text) { accepted = text; };
    world.textInput.leftButton("Random", [&](TextInput&) { leftPresses++; });
  };
  open();
  // "ab" has 2 characters, under the 3 that validate requires.
  world.textInput.text = "ab";
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintReturn), "Create");
  EXPECT_EQ(verb(hintEscape), "Cancel");
  EXPECT_EQ(verb(hintBackspace), "Erase");
  EXPECT_EQ(details(hintReturn), "Press the RETURN key");
  EXPECT_EQ(hints().message, "Use keyboard to enter text.");
  EXPECT_FALSE(hints().emphasised);
  // With the accept button hovered, each pass is refused with the validate text. The entry stays
  // open and onAccept is not called.
  world.textInput.acceptHovered = true;
  expectRefusal("Too short.", [&](int button) { return click(button); });
  EXPECT_TRUE(world.textInput.active);
  EXPECT_TRUE(accepted.empty());
  // "abc" passes validate. The click closes the entry and onAccept receives the text.
  world.textInput.text = "abc";
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(world.textInput.active);
  EXPECT_EQ(accepted, "abc");

  open();
  // The extra button shows the label given to leftButton, and its click runs that callback once.
  world.textInput.leftHovered = true;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Random");
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_EQ(leftPresses, 1);
  world.textInput.leftHovered = false;
  // The close button offers "Cancel" and closes without calling onAccept, so accepted still holds
  // "abc" from the first part.
  world.textInput.closeButton.state = BUTTON_HOVER;
  EXPECT_TRUE(click(hintHover));
  EXPECT_EQ(verb(hintLeftButton), "Cancel");
  EXPECT_TRUE(world.textInput.active);
  EXPECT_TRUE(click(hintLeftClick));
  EXPECT_FALSE(world.textInput.active);
  EXPECT_EQ(accepted, "abc");

  // The accept button refuses a text too short for the entry with the reason, as Return does.
  open();
  // validate now accepts everything, so the refusal below comes only from minLength 1.
  world.textInput.validate = [](const std::string&) { return std::string(); };
  world.textInput.minLength = 1;
  // The close button is still hovered from the part above. Putting it back to idle leaves the
  // accept button as the target.
  world.textInput.closeButton.state = BUTTON_IDLE;
  world.textInput.acceptHovered = true;
  expectRefusal("Not enough characters.", [&](int button) { return click(button); });
  EXPECT_TRUE(world.textInput.active);
  EXPECT_EQ(world.textInput.statusMessage(), "Not enough characters.");
}

}  // namespace
