// The marketing window drawn for real on a software canvas: its rows and notices, a hype step found and clicked
// as the game screen hands the pointer on, the cooldown notice after a campaign, and a panel taller than the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/GameTime.h"
#include "objects/company/MarketingCampaign.h"
#include "WindowCanvasRig.h"
#include "objects/windows/MarketingUI.h"

using namespace window_test;

namespace {

class MarketingWindow : public InFrontWindowRig<MarketingUI> {
protected:
  void open() {
    window().show(&state(), assets.get(), SDL_Point{640, 360});
    for (int i = 0; i < 4; i++) frameAt(kNowhere, 0.15f);
  }
  // Walks the panel until the drawing reports what is looked for.
  SDL_Point find(const std::function<bool()>& found) {
    const SDL_Rect panel = window().panel;
    for (int y = panel.y; y < panel.y + panel.h; y += 10)
      for (int x = panel.x; x < panel.x + panel.w; x += 12) {
        frameAt({x, y});
        if (found()) return {x, y};
      }
    ADD_FAILURE() << "nothing found on the panel";
    return {-1, -1};
  }
  double now() const { return company->datum; }
};

}  // namespace

TEST_F(MarketingWindow, RowsShowControlsOrTheirNoticeAndTheContentWaitsForTheZoom) {
  window().show(&state(), assets.get(), SDL_Point{640, 360});
  EXPECT_EQ(window().panel.w, std::max(MarketingUI::kPanelWidth, window().descriptionText ? window().descriptionText->width + 40 : 0));
  EXPECT_GT(frameAt(kNowhere, 0.01f), 0);
  EXPECT_EQ(window().costColumnX, 0) << "during the zoom no row is drawn";
  open();
  int invented = 0;
  for (const Coin& coin : state().coinMarket.coins) {
    if (coin.purpose == kPurposeWorkload) continue;
    const bool notYet = campaignBlockAt(coin, now()) == CampaignBlock::notYetInvented;
    invented += !notYet;
    EXPECT_EQ(window().notices.count(coin.ticker) ? window().notices.at(coin.ticker) : "",
              notYet ? "Not yet invented." : "")
        << coin.ticker;
    EXPECT_EQ(window().plannedChange(coin.ticker), 0);
  }
  ASSERT_GT(invented, 0);
  EXPECT_GT(window().costColumnX, 0) << "a coin on the market shows its controls";
  EXPECT_GE(window().panel.x, 20);
  EXPECT_GE(window().panel.y, 5);
  // The panel widened for the buttons in the first frame of content; the next is placed for that width.
  frameAt(kNowhere);
  writePng(surface, shotPath("marketing-window"));
}

TEST_F(MarketingWindow, AHypeStepFoundOnThePanelAndTheCooldownNoticeAfterACampaign) {
  state().finance.exchangeRate = 1;
  state().setMoneyUSD(1e12);
  open();
  const std::string ticker = state().coinMarket.coins.front().ticker;
  ASSERT_EQ(campaignBlockAt(state().coinMarket.coins.front(), now()), CampaignBlock::none);
  const SDL_Point up = find([this, ticker] { return window().coinUnderHypeUp == ticker; });
  act(up, 0);
  EXPECT_EQ(hints.actionVerbs[hintLeftButton], "Hype up");
  act(up, 1);
  EXPECT_NEAR(window().plannedChange(ticker), 0.1, 1e-12);

  const SDL_Point start = find([this, ticker] { return window().coinUnderStart == ticker; });
  act(start, 1);
  Coin& coin = *state().coinMarket.getCoin(ticker);
  ASSERT_DOUBLE_EQ(coin.campaign, now() + kCampaignCooldownSeconds);
  // The campaign made the news; the row tells when the next campaign may start.
  ASSERT_FALSE(news.empty());
  frameAt(kNowhere);
  EXPECT_EQ(window().notices[ticker], "Next campaign available on: " + GameTime(coin.campaign).asString());
  EXPECT_TRUE(window().coinUnderStart.empty());
  writePng(surface, shotPath("marketing-window-cooldown"));
}

TEST_F(MarketingWindow, APanelTallerThanTheScreenShowsItsBottom) {
  for (int i = 0; i < 30; i++)
    state().coinMarket.addCoin("M" + std::to_string(i), "Mod coin " + std::to_string(i), "SHA-256d",
                                          "M" + std::to_string(i), 0, false);
  open();
  frameAt(kNowhere);
  ASSERT_GT(window().panel.h, kHeight);
  EXPECT_EQ(window().panel.y, kHeight - window().panel.h);
}
