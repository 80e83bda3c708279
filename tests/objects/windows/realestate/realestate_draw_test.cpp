// The real-estate window drawn for real on a software canvas: the list matches its reference picture, the rows
// start at the "fontScale" height, a price equal to the cash is green, the floor plans the table shares between
// size classes, and a "Rent" button found on the panel rents the place and asks for it to be shown.
#include <gtest/gtest.h>

#include <functional>

#include "core/Random.h"
#include "objects/facility/Facility.h"
#include "../WindowCanvasRig.h"
#include "objects/windows/realestate/RealEstateUI.h"

using namespace window_test;

namespace realestate_draw_test {

class RealEstateWindow : public InFrontWindowRig<RealEstateUI> {
protected:
  // The same market on every run: the program's generator and the floor drawn last are pinned.
  void open() {
    gRandom = MersenneTwister(4711);
    Facility::lastGeneratedFloor = 0;
    window().show(&state(), assets.get(), SDL_Point{640, 360}, registry);
    settle();
  }
  // The colour of the first row's button (0 rent, 1 buy) away from its label.
  SDL_Color buttonFace(int which) {
    const RealEstateUI& w = window();
    const int x = w.list.x + w.spacing + RealEstateUI::kBoxWidth + w.spacing + which * (w.buttonWidth + w.spacing) + 3;
    const int bottom = w.list.y + w.spacing + w.rowHeight;
    return pixel(x, bottom - 4);
  }
};

TEST_F(RealEstateWindow, TheListMatchesItsReference) {
  state().setMoneyUSD(250000);
  open();
  ASSERT_GE(state().buildings.realEstateOffers.size(), 37u);
  EXPECT_TRUE(window().scrollBar.visible);
  expectMatchesReference(surface, "realestate_list");
}

TEST_F(RealEstateWindow, RowsStartAtTheFontScaleHeightAndGrowToTheirTexts) {
  assets->fontScale = 150;
  window().show(&state(), assets.get(), SDL_Point{640, 360}, registry);
  EXPECT_EQ(window().rowHeight, 231);
  assets->fontScale = 100;
  window().show(&state(), assets.get(), SDL_Point{640, 360}, registry);
  EXPECT_EQ(window().rowHeight, 154);
  EXPECT_EQ(state().buildings.realEstateOffers.size() >= 30u, true);
}

TEST_F(RealEstateWindow, APriceEqualToTheCashIsGreenAndACentMoreIsRed) {
  open();
  const Facility& first = *state().buildings.realEstateOffers.front();
  state().setMoneyUSD(first.building.valueUSD);
  frameAt(kNowhere);
  EXPECT_GT(buttonFace(1).g, 90) << "the purchase price equals the cash";
  EXPECT_LT(buttonFace(1).r, 40);
  state().setMoneyUSD(first.building.valueUSD - 0.01);
  frameAt(kNowhere);
  EXPECT_GT(buttonFace(1).r, 90) << "a cent short";
  EXPECT_LT(buttonFace(1).g, 40);
  EXPECT_GT(buttonFace(0).g, 90) << "the month's rent is still affordable";
}

TEST(RealEstatePlans, SizeClassesWithoutAPlanOfTheirOwnShowTheNearestSmallerOne) {
  auto plan = [](int sizeClass, int shape) {
    std::string cells;
    for (int r = 0; r < 6; r++)
      for (int c = 0; c < 6; c++) cells += RealEstateUI::isThumbnailCell(sizeClass, shape, r, c) ? '#' : '.';
    return cells;
  };
  struct Case {
    int sizeClass, shape, sameAsClass;
  };
  const Case shared[] = {{2, 2, 1}, {2, 4, 1}, {2, 10, 1}, {1, 3, 0}, {2, 3, 0}, {1, 9, 0}, {2, 6, 0}};
  for (const Case& c : shared) EXPECT_EQ(plan(c.sizeClass, c.shape), plan(c.sameAsClass, c.shape)) << c.sizeClass << "/" << c.shape;
  EXPECT_NE(plan(1, 2), plan(0, 2));
  // The empty plot (shape 0, class 0) and the biggest hall.
  EXPECT_EQ(plan(0, 0), "..............###...###...###.......");
  EXPECT_EQ(plan(2, 0), std::string(36, '#'));
  EXPECT_EQ(plan(0, 10), ".......#####.#####.##.##.#####.#####");
  EXPECT_FALSE(RealEstateUI::isThumbnailCell(0, 11, 0, 0));
  EXPECT_FALSE(RealEstateUI::isThumbnailCell(0, 0, 6, 0));
}

TEST_F(RealEstateWindow, ARentButtonFoundOnThePanelRentsThePlace) {
  state().setMoneyUSD(250000);
  open();
  const size_t owned = state().buildings.facilities.size();
  SDL_Point at{-1, -1};
  const SDL_Rect list = window().list;
  for (int y = list.y; y < list.y + list.h && at.x < 0; y += 8)
    for (int x = list.x; x < list.x + list.w; x += 10) {
      frameAt({x, y});
      if (window().offerUnderRent) {
        at = {x, y};
        break;
      }
    }
  ASSERT_GE(at.x, 0) << "no Rent button on the panel";
  Facility* offer = window().offerUnderRent;
  act(at, hintLeftClick);
  EXPECT_EQ(state().buildings.facilities.size(), owned + 1);
  ASSERT_FALSE(host->opened.empty()) << "the rented place is shown on screen";
  EXPECT_EQ(host->opened.back().window, windowFacilityView);
  EXPECT_EQ(host->opened.back().facility, offer);
  EXPECT_TRUE(offer->building.isPlayerRenting);
  EXPECT_TRUE(textInput.active);
}

}  // namespace realestate_draw_test
