// The price chart's numbers: grid steps, the sampled days (the last sample is now), the bars' colours and
// geometry, the flat and the too-narrow chart, hovering and the crosshair label's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/GameTime.h"
#include "objects/coins/Coin.h"
#include "objects/windows/CoinChart.h"

namespace {

constexpr double kDay = kChartDaySeconds;

double at(int year, int month, int day, int hour = 0, int minute = 0) {
  return static_cast<double>(makeTime(year, month, day, hour, minute, 0));
}

// A coin whose price is its value at each point, linear in between; nothing before start.
Coin coinWith(std::initializer_list<std::pair<double, double>> points) {
  Coin coin;
  coin.ticker = "TST";
  coin.start = 0;
  for (const auto& [t, price] : points) coin.prices.addValue(t, price);
  return coin;
}

}  // namespace

TEST(CoinChart, GridSteps) {
  struct Case {
    double x, step;
  };
  const Case cases[] = {
      {0, 0.1},     {4.99, 0.1},  {-3, 0.1},  {5, 1},      {19.9, 1},    {20, 2},     {49, 2},
      {50, 5},      {99, 5},      {99.5, 10},  {150, 10},   {199, 10},    {200, 20},   {499, 20},
      {500, 50},    {999, 100},    {1000, 100}, {1999, 100}, {2000, 200},  {5000, 500}, {123456, 10000},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(computeChartGridStep(c.x), c.step) << c.x;
}

TEST(CoinChart, DaysShownFollowTheWidthAndBarWidth) {
  Coin coin = coinWith({{0, 1}, {at(2030, 1, 1), 2}});
  const double now = at(2020, 6, 15, 13, 30);
  struct Case {
    int width, barWidth, days;
  };
  const Case cases[] = {{1202, 12, 100}, {1202, 1, 1200}, {1202, 15, 80}, {14, 12, 1}, {13, 12, 0}, {2, 1, 0}, {0, 12, 0}, {500, 0, 0}};
  for (const Case& c : cases) {
    const ChartSamples samples = sampleChartPrices(coin, now, c.width, c.barWidth);
    EXPECT_EQ(samples.days, c.days) << c.width << " / " << c.barWidth;
    EXPECT_EQ(samples.times.size(), c.days > 0 ? static_cast<size_t>(c.days + 1) : 0u);
  }
}

TEST(CoinChart, LastSampleIsNowAndTheOneBeforeTodaysMidnight) {
  // Rising by 1 USD a day from 2020-01-01.
  const double origin = at(2020, 1, 1);
  Coin coin = coinWith({{origin, 1}, {origin + 1000 * kDay, 1001}});
  const double now = at(2020, 6, 15, 13, 30);
  const ChartSamples samples = sampleChartPrices(coin, now, 62, 12);  // 5 days
  ASSERT_EQ(samples.days, 5);
  EXPECT_DOUBLE_EQ(samples.base, at(2020, 6, 11));
  ASSERT_EQ(samples.times.size(), 6u);
  for (int i = 0; i < 5; i++) EXPECT_DOUBLE_EQ(samples.times[i], at(2020, 6, 11 + i)) << i;
  EXPECT_DOUBLE_EQ(samples.times[4], GameTime(now).dayStart());
  EXPECT_DOUBLE_EQ(samples.times[5], now);
  EXPECT_DOUBLE_EQ(samples.prices[5], coin.getPrice(now));
  EXPECT_DOUBLE_EQ(samples.lowest, samples.prices[0]);
  EXPECT_DOUBLE_EQ(samples.highest, samples.prices[5]);
  EXPECT_FALSE(samples.empty());
}

TEST(CoinChart, BarsRiseFallOrStayFlat) {
  // Day prices 10, 20, 15, 15.001 (same pixel row), 10 at the start of the days; now at noon of the last day.
  const double base = at(2021, 3, 1);
  const double now = base + 3 * kDay + kDay / 2;
  Coin coin = coinWith({{base, 10}, {base + kDay, 20}, {base + 2 * kDay, 15}, {base + 3 * kDay, 15.001}, {now, 10}});
  const SDL_Rect area{100, 50, 4 * 20 + 2, 300};  // 4 days of 20 pixels
  const ChartSamples samples = sampleChartPrices(coin, now, area.w, 20);
  ASSERT_EQ(samples.days, 4);
  const ChartLayout chart = layoutChart(samples, area, 145, 20);
  EXPECT_EQ(chart.top, 195);
  EXPECT_EQ(chart.bottom, 320);
  ASSERT_EQ(chart.bars.size(), 4u);
  struct Case {
    ChartMove move;
    SDL_Color colour;
    int fromY, toY;  // the y of the old and new price
  };
  // Scale: 125 pixels over 10 USD.
  const Case cases[] = {
      {ChartMove::rising, {158, 245, 158, 255}, 320, 195},
      {ChartMove::falling, {236, 131, 116, 255}, 195, 257},
      {ChartMove::flat, {200, 200, 200, 255}, 257, 257},
      {ChartMove::falling, {236, 131, 116, 255}, 257, 320},
  };
  for (int i = 0; i < 4; i++) {
    const ChartBar& bar = chart.bars[i];
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(bar.move, c.move);
    const SDL_Color colour = chartBarColour(bar.move);
    EXPECT_EQ(colour.r, c.colour.r);
    EXPECT_EQ(colour.g, c.colour.g);
    EXPECT_EQ(colour.b, c.colour.b);
    EXPECT_EQ(bar.rect.x, area.x + area.w - (4 - i) * 20);
    EXPECT_EQ(bar.rect.w, 18);
    EXPECT_EQ(bar.rect.y, std::min(c.fromY, c.toY));
    EXPECT_EQ(bar.rect.h, c.fromY == c.toY ? 1 : std::abs(c.toY - c.fromY));
    EXPECT_EQ(bar.priceY, c.toY);
    EXPECT_DOUBLE_EQ(bar.labelTime, base + (i + 1) * kDay);
  }
  // The rightmost bar is labelled with the next day's date but carries the present price.
  EXPECT_DOUBLE_EQ(chart.bars[3].price, coin.getPrice(now));
  EXPECT_DOUBLE_EQ(chart.bars[2].price, coin.getPrice(base + 3 * kDay));
}

TEST(CoinChart, FlatPeriodOrNarrowAreaDrawsNoBars) {
  const double now = at(2021, 3, 10, 12);
  Coin flat = coinWith({{0, 7}, {now + kDay, 7}});
  Coin moving = coinWith({{0, 1}, {now + kDay, 100}});
  struct Case {
    Coin* coin;
    int width, barWidth, topOffset;
  };
  const Case cases[] = {
      {&flat, 602, 12, 145},    // every sample 7 USD: no scale
      {&moving, 13, 12, 145},   // no day fits
      {&moving, 602, 0, 145},   // a bar width of 0 never divides
      {&moving, 602, 12, 300},  // the band has no height left
  };
  for (const Case& c : cases) {
    const SDL_Rect area{0, 0, c.width, 300};
    const ChartSamples samples = sampleChartPrices(*c.coin, now, c.width, c.barWidth);
    const ChartLayout chart = layoutChart(samples, area, c.topOffset, c.barWidth);
    EXPECT_TRUE(chart.bars.empty()) << c.width << " " << c.barWidth << " " << c.topOffset;
    EXPECT_EQ(hoveredChartBar(chart, area, SDL_Point{c.width - 5, 200}, c.barWidth), nullptr);
  }
}

TEST(CoinChart, HoverFindsTheBarUnderThePointerInsideTheBand) {
  const double base = at(2021, 3, 1);
  const double now = base + 2 * kDay + 3600;
  Coin coin = coinWith({{base, 1}, {base + 10 * kDay, 11}});
  const SDL_Rect area{10, 0, 3 * 10 + 2, 245};
  const ChartLayout chart = layoutChart(sampleChartPrices(coin, now, area.w, 10), area, 145, 10);
  ASSERT_EQ(chart.bars.size(), 3u);  // bars at x 12, 22, 32
  struct Case {
    SDL_Point pointer;
    int day;  // 0: none
  };
  const Case cases[] = {
      {{12, 150}, 1}, {{21, 150}, 1}, {{22, 150}, 2}, {{31, 214}, 2}, {{32, 150}, 3}, {{41, 150}, 3},  // the bar's slot is its full width
      {{11, 150}, 0},  // inside the area, left of the first bar
      {{42, 150}, 0},  // right of the area
      {{22, 144}, 0},  // above the band
      {{22, 215}, 0},  // on the bottom line (the band is half-open)
  };
  for (const Case& c : cases) {
    const ChartBar* bar = hoveredChartBar(chart, area, c.pointer, 10);
    EXPECT_EQ(bar ? bar->day : 0, c.day) << c.pointer.x << ", " << c.pointer.y;
  }
}

TEST(CoinChart, LabelBoxStandsAwayFromThePointer) {
  ChartLayout chart;
  chart.top = 100;
  chart.bottom = 300;
  const SDL_Rect area{0, 0, 400, 330};
  struct Case {
    SDL_Point cross;
    SDL_Rect box;
  };
  // Text 60 x 30: the box is 70 x 40.
  const Case cases[] = {
      {{100, 120}, {104, 257, 70, 40}},  // left and upper half: right of the crosshair, at the bottom
      {{300, 120}, {226, 257, 70, 40}},  // right half: its right edge 4 pixels left of the crosshair
      {{100, 250}, {104, 103, 70, 40}},  // lower half: at the top
      {{300, 250}, {226, 103, 70, 40}},
      {{200, 200}, {126, 103, 70, 40}},  // the middle counts as the right and the lower half
  };
  for (const Case& c : cases) {
    const SDL_Rect box = chartLabelBox(chart, area, c.cross, 60, 30);
    EXPECT_EQ(box.x, c.box.x) << c.cross.x << ", " << c.cross.y;
    EXPECT_EQ(box.y, c.box.y) << c.cross.x << ", " << c.cross.y;
    EXPECT_EQ(box.w, c.box.w);
    EXPECT_EQ(box.h, c.box.h);
  }
}
