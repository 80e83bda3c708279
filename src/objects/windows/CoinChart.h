// The coin market's daily price chart as numbers: grid steps, the sampled days, the price range and the bars.
#pragma once

#include <SDL.h>

#include <vector>

class Coin;

constexpr double kChartDaySeconds = 86400;

// A guide step for a chart whose values span about x: 0.1 below 5; otherwise, after dividing x by 10 while it
// is above 99 (n times), 10^n times 1 below 20, 2 below 50 and 5 from there.
double computeChartGridStep(double x);

// The prices the chart shows: days + 1 samples, one at the start of each of the shown days and the last at
// now, so the last sample is the present and the one before it today's midnight.
struct ChartSamples {
  int days = 0;           // bars shown; 0 when the area is too narrow for one
  double base = 0;        // the start of the first shown day
  std::vector<double> times;
  std::vector<double> prices;  // USD, as the coin's price at each time
  double lowest = 0;
  double highest = 0;
  // No bar can be scaled: no day fits, or every sample has the same price.
  bool empty() const { return days < 1 || !(highest > lowest); }
};

// The samples for an area areaWidth pixels wide at barWidth pixels a day: (areaWidth - 2) / barWidth days.
ChartSamples sampleChartPrices(Coin& coin, double now, int areaWidth, int barWidth);

// How a day's price moved, and its bar's colour.
enum class ChartMove { rising, falling, flat };
SDL_Color chartBarColour(ChartMove move);

// One day's bar: from the previous sample's price to this one's.
struct ChartBar {
  SDL_Rect rect{0, 0, 0, 0};
  ChartMove move = ChartMove::flat;
  int day = 0;        // 1 .. days
  double labelTime = 0;  // base + day x 86400: for the last bar the start of tomorrow, its price the present one
  double price = 0;   // the day's new price
  int priceY = 0;     // the y of that price
};

// The plot band's lines and the bars of the area; no bars when the samples are empty.
struct ChartLayout {
  int top = 0;     // y1
  int bottom = 0;  // y2
  std::vector<ChartBar> bars;
};

// Lays the bars out in the area below topOffset, the bottom line 30 pixels above the area's bottom.
ChartLayout layoutChart(const ChartSamples& samples, const SDL_Rect& area, int topOffset, int barWidth);

// The bar under the pointer when it lies inside the plot band; null otherwise.
const ChartBar* hoveredChartBar(const ChartLayout& layout, const SDL_Rect& area, SDL_Point pointer, int barWidth);
// The pointer lies within the plot band: x in [area x, area right), y in [top, bottom).
bool chartBandHovered(const ChartLayout& layout, const SDL_Rect& area, SDL_Point pointer);

// The crosshair label's box (the text's size + 10 each way) beside a crosshair at (x, y), away from the pointer:
// right of it in the left half of the area, else left; at the bottom of the band in its upper half, else at the top.
SDL_Rect chartLabelBox(const ChartLayout& layout, const SDL_Rect& area, SDL_Point crosshair, int textWidth, int textHeight);
