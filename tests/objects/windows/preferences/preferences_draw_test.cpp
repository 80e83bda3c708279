// The preferences window drawn for real on a software canvas, on the recording host: the founder's window at a new
// game with the currency list open matches its reference picture; a player clicks through the list to "Canada" and
// sees the rate and the note in a window as wide as before; Escape closes the window; the person laid off while it
// is open. (A company loaded anew while it is open: tests/objects/world/world_preferences_window_test.cpp.)
#include <gtest/gtest.h>

#include "../WindowCanvasRig.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/company/Hiring.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/windows/preferences/PreferencesUI.h"

using namespace window_test;

namespace preferences_draw_test {

class PreferencesWindow : public InFrontWindowRig<PreferencesUI> {
protected:
  // Opened for the person as the game screen's open request opens it.
  void openFor(Person* person, bool newGame) {
    window().show(&state(), assets.get(), SDL_Point{640, 360}, person, newGame);
    settle();
  }
  void open() {
    Person* founder = state().findFounder();
    ASSERT_NE(founder, nullptr);
    openFor(founder, true);
  }
  // A click as the game screen hands it on: to the window while it takes the point.
  void click(SDL_Point at) {
    if (window().takesPointer(at)) act(at, hintLeftClick);
  }
  // Moves to the point, lets the drawing see it and clicks there.
  void clickAt(SDL_Point at) {
    frameAt(at);
    click(at);
    frameAt(at);
  }
  static SDL_Point centre(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
  // An employee in the first facility.
  Person* hire(const char* name) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(state()));
    person->name = name;
    return state().buildings.facilities.front()->addPerson(std::move(person));
  }
};

TEST_F(PreferencesWindow, TheFoundersWindowWithTheCurrencyListOpenMatchesItsReference) {
  open();
  ASSERT_TRUE(window().isOpen());
  for (int row = 0; row < 9; row++) EXPECT_TRUE(window().rowShown(row) || row == 6) << row;
  clickAt(centre(window().currencyButton));
  ASSERT_TRUE(window().currencyListOpen);
  frameAt(kNowhere);
  expectMatchesReference(surface, "preferences_currency_list");
}

TEST_F(PreferencesWindow, APlayerPicksCanadaAndSeesTheRateAndTheNote) {
  state().finance.playerCurrency = "$";
  state().setExchangeRate(1);
  open();
  const int widthWithTheDollar = window().panel.w;
  clickAt(centre(window().currencyButton));
  ASSERT_TRUE(window().currencyListOpen);
  // Canada is the second row of the first column.
  const SDL_Rect button = window().currencyButton;
  SDL_Point canada{button.x + 12, button.y + button.h + button.h + button.h / 2};
  frameAt(canada);
  EXPECT_EQ(window().hoveredCurrency, 1);
  click(canada);
  EXPECT_FALSE(window().currencyListOpen);
  EXPECT_EQ(state().finance.playerCurrency, "$");
  EXPECT_EQ(state().getExchangeRateAsString(), "1.25000");
  EXPECT_EQ(currencyNote(state()), "$ = US$ 1.00");
  // The row kept room for the rate button and its note: the window keeps its width.
  frameAt(kNowhere);
  frameAt(kNowhere);
  EXPECT_EQ(window().panel.w, widthWithTheDollar);
  writePng(surface, shotPath("preferences_canada"));
  WindowContext call = context();
  EXPECT_TRUE(window().onEscape(call));
  EXPECT_FALSE(window().isOpen());
}

// The window keeps its person by serial, not by address: a person who leaves while it is open closes it at the
// next frame or pointer event, and nothing reads the freed record (ASan reports it here otherwise).
TEST_F(PreferencesWindow, APersonLaidOffWhileItIsOpenClosesIt) {
  // Closed by the next frame, or by the next click before any frame.
  for (const bool frameFirst : {true, false}) {
    SCOPED_TRACE(frameFirst ? "a frame first" : "a click first");
    Person* ada = hire("Ada Hashwell");
    openFor(ada, false);
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().person, ada);
    // The pointer was over "Set random" in the last frame when the person left.
    window().setRandomHovered = true;
    layOff(state(), *ada);
    if (frameFirst) frameAt(kNowhere);
    click(kNowhere);
    frameAt(kNowhere);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().person, nullptr);
  }
}

TEST_F(PreferencesWindow, ARenameAcceptedAfterThePersonLeftChangesNobody) {
  Person* ada = hire("Ada Hashwell");
  openFor(ada, false);
  window().personNameHovered = true;
  click(kNowhere);
  ASSERT_TRUE(textInput.active);
  layOff(state(), *ada);
  textInput.text = "Grace";
  textInput.save();
  state().forEachEmployee([](Facility&, Person& person) {
    EXPECT_NE(person.name, "Grace");
    return true;
  });
}

}  // namespace preferences_draw_test
