// The preferences window drawn for real on a software canvas: the founder's window at a new game with the
// currency list open matches its reference picture; a player clicks through the list to "Canada" and sees the
// rate and the note in a window as wide as before; Escape closes the window; the person laid off or the company
// loaded anew while it is open.
#include <gtest/gtest.h>

#include "core/gfx/CachedText.h"
#include "core/mods/ModTestSupport.h"
#include "objects/company/CompanySimContext.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/company/Hiring.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"
#include "objects/windows/InFrontWindowRig.h"

using namespace coin_window_test;

namespace preferences_draw_test {

class PreferencesWindow : public InFrontWorldWindowRig<&World::preferencesUI> {
protected:
  void open() {
    Person* founder = world->globalState.findFounder();
    ASSERT_NE(founder, nullptr);
    world->windowHost.open({.window = windowPreferences, .at = SDL_Point{640, 360}, .person = founder, .newGame = true});
    settle();
  }
  // Moves to the point, lets the drawing see it and clicks there through the game's dispatch.
  void clickAt(SDL_Point at) {
    frameAt(at);
    world->onMouseAction(at, hintLeftClick);
    frameAt(at);
  }
  static SDL_Point centre(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
  // An employee in the first facility.
  Person* hire(const char* name) {
    auto person = std::make_unique<Person>(personEmployee, makeSimContext(world->globalState));
    person->name = name;
    return world->globalState.buildings.facilities.front()->addPerson(std::move(person));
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
  world->globalState.finance.playerCurrency = "$";
  world->globalState.setExchangeRate(1);
  open();
  const int widthWithTheDollar = window().panel.w;
  clickAt(centre(window().currencyButton));
  ASSERT_TRUE(window().currencyListOpen);
  // Canada is the second row of the first column.
  const SDL_Rect button = window().currencyButton;
  SDL_Point canada{button.x + 12, button.y + button.h + button.h + button.h / 2};
  frameAt(canada);
  EXPECT_EQ(window().hoveredCurrency, 1);
  world->onMouseAction(canada, hintLeftClick);
  EXPECT_FALSE(window().currencyListOpen);
  EXPECT_EQ(world->globalState.finance.playerCurrency, "$");
  EXPECT_EQ(world->globalState.getExchangeRateAsString(), "1.25000");
  EXPECT_EQ(currencyNote(world->globalState), "$ = US$ 1.00");
  // The row kept room for the rate button and its note: the window keeps its width.
  frameAt(kNowhere);
  frameAt(kNowhere);
  EXPECT_EQ(window().panel.w, widthWithTheDollar);
  writePng(surface, shotPath("preferences_canada"));
  EXPECT_TRUE(world->esc());
  EXPECT_FALSE(window().isOpen());
}

// The window keeps its person by serial, not by address: a person who leaves while it is open closes it at the
// next frame or pointer event, and nothing reads the freed record (ASan reports it here otherwise).
TEST_F(PreferencesWindow, APersonLaidOffWhileItIsOpenClosesIt) {
  // Closed by the next frame, or by the next click before any frame.
  for (const bool frameFirst : {true, false}) {
    SCOPED_TRACE(frameFirst ? "a frame first" : "a click first");
    Person* ada = hire("Ada Hashwell");
    world->windowHost.open({.window = windowPreferences, .at = SDL_Point{640, 360}, .person = ada});
    settle();
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().person, ada);
    // The pointer was over "Set random" in the last frame when the person left.
    window().setRandomHovered = true;
    layOff(world->globalState, *ada);
    if (frameFirst) frameAt(kNowhere);
    world->onMouseAction(kNowhere, hintLeftClick);
    frameAt(kNowhere);
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().person, nullptr);
  }
}

TEST_F(PreferencesWindow, ALoadWhileItIsOpenClosesIt) {
  modtest::TempUserHome home;
  open();
  ASSERT_TRUE(window().isOpen());
  world->saveSlot = 2;
  ASSERT_TRUE(world->save(false));
  world->load(2, nullptr);
  ASSERT_EQ(world->globalState.loadError, "");
  ASSERT_NE(world->globalState.findFounder(), nullptr);
  // The founder now is another record of the loaded company; the one the window was opened for is gone.
  frameAt(kNowhere);
  EXPECT_FALSE(window().isOpen());
  world->onMouseAction(kNowhere, hintLeftClick);
  EXPECT_FALSE(window().isOpen());
}

TEST_F(PreferencesWindow, ARenameAcceptedAfterThePersonLeftChangesNobody) {
  Person* ada = hire("Ada Hashwell");
  world->windowHost.open({.window = windowPreferences, .at = SDL_Point{640, 360}, .person = ada});
  settle();
  window().personNameHovered = true;
  world->onMouseAction(kNowhere, hintLeftClick);
  ASSERT_TRUE(world->textInput.active);
  layOff(world->globalState, *ada);
  world->textInput.text = "Grace";
  world->textInput.save();
  world->globalState.forEachEmployee([](Facility&, Person& person) {
    EXPECT_NE(person.name, "Grace");
    return true;
  });
}

}  // namespace preferences_draw_test
