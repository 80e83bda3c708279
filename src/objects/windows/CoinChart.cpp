// The price chart's numbers: grid steps, the day samples and their range, bar geometry and colours, hover and
// the crosshair label's place.
#include "objects/windows/CoinChart.h"

#include <algorithm>
#include <cmath>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "objects/coins/Coin.h"

namespace {

// Rising, falling and unchanged days.
constexpr SDL_Color kRisingColour{158, 245, 158, 255};
constexpr SDL_Color kFallingColour{236, 131, 116, 255};
constexpr SDL_Color kFlatColour{200, 200, 200, 255};
// The plot band ends this far above the area's bottom (the day count stands there).
constexpr int kBandBottomGap = 30;
// The label box: padding around the text, gap to the crosshair and to the band's lines.
constexpr int kLabelPadding = 5;
constexpr int kLabelCrosshairGap = 4;
constexpr int kLabelBandGap = 3;

}  // namespace

// Picks a guide step for a span x by scaling x down to at most 99. For example, 3 gives 0.1. 750
// becomes 75 with scale 10, which gives 50. 1234 becomes 12.34 with scale 100, which gives 100. 99
// is not above 99, so it stays and gives 5.
double computeChartGridStep(double x) {
  if (x < 5) return 0.1;
  double scale = 1;
  // When this loop has run, x ends in the range (9.9, 99], so the three thresholds below always
  // compare a two-digit value.
  while (x > 99) {
    x /= 10;
    scale *= 10;
  }
  if (x < 20) return scale;
  if (x < 50) return 2 * scale;
  return 5 * scale;
}

ChartSamples sampleChartPrices(Coin& coin, double now, int areaWidth, int barWidth) {
  TRACE("sampleChartPrices");
  ChartSamples samples;
  // A bar width below 1 would divide by zero on the next line, so the samples stay empty with 0
  // days.
  if (barWidth < 1) return samples;
  // For example, areaWidth 302 and barWidth 12 give 300 / 12 = 25 days. An area narrower than 2
  // pixels would give a negative count, so it is clamped to 0.
  samples.days = std::max(0, (areaWidth - 2) / barWidth);
  if (samples.days < 1) return samples;
  const int days = samples.days;
  // The base is the day start of now less days - 1 days, so the first bar ends at base + 86400 and
  // the sample at i = days - 1 is today's start.
  samples.base = GameTime(now - (days - 1) * kChartDaySeconds).dayStart();
  samples.times.reserve(days + 1);
  samples.prices.reserve(days + 1);
  for (int i = 0; i <= days; i++) {
    // The final sample is now itself rather than base + days × 86400, so the last bar shows the
    // price move of today so far.
    const double t = i == days ? now : samples.base + i * kChartDaySeconds;
    samples.times.push_back(t);
    samples.prices.push_back(coin.getPrice(t));
  }
  // There are at least two samples here, because days is at least 1, so both iterators point at
  // real prices.
  const auto [low, high] = std::minmax_element(samples.prices.begin(), samples.prices.end());
  samples.lowest = *low;
  samples.highest = *high;
  return samples;
}

SDL_Color chartBarColour(ChartMove move) {
  // Only rising and falling return inside the switch. Flat, and any other value of the enum, get
  // the flat colour below.
  switch (move) {
    case ChartMove::rising: return kRisingColour;
    case ChartMove::falling: return kFallingColour;
    case ChartMove::flat: break;
  }
  return kFlatColour;
}

ChartLayout layoutChart(const ChartSamples& samples, const SDL_Rect& area, int topOffset, int barWidth) {
  TRACE("layoutChart");
  ChartLayout layout;
  // The top and bottom are set before the empty check, so the caller can draw the band's lines
  // even when there are no bars.
  layout.top = area.y + topOffset;
  layout.bottom = area.y + area.h - kBandBottomGap;
  // A flat period has no scale, and a band without height none worth drawing: the chart stays empty.
  if (samples.empty() || barWidth < 1 || layout.bottom <= layout.top) return layout;
  // The band height is spread over the price span. For example, h 400, topOffset 145 and gap 30
  // give 225 pixels: the highest price lands on top and the lowest on bottom.
  const double scale = (area.h - topOffset - kBandBottomGap) / (samples.highest - samples.lowest);
  // A higher price gives a smaller y. The cast truncates toward zero.
  auto priceY = [&](double price) { return static_cast<int>(layout.bottom - (price - samples.lowest) * scale); };
  const int n = samples.days;
  layout.bars.reserve(n);
  for (int i = 1; i <= n; i++) {
    ChartBar bar;
    bar.day = i;
    const int oldY = priceY(samples.prices[i - 1]);
    const int newY = priceY(samples.prices[i]);
    // The bars are right-aligned, and bar n ends at the area's right edge. With n 25, barWidth 12,
    // x 0 and w 302, bar 25 starts at 290 and bar 1 starts at 2.
    bar.rect.x = area.x + area.w - (n + 1 - i) * barWidth;
    // Two pixels of each day's slot are left as a gap between bars, but a bar is never narrower
    // than 1 pixel.
    bar.rect.w = std::max(1, barWidth - 2);
    bar.rect.y = std::min(oldY, newY);
    bar.rect.h = std::abs(newY - oldY);
    // The y axis grows downward, so a smaller new y means the price went up.
    if (newY < oldY) {
      bar.move = ChartMove::rising;
    } else if (newY > oldY) {
      bar.move = ChartMove::falling;
    } else {
      bar.move = ChartMove::flat;
      // An unchanged day would have zero height, so it gets a one-pixel tick to stay visible.
      bar.rect.h = 1;
    }
    bar.labelTime = samples.base + i * kChartDaySeconds;
    bar.price = samples.prices[i];
    bar.priceY = newY;
    layout.bars.push_back(bar);
  }
  return layout;
}

bool chartBandHovered(const ChartLayout& layout, const SDL_Rect& area, SDL_Point pointer) {
  // Both ranges are half-open, so a pointer exactly on the bottom line or the right edge is
  // outside the band.
  return pointer.x >= area.x && pointer.x < area.x + area.w && pointer.y >= layout.top && pointer.y < layout.bottom;
}

const ChartBar* hoveredChartBar(const ChartLayout& layout, const SDL_Rect& area, SDL_Point pointer, int barWidth) {
  if (!chartBandHovered(layout, area, pointer)) return nullptr;
  for (const ChartBar& bar : layout.bars)
    if (pointer.x >= bar.rect.x && pointer.x < bar.rect.x + barWidth) return &bar;
  return nullptr;
}

SDL_Rect chartLabelBox(const ChartLayout& layout, const SDL_Rect& area, SDL_Point crosshair, int textWidth, int textHeight) {
  SDL_Rect box{0, 0, textWidth + 2 * kLabelPadding, textHeight + 2 * kLabelPadding};
  // For example, an area at x 0 with width 302 splits at 151. A crosshair at x 100 puts the box at
  // x 104, to its right.
  const bool leftHalf = crosshair.x < area.x + area.w / 2;
  box.x = leftHalf ? crosshair.x + kLabelCrosshairGap : crosshair.x - kLabelCrosshairGap - box.w;
  const bool upperHalf = crosshair.y < (layout.top + layout.bottom) / 2;
  box.y = upperHalf ? layout.bottom - kLabelBandGap - box.h : layout.top + kLabelBandGap;
  return box;
}
