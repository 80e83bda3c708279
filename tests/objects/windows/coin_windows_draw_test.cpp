// The coin creation window, the price chart and the launch checklist drawn for real on a software canvas: what
// the pointer can hover during and after the zoom, the layout, the checklist's colours and settling, and
// reference pictures of all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameTime.h"
#include "objects/company/CoinCreation.h"
#include "objects/catalogue/Skill.h"
#include "objects/windows/CoinChart.h"
#include "objects/windows/CoinWindowTestRig.h"

using namespace coin_window_test;

namespace {

double at(int year, int month, int day, int hour = 0) { return static_cast<double>(makeTime(year, month, day, hour, 0, 0)); }

class CoinWindows : public CoinWindowRig {
protected:
  CoinUI& window() { return coinMarket().coinUI; }
  CoinMarketUI& market() { return coinMarket(); }

  // A coin with a daily price that climbs, dips and climbs again, and the present a little after noon.
  Coin chartCoin() {
    Coin coin;
    coin.ticker = "TST";
    coin.start = 0;
    const double origin = at(2021, 1, 1);
    for (int day = 0; day <= 120; day++) {
      const double wave = 20 + 8 * std::sin(day / 6.0) + day * 0.15 + ((day * 7) % 5) * 0.8;
      coin.prices.addValue(origin + day * kChartDaySeconds, wave);
    }
    return coin;
  }
  // The own coin with the research done and the coins mined, but without the seed network and the price.
  Coin& ownCoin() {
    state().datum = at(2021, 4, 20, 12);
    Coin* coin = createCustomCoin(state(), "HOLW", "Hollow Mark", "Ethash", "ETH");
    state().knowledge.companyTechnologies[techCustomCoin] = 1e12;
    coin->totalMined = 1500000;
    return *coin;
  }
  int drawChecklist(Coin& coin, const SDL_Rect& area, SDL_Point pointer) {
    clear(SDL_Color{61, 112, 146, 255});
    market().hover = CoinMarketHover();
    return market().drawLaunchChecklist(camera.get(), area, pointer, coin, CoinMarketUI::kAreaMargin);
  }
  const SDL_Rect area{260, 120, 700, 520};
};

TEST_F(CoinWindows, NothingIsHoverableUntilTheZoomEnds) {
  openCoinUI();
  const SDL_Point name = centreOf(window().nameField);
  coinFrame(name);
  EXPECT_TRUE(window().mouseOverName);
  // Opening again restarts the zoom: the content is not drawn, so the pointer finds nothing.
  coinMarket().coinUI.show(&state(), assets.get(), SDL_Point{640, 360});
  coinFrame(name);
  EXPECT_FALSE(window().mouseOverName);
  EXPECT_EQ(window().closeButton.state, BUTTON_IDLE);
  for (int i = 0; i < 4; i++) coinFrame(name, 0.15f);
  EXPECT_TRUE(window().mouseOverName);
}

TEST_F(CoinWindows, EachControlReportsTheHover) {
  openCoinUI();
  struct Case {
    const char* control;
    SDL_Point at;
    bool name, ticker, create;
    const char* algorithm;
  };
  const CoinUI& w = window();
  const Case cases[] = {
      {"name", centreOf(w.nameField), true, false, false, ""},
      {"ticker", centreOf(w.tickerField), false, true, false, ""},
      {"chosen algorithm", centreOf(w.choiceRects[0]), false, false, false, ""},  // pressed, takes no hover
      {"other algorithm", centreOf(w.choiceRects[4]), false, false, false, "Farming"},
      {"gap between choices", SDL_Point{w.choiceRects[1].x + 5, w.choiceRects[1].y + w.choiceRects[1].h}, false, false, false, ""},
      {"create", centreOf(w.createButton), false, false, true, ""},
      {"panel", SDL_Point{w.panel.x + w.panel.w - 30, w.panel.y + w.panel.h - 10}, false, false, false, ""},
  };
  for (const Case& c : cases) {
    coinFrame(c.at);
    EXPECT_EQ(window().mouseOverName, c.name) << c.control;
    EXPECT_EQ(window().mouseOverTicker, c.ticker) << c.control;
    EXPECT_EQ(window().mouseOverCreate, c.create) << c.control;
    EXPECT_EQ(window().hoveredAlgorithm, c.algorithm) << c.control;
  }
  // The close button reads the pointer from the camera.
  const SDL_Point close{window().closeButton.x + window().closeButton.width / 2, window().closeButton.y + 10};
  pointAt(close);
  coinFrame(close);
  EXPECT_NE(window().closeButton.state, BUTTON_IDLE);
}

TEST_F(CoinWindows, LayoutFollowsTheTexts) {
  openCoinUI();
  coinFrame(kNowhere);
  const CoinUI& w = window();
  EXPECT_EQ(w.panel.w, 480);
  EXPECT_EQ(w.panel.x, (kWidth - 240) / 2 - 240);
  EXPECT_EQ(w.panel.h, std::max(400, w.createButton.y + w.createButton.h + 20 - w.panel.y));
  EXPECT_EQ(w.panel.y, (kHeight - 120) / 2 - w.panel.h / 2);
  EXPECT_GE(w.nameField.w, 150 + 24);
  EXPECT_GE(w.tickerField.w, 70 + 24);
  EXPECT_EQ(w.nameField.x, w.panel.x + 20);
  EXPECT_LT(w.nameField.y, w.tickerField.y);
  ASSERT_EQ(w.choiceRects.size(), 5u);
  for (size_t i = 1; i < w.choiceRects.size(); i++) {
    EXPECT_EQ(w.choiceRects[i].w, w.choiceRects[0].w);
    EXPECT_EQ(w.choiceRects[i].y, w.choiceRects[i - 1].y + w.choiceRects[i - 1].h + 1);
  }
  EXPECT_EQ(w.createButton.w, w.createText->width + 60);
  EXPECT_EQ(w.createButton.h, w.createText->height + 24);
  // A long name widens its field; the panel keeps its width.
  coinMarket().coinUI.setName("The Exceptionally Long Name Of A Company Coin");
  coinFrame(kNowhere);
  EXPECT_GT(w.nameField.w, 174);
  EXPECT_EQ(w.panel.w, 480);
  // The screen behind is dimmed.
  const SDL_Color behind = pixel(5, 5);
  EXPECT_LT(behind.r, 44);
  EXPECT_LT(behind.g, 41);
}

TEST_F(CoinWindows, ChecklistButtonIsGreenOnlyWithAllFourConditions) {
  Coin& coin = ownCoin();
  struct Case {
    bool hashRate, price;
    SDL_Color face;
  };
  const Case cases[] = {{false, false, {120, 0, 0, 255}}, {true, false, {120, 0, 0, 255}}, {false, true, {120, 0, 0, 255}}, {true, true, {0, 120, 0, 255}}};
  for (const Case& c : cases) {
    state().mining.hashRateCoinTHs["HOLW"] = c.hashRate ? 0.01 : 0;
    coin.priceAdjustments.clear();
    if (c.price) coin.priceAdjustments.add(coin.start, 5);
    market().checklistSpareHeight = 0;
    drawChecklist(coin, area, kNowhere);
    drawChecklist(coin, area, kNowhere);
    // The button's bottom edge is where the checklist ends: area bottom + offset - spare.
    const int offset = static_cast<int>(0.382 * market().checklistSpareHeight);
    const int bottom = area.y + area.h + offset - market().checklistSpareHeight;
    const SDL_Color face = pixel(area.x + area.w / 2, bottom - 4);
    EXPECT_TRUE(window_test::sameColour(face, c.face)) << c.hashRate << c.price << " got " << int(face.r) << "," << int(face.g) << "," << int(face.b);
    drawChecklist(coin, area, SDL_Point{area.x + area.w / 2, bottom - 4});
    EXPECT_TRUE(market().hover.launch);
  }
}

TEST_F(CoinWindows, ChecklistSettlesFromTheSecondFrame) {
  Coin& coin = ownCoin();
  market().show(&state(), assets.get());
  EXPECT_EQ(market().checklistSpareHeight, 0);
  drawChecklist(coin, area, kNowhere);
  const int firstSpare = market().checklistSpareHeight;
  EXPECT_GT(firstSpare, 0);
  drawChecklist(coin, area, kNowhere);
  EXPECT_EQ(market().checklistSpareHeight, firstSpare);
  drawChecklist(coin, area, kNowhere);
  EXPECT_EQ(market().checklistSpareHeight, firstSpare);
}

TEST_F(CoinWindows, ChartHoverAndEmptyChart) {
  state().datum = at(2021, 3, 20, 14);
  Coin coin = chartCoin();
  const SDL_Rect chartArea{260, 100, 602, 500};
  // Pixels of the rising and the falling bars' colours inside the area.
  auto barPixels = [this](const SDL_Rect& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; y++)
      for (int x = r.x; x < r.x + r.w; x++) {
        const SDL_Color c = pixel(x, y);
        n += window_test::sameColour(c, SDL_Color{158, 245, 158, 255}) || window_test::sameColour(c, SDL_Color{236, 131, 116, 255});
      }
    return n;
  };
  clear();
  market().hover = CoinMarketHover();
  market().drawCoinGraph(camera.get(), chartArea, SDL_Point{500, 400}, coin, 12);
  EXPECT_TRUE(market().hover.chart);
  EXPECT_GT(barPixels(chartArea), 500);
  market().hover = CoinMarketHover();
  market().drawCoinGraph(camera.get(), chartArea, SDL_Point{500, 110}, coin, 12);
  EXPECT_FALSE(market().hover.chart);
  // A coin whose price never moves and a bar wider than the area: guide lines and labels, no bars, and no
  // division by zero.
  Coin flat;
  flat.ticker = "FLT";
  flat.start = 0;
  flat.prices.addValue(0, 3);
  flat.prices.addValue(at(2030, 1, 1), 3);
  clear();
  market().drawCoinGraph(camera.get(), chartArea, SDL_Point{500, 400}, flat, 12);
  EXPECT_EQ(barPixels(chartArea), 0);
  market().chartBarWidth = 15;
  clear();
  const SDL_Rect narrow{260, 100, 16, 500};
  market().drawCoinGraph(camera.get(), narrow, SDL_Point{265, 400}, coin, 12);
  EXPECT_EQ(barPixels(narrow), 0);
}

