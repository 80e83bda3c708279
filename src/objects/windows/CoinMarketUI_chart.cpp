// The coin market's daily price chart: guide lines, one bar a day, the crosshair with its date and price, and
// the range and day-count labels.
#include "objects/windows/CoinMarketUI.h"

#include <algorithm>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/UiPalette.h"
#include "objects/coins/Coin.h"
#include "objects/company/GlobalState.h"
#include "objects/windows/CoinChart.h"

namespace {

constexpr SDL_Color kBandEdgeColour = palette::kEdgeBlue;
constexpr SDL_Color kBandMiddleColour{24, 68, 110, 255};
constexpr SDL_Color kCrosshairColour{142, 126, 0, 255};
constexpr SDL_Color kLabelBoxColour{25, 25, 25, 255};
// The plot band starts at least this far below the area's top, and this far below the trading box.
constexpr int kChartMinTop = 145;
constexpr int kChartBelowBox = 30;
constexpr int kChartBelowTable = 8;
// The labels: inset from the area's right edge, the lowest price and the day count above the bottom.
constexpr int kLabelInset = 2;
constexpr int kBottomLabelGap = 25;
constexpr int kLabelTextPadding = 5;

int fill(Camera* camera, const SDL_Rect& box, SDL_Color colour) {
  if (!camera) return 0;
  return camera->renderCroppedBox(box, colour.r, colour.g, colour.b, colour.a);
}

int horizontalLine(Camera* camera, int x1, int x2, int y, SDL_Color colour) {
  return fill(camera, SDL_Rect{x1, y, x2 - x1 + 1, 1}, colour);
}

int verticalLine(Camera* camera, int x, int y1, int y2, SDL_Color colour) {
  return fill(camera, SDL_Rect{x, y1, 1, y2 - y1 + 1}, colour);
}

}  // namespace

int CoinMarketUI::drawCoinGraph(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin) {
  TRACE("CoinMarketUI::drawCoinGraph");
  if (!company) return 0;
  const double now = company->datum;
  // Below the exchange box wherever it stands (beside the coin's table, or under it in a narrow window).
  const int boxBottom = exchangeBox.h > 0 ? exchangeBox.y - area.y - margin + exchangeBox.h : 0;
  int top = std::max(boxBottom + kChartBelowBox, kChartMinTop);
  top = std::max(top, coinInfo.getHeight() + margin + kChartBelowTable);
  const ChartSamples samples = sampleChartPrices(coin, now, area.w, chartBarWidth);
  const ChartLayout chart = layoutChart(samples, area, top, chartBarWidth);

  int ops = 0;
  const int left = area.x + 1;
  const int right = area.x + area.w - 2;
  ops += horizontalLine(camera, left, right, chart.top, kBandEdgeColour);
  ops += horizontalLine(camera, left, right, chart.bottom, kBandEdgeColour);
  ops += horizontalLine(camera, left, right, (chart.top + chart.bottom) / 2, kBandMiddleColour);

  hover.chart = chartBandHovered(chart, area, pointer);
  for (const ChartBar& bar : chart.bars) ops += fill(camera, bar.rect, chartBarColour(bar.move));

  CachedText* text = smallText.get();
  const ChartBar* hovered = hoveredChartBar(chart, area, pointer, chartBarWidth);
  if (hovered) {
    const SDL_Point cross{hovered->rect.x + hovered->rect.w / 2, hovered->priceY};
    ops += horizontalLine(camera, area.x, area.x + area.w, cross.y, kCrosshairColour);
    ops += verticalLine(camera, cross.x, chart.top, chart.bottom, kCrosshairColour);
    if (text) {
      text->setText(GameTime(hovered->labelTime).asDateString() + "\n" + company->getLocalCoinPriceAsString(hovered->price));
      const SDL_Rect box = chartLabelBox(chart, area, cross, text->width, text->height);
      ops += fill(camera, box, kLabelBoxColour);
      ops += text->draw(box.x + kLabelTextPadding, box.y + kLabelTextPadding);
    }
  }

  if (!text) return ops;
  const int labelRight = area.x + area.w - kLabelInset;
  if (!samples.prices.empty()) {
    text->setText(company->getLocalCoinPriceAsString(samples.highest));
    ops += text->draw(labelRight - text->width, chart.top - text->height);
    text->setText(company->getLocalCoinPriceAsString(samples.lowest));
    ops += text->draw(labelRight - text->width, area.y + area.h - kBottomLabelGap);
  }
  text->setText(translatePlural(samples.days, "Showing past # day", "Showing past # days", "Number of previous days shown in the charts"));
  ops += text->draw(area.x + kLabelInset, area.y + area.h - kBottomLabelGap);
  return ops;
}
