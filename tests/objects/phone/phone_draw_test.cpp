// The phone drawn on a software canvas: placement, home icons and badges, the tip button, alerts and news lists.
#include "PhoneCanvasRig.h"
#include "core/gfx/CachedText.h"
#include "objects/company/CompanyEvents.h"
#include "objects/company/GlobalState.h"

namespace {

using phone_test::PhoneCanvasRig;
using sdl_for_tests::sameColour;

class PhoneDraw : public PhoneCanvasRig {
protected:
  // A 1280 x 720 screen, on which the phone's top would rise above the top bar's figures were it not held below.
  static constexpr int kHeight = 720;
  PhoneDraw() { canvasHeight = kHeight; }
  void SetUp() override {
    PhoneCanvasRig::SetUp();
    auto* small = new CachedTextCollection();
    small->init(camera.get(), assets->getFont("thin"), SDL_Color{192, 192, 192, 255}, 0);
    if (!assets->addCachedTexts("thin12silver", small)) delete small;
    state().feed.alerts.clear();
    state().feed.news.clear();
  }
  // Opens the phone on a screen and draws it until it has risen.
  void open(int screen) {
    openPhone(screen);
    for (int i = 0; i < 6; i++) frame(kNowhere, 0.1f);
  }
  // The phone alone with the pointer at a point, the canvas left as it is.
  int drawPhone(SDL_Point at) {
    phone().prepare(camera.get(), at, 0);
    return phone().drawMainPanel();
  }
  // The pointer handed to the phone as the game screen hands it to the window in front, the hints cleared first.
  void pointer(SDL_Point p, int button) {
    hints.clear();
    phonePointer(p, button);
  }
  // The first point of a vertical line at x, from y0 down, whose drawing hovers an alert button.
  int findAlertButton(int x, int y0, int y1) {
    for (int y = y0; y < y1; y++) {
      drawPhone(SDL_Point{x, y});
      if (phone().hoveredAlert >= 0) return y;
    }
    return -1;
  }
  Alert& addAlert(double datum, int status) {
    Alert alert;
    alert.title = "Rig worn out";
    alert.text = "A part of a rig needs replacing.";
    alert.datum = datum;
    alert.status = status;
    alert.type = alertWornOut;
    state().feed.alerts.push_back(alert);
    return state().feed.alerts.back();
  }
};

TEST_F(PhoneDraw, RisesBesideThePanelAndShowsItsDisplay) {
  open(screenHome);
  EXPECT_EQ(phone().openProgress, 0.0f);
  // Centred in the area left of the side panel and above the bottom bar, its top below the top bar's cash and
  // coin figures (which end at y 28).
  EXPECT_EQ(phone().frame.x, (kWidth - 240) / 2 - 373 / 2);
  EXPECT_EQ(phone().frame.y, std::max((kHeight - 110) / 2 - 587 / 2, 28));
  const SDL_Rect d = phone().screenRect;
  EXPECT_GT(d.w, 300);
  EXPECT_TRUE(sameColour(pixel(d.x + 2, d.y + 30), SDL_Color{27, 27, 27, 255}));
  // Halfway through the opening the body is still below its place.
  openPhone(screenHome);
  frame(kNowhere, 0.2f);
  EXPECT_GT(phone().screenRect.y, d.y + 100);
}

TEST_F(PhoneDraw, SmallScreensKeepThePhoneOffTheEdges) {
  camera->renderWidth = 500;
  camera->renderHeight = 400;
  open(screenHome);
  EXPECT_EQ(phone().frame.x, 20);
  EXPECT_EQ(phone().frame.y, 28);
}

TEST_F(PhoneDraw, IconsOpenAppsAndBadgesShowOnlyCounts) {
  open(screenHome);
  const SDL_Rect d = phone().screenRect;
  const int gap = (d.w - 264) / 4;
  // The second icon of the second row is the Expenses app.
  const SDL_Point bills{d.x + gap + (88 + gap) + 44, 0};
  int y = d.y + 50 + 88 + 30;
  drawPhone(SDL_Point{bills.x, y});
  for (; phone().hoveredApp != screenBills && y < d.y + 300; y += 4) drawPhone(SDL_Point{bills.x, y});
  ASSERT_EQ(phone().hoveredApp, screenBills);
  frame(SDL_Point{bills.x, y}, 0);
  pointer(SDL_Point{bills.x, y}, hintHover);
  EXPECT_EQ(hints.actionVerbs[hintLeftButton], "Open app");
  pointer(SDL_Point{bills.x, y}, hintLeftClick);
  EXPECT_EQ(phone().screen, screenBills);

  // A badge of 0 is not drawn; a count is.
  phone().setScreen(screenHome);
  state().finance.lastMonthPaid = true;
  state().feed.news.clear();
  phone().alertCount = 0;
  const int plain = drawPhone(SDL_Point{0, 0});
  state().finance.lastMonthPaid = false;
  const int withBills = drawPhone(SDL_Point{0, 0});
  phone().alertCount = 12;
  const int withBoth = drawPhone(SDL_Point{0, 0});
  EXPECT_GE(withBills - plain, 3);
  EXPECT_GE(withBoth - withBills, 3);
}

TEST_F(PhoneDraw, NextButtonShowsTheFollowingTip) {
  open(screenHome);
  const SDL_Rect d = phone().screenRect;
  const SDL_Point next{d.x + d.w - 40, d.y + d.h - 25};
  drawPhone(next);
  ASSERT_TRUE(phone().nextTipHover);
  EXPECT_LT(phone().hoveredApp, 0);
  frame(next, 0);
  pointer(next, hintHover);
  EXPECT_EQ(hints.actionVerbs[hintLeftButton], "Next tip");
  const int before = phone().tipIndex;
  pointer(next, hintLeftClick);
  EXPECT_EQ(phone().tipIndex, (before + 1) % static_cast<int>(phone().tips.size()));
}

TEST_F(PhoneDraw, DrawingAlertsMarksTheDueOnesSeenAndLeavesFutureOnes) {
  const double now = state().datum;
  addAlert(now - 3600, alertAnnounced);
  addAlert(now - 60, alertOpened);
  addAlert(now + 3600, alertNew);
  open(screenAlerts);
  EXPECT_EQ(state().feed.alerts[0].status, alertSeen);
  EXPECT_EQ(state().feed.alerts[1].status, alertOpened);
  EXPECT_EQ(state().feed.alerts[2].status, alertNew);
  // The badge as the game screen's frame counts it.
  phone().alertCount = updateAlerts(state()).unread;
  EXPECT_EQ(phone().alertCount, 0) << "the badge drops once the alerts are seen";

  // Only future alerts: nothing is drawn, not even the help text an empty list shows.
  state().feed.alerts.erase(state().feed.alerts.begin(), state().feed.alerts.begin() + 2);
  const int future = drawPhone(SDL_Point{0, 0});
  state().feed.alerts.clear();
  const int empty = drawPhone(SDL_Point{0, 0});
  EXPECT_GT(empty, future);
}

TEST_F(PhoneDraw, OpenedAlertButtonIsAGreyOutlineThatTurnsBlueUnderThePointer) {
  addAlert(state().datum - 60, alertOpened);
  addAlert(state().datum - 30, alertSeen);
  open(screenAlerts);
  const SDL_Rect d = phone().screenRect;
  const int x = d.x + 5 + d.w - 24 - 14;
  const int y = findAlertButton(x, d.y + 40, d.y + d.h);
  ASSERT_GE(y, 0);
  EXPECT_EQ(phone().hoveredAlert, 0);
  // Under the pointer: a blue face.
  drawPhone(SDL_Point{x, y + 4});
  const SDL_Color hovered = pixel(x, y + 4);
  EXPECT_GT(hovered.b, hovered.g);
  // Away from it: the face is gone, the outline is grey.
  drawPhone(SDL_Point{0, 0});
  EXPECT_LT(phone().hoveredAlert, 0);
  EXPECT_TRUE(sameColour(pixel(x, y), SDL_Color{180, 180, 180, 255}));
  EXPECT_FALSE(sameColour(pixel(x, y + 4), hovered));
  // The second alert's button is green and opens with the "Open" verb.
  int second = -1;
  for (int below = y; below < d.y + d.h && second < 0; below++) {
    drawPhone(SDL_Point{x, below});
    if (phone().hoveredAlert == 1) second = below;
  }
  ASSERT_GE(second, 0) << "no second alert button below the first";
  const SDL_Color green = pixel(x, second + 4);
  EXPECT_GT(green.g, green.b);
}

TEST_F(PhoneDraw, NewsIsMarkedReadAndLongListsOpenAtTheirEnd) {
  for (int i = 0; i < 3; i++) state().feed.news.emplace_back(state().datum - 100 * i, "Short news");
  open(screenNews);
  for (const NewsItem& item : state().feed.news) EXPECT_TRUE(item.read);
  EXPECT_EQ(phone().scrollBar.pos(), 0) << "a short list stays at the top";

  for (int i = 0; i < 20; i++) {
    NewsItem& item = state().feed.news.emplace_back(state().datum, "Hashrate record broken again");
    item.text = "Miners around the world set a new record this week.";
    item.atlas = "pack.png";
    item.image = "phone/alertInfo";
  }
  phone().setScreen(screenNews);
  drawPhone(SDL_Point{0, 0});
  EXPECT_GT(phone().scrollBar.pos(), 0);
  EXPECT_EQ(phone().scrollBar.pos(), phone().scrollBar.maxPosition);
  EXPECT_EQ(state().getUnreadNewsCount(), 0);
}

TEST_F(PhoneDraw, PictureOfANewsEntryAddsItsHeight) {
  state().feed.news.emplace_back(state().datum, "Plain");
  open(screenNews);
  const int plain = phone().contentHeight;
  state().feed.news.back().atlas = "pack.png";
  state().feed.news.back().image = "phone/alertInfo";
  drawPhone(SDL_Point{0, 0});
  EXPECT_EQ(phone().contentHeight - plain, 24 + 5 + 3) << "the picture, an inset and 3 pixels";
}

}  // namespace