class CoinPictures : public CoinWindows {
protected:
  void drawScene(const std::string& name) {
    if (name == "coin_create") {
      openCoinUI();
      window().setTicker("HOLW");
      coinFrame(centreOf(window().choiceRects[2]));
    } else if (name == "coin_chart") {
      state().datum = at(2021, 3, 20, 14);
      Coin coin = chartCoin();
      clear(SDL_Color{61, 112, 146, 255});
      market().drawCoinGraph(camera.get(), SDL_Rect{260, 100, 602, 500}, SDL_Point{700, 400}, coin, 12);
    } else if (name == "coin_checklist") {
      Coin& coin = ownCoin();
      drawChecklist(coin, area, kNowhere);
      drawChecklist(coin, area, kNowhere);
    }
  }
  const char* const scenes[3] = {"coin_create", "coin_chart", "coin_checklist"};
};

TEST_F(CoinPictures, MatchTheReferences) {
  for (const char* name : scenes) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    drawScene(name);
    expectMatchesReference(surface, name);
  }
}

// Run on demand after a deliberate change of the windows or of the generated art: writes the references.
TEST_F(CoinPictures, DISABLED_WriteReferences) {
  for (const char* name : scenes) {
    TearDown();
    SetUp();
    drawScene(name);
    writePng(surface, referencePath(name));
  }
}

}  // namespace

