// The preferences window drawn for real on a software canvas: the founder's window at a new game with the
// currency list open matches its reference picture; a player clicks through the list to "Canada" and sees the
// rate and the note; Escape closes the window.
#include <gtest/gtest.h>

#include "core/gfx/CachedText.h"
#include "objects/company/CompanyPreferences.h"
#include "objects/persons/Person.h"
#include "objects/windows/InFrontWindowRig.h"

using namespace coin_window_test;

namespace preferences_draw_test {

class PreferencesWindow : public InFrontWindowRig<&World::preferencesUI> {
protected:
  void open() {
    Person* founder = world->globalState.findFounder();
    ASSERT_NE(founder, nullptr);
    world->openPreferences(founder, SDL_Point{640, 360}, true);
    settle();
  }
  // Moves to the point, lets the drawing see it and clicks there through the game's dispatch.
  void clickAt(SDL_Point at) {
    frameAt(at);
    world->onMouseAction(at, hintLeftClick);
    frameAt(at);
  }
  static SDL_Point centre(const SDL_Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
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
  // The wider settings row grows the panel in one frame; the next places it for that width.
  frameAt(kNowhere);
  frameAt(kNowhere);
  writePng(surface, shotPath("preferences_canada"));
  EXPECT_TRUE(world->esc());
  EXPECT_FALSE(window().isOpen());
}

}  // namespace preferences_draw_test
