// The employee cards beside the pointer through the real frame loop, at the normal and the largest text scale: over
// a tile near the bottom of the view, one person's card and the stack of four rise above the hint bar's room (never
// above the view's top), and a card that does not fit there is left out whole; the bar never lies over a card.
#include "core/app/hands/Hiring.h"
#include "core/app/hands/HandsRig.h"

#include "core/Settings.h"
#include "core/Storage.h"
#include "objects/persons/Person.h"
#include "objects/view/PersonInfoPanel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace person_cards_test {

class PersonCards : public HandsRig, public ::testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    if (Storage* settings = getSettings()) settings->setInt("fontScale", GetParam());
    HandsRig::SetUp();
  }

  static SDL_Point tileOf(const Person& person) {
    return {static_cast<int>(std::ceil(person.x)), static_cast<int>(std::ceil(person.y))};
  }
  // The game runs until every one of the people stands still on one tile (idle hires gather at the door); paused
  // after. That tile, or {-1, -1}.
  SDL_Point gathered(const std::vector<Person*>& people) {
    auto together = [&] {
      for (Person* person : people) {
        const SDL_Point tile = tileOf(*person), first = tileOf(*people.front());
        if (person->isWalking() || tile.x != first.x || tile.y != first.y) return false;
      }
      return true;
    };
    if (world().globalState.clock.speed == 0) key(SDLK_SPACE);
    for (int i = 0; i < 1500 && !together(); i++) frames(1);
    hands::pause(*this);
    return together() ? tileOf(*people.front()) : SDL_Point{-1, -1};
  }
  // The view scrolled until the tile's centre lies near the bottom of the view, just above the hint bar, and in
  // the middle across.
  bool tileNearTheBottom(SDL_Point tile) {
    const int right = kW - World::getUIpanelWidth();
    return hands::scrollTileInto(*this, tile.x, tile.y, hands::ScreenBounds{250, right - 400, kH - 200, kH - 135});
  }

  // Points at the tile, then checks the cards the frame drew: as many as there are people on it when they fit,
  // each whole inside the view and above the hint bar's lines, the first at the pointer unless it had to rise; and
  // no pixel of a card's fill in the bar's room.
  void expectCardsAboveTheBar(SDL_Point tile, size_t people, const std::string& what) {
    SCOPED_TRACE(what);
    const SDL_Point at = tileCentre(tile.x, tile.y);
    moveTo(at);
    // The founder may stand there too.
    ASSERT_GE(world().globalState.personsUnderCursor.size(), people) << "the people under the pointer";
    people = world().globalState.personsUnderCursor.size();
    shot("person_cards_" + std::to_string(GetParam()) + "_" + std::to_string(people));
    const std::vector<SDL_Rect>& cards = world().personInfoPanel.drawnBoxes;
    const int barTop = world().hintBarTop(main->camera);
    ASSERT_FALSE(cards.empty()) << "no card drawn";
    if (GetParam() == 100) {
      EXPECT_EQ(cards.size(), people) << "every card fits above the bar at this scale";
    }
    EXPECT_LE(cards.front().y, at.y) << "the stack starts at the pointer or above";
    const HintBarPlaces& places = world().hintBar.places;
    std::vector<SDL_Rect> lines = places.rowLines;
    for (const SDL_Rect& r : {places.title, places.message})
      if (r.w > 0) lines.push_back(r);
    ASSERT_FALSE(lines.empty()) << "the bar shows";
    int right = 0;
    for (const SDL_Rect& card : cards) {
      EXPECT_GE(card.y, 0);
      EXPECT_LT(card.y + card.h, barTop) << "a card reaches the hint bar's room";
      for (const SDL_Rect& line : lines) EXPECT_FALSE(SDL_HasIntersection(&card, &line)) << "the bar lies over a card";
      right = std::max(right, card.x + card.w);
    }
    int fill = 0;
    for (int y = barTop; y < kH; y++)
      for (int x = at.x + 20; x < std::min(right, kW); x++) {
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x], surface->format, &r, &g, &b);
        if (r == 67 && g == 61 && b == 37) fill++;
      }
    EXPECT_EQ(fill, 0) << "a card's fill shows in the bar's room or under it";
  }
};

TEST_P(PersonCards, TheStackKeepsAboveTheHintBarNearTheViewsBottom) {
  ASSERT_NO_FATAL_FAILURE(startGame(regionLatinAmerica));
  std::vector<Person*> hired = hands::hire(*this, {}, 1);
  ASSERT_EQ(hired.size(), 1u);
  SDL_Point tile = gathered(hired);
  ASSERT_GE(tile.x, 0) << "the hire never stands still";
  ASSERT_TRUE(tileNearTheBottom(tile));
  expectCardsAboveTheBar(tile, 1, "one person");

  for (Person* more : hands::hire(*this, {}, 3)) hired.push_back(more);
  ASSERT_EQ(hired.size(), 4u);
  tile = gathered(hired);
  ASSERT_GE(tile.x, 0) << "the four hires never stand together";
  ASSERT_TRUE(tileNearTheBottom(tile));
  expectCardsAboveTheBar(tile, 4, "four people");
}

INSTANTIATE_TEST_SUITE_P(TextScales, PersonCards, ::testing::Values(100, 120));

}  // namespace person_cards_test