namespace {

// At 1280 x 720 the market's panel leaves the top bar's cash and holdings whole, and ends above the hint bar.
TEST_F(CoinWindows, TheMarketPanelLeavesTheTopBarAndTheHintBarShown) {
  for (int i = 0; i < 4; i++) {
    clear();
    {
      WindowContext context = this->context();
      market().drawInFront(camera.get(), kNowhere, 0.15f, context);
    }
  }
  const SDL_Rect panel = market().panel;
  EXPECT_GE(panel.y, 30) << "the cash at the top left is cut";
  EXPECT_LE(panel.y + panel.h, kHeight - 110) << "the hint bar's title line is covered";
  EXPECT_GT(panel.h, 500);
}

// "Set MAX" on a sale enters the holding as the window shows it under "You have": never a last digit more.
TEST_F(CoinWindows, SetMaxOnASaleShowsTheHoldingAsYouHaveShowsIt) {
  Coin* coin = market().getCurrentCoin();
  ASSERT_NE(coin, nullptr);
  for (double holding : {643.203642256, 0.123456789, 12.5}) {
    coin->wallet = holding;
    market().setOptionSell();
    market().setMaxAmount();
    for (int i = 0; i < 4; i++) {
      clear();
      {
      WindowContext context = this->context();
      market().drawInFront(camera.get(), kNowhere, 0.15f, context);
    }
    }
    ASSERT_NE(market().holdingText, nullptr);
    ASSERT_NE(market().coinAmountText, nullptr);
    const std::string entered = market().coinAmountText->text;
    const std::string digits = entered.substr(0, entered.find(' '));
    EXPECT_NE(market().holdingText->text.find(digits), std::string::npos)
        << "entered " << entered << ", you have " << market().holdingText->text;
  }
}

}  // namespace

namespace {

// The exchange box keeps its place and size whatever amounts its fields show.
TEST_F(CoinWindows, TheExchangeBoxKeepsItsSizeWhileTheAmountsChange) {
  Coin* coin = market().getCurrentCoin();
  ASSERT_NE(coin, nullptr);
  coin->wallet = 50000;
  market().setOptionSell();
  std::vector<SDL_Rect> boxes;
  for (double amount : {0.5, 12345.678901, 99999.99999999}) {
    market().coinAmount = amount;
    market().fiatAmount = 0;
    for (int i = 0; i < 4; i++) {
      clear();
      {
      WindowContext context = this->context();
      market().drawInFront(camera.get(), kNowhere, 0.15f, context);
    }
    }
    boxes.push_back(market().exchangeBox);
  }
  for (const SDL_Rect& box : boxes) {
    EXPECT_GT(box.w, 0);
    EXPECT_EQ(box.x, boxes.front().x);
    EXPECT_EQ(box.w, boxes.front().w);
    EXPECT_EQ(box.h, boxes.front().h);
  }
}

}  // namespace

namespace {

// Buying or selling, whatever the holding (a sale shortens it), the exchange box keeps its place, stays clear
// of the window's close button, and its fields end inside the coin area.
TEST_F(CoinWindows, TheExchangeBoxStaysPutClearOfTheCloseButton) {
  Coin* coin = market().getCurrentCoin();
  ASSERT_NE(coin, nullptr);
  std::vector<SDL_Rect> boxes;
  for (bool buying : {true, false}) {
    for (double holding : {0.0, 643.203642256, 12.5}) {
      SCOPED_TRACE(std::string(buying ? "buying" : "selling") + " holding " + std::to_string(holding));
      coin->wallet = holding;
      if (buying)
        market().setOptionBuy();
      else
        market().setOptionSell();
      for (int i = 0; i < 4; i++) {
        clear();
        WindowContext context = this->context();
        market().drawInFront(camera.get(), kNowhere, 0.15f, context);
      }
      const SDL_Rect box = market().exchangeBox;
      const Button& close = market().closeButton;
      const SDL_Rect closeRect{close.x, close.y, close.width, close.height};
      EXPECT_FALSE(SDL_HasIntersection(&box, &closeRect)) << "box " << box.x << "+" << box.w << ", close at " << close.x;
      const SDL_Rect fiat = market().drawnPlaces["fiatAmount"];
      EXPECT_LE(fiat.x + fiat.w, close.x + close.width) << "the money field is cut at the area's edge";
      boxes.push_back(box);
    }
  }
  for (const SDL_Rect& box : boxes) {
    EXPECT_EQ(box.x, boxes.front().x);
    EXPECT_EQ(box.y, boxes.front().y);
    EXPECT_EQ(box.w, boxes.front().w);
  }
}

}  // namespace
