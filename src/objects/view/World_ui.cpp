// The fixed frame of the game view: the side panel with logo, window buttons and badges, date and speeds, the layer buttons, the top bar.
#include "objects/world/World.h"

#include <algorithm>
#include <cmath>

#include "core/GameTime.h"
#include "core/Trace.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/InterfaceHelpers.h"
#include "objects/coins/Coin.h"
#include "objects/context/GoalIds.h"
#include "objects/shop/Shop.h"
#include "objects/story/Challenge.h"
#include "objects/windows/shop/ShopDraw.h"

namespace {

// The side panel's layout, in pixels.
constexpr int kLogoTop = 16;
constexpr int kLogoGap = 12;
constexpr int kWindowButtonStep = 57;
constexpr int kWindowButtonsLeft = 8;
constexpr int kWindowButtonColumns = 4;
constexpr int kBelowWindowButtons = 63;
constexpr int kSpeedButtonStep = 41;
constexpr int kSpeedButtonsLeft = 19;
constexpr int kFacilityListGap = 45;
// Layer buttons: columns 30 apart from x = 9; the row of group g at y = H - 31 g + 239.
constexpr int kLayerColumnStep = 30;
constexpr int kLayerLeft = 9;
constexpr int kLayerRowStep = 31;
// Example with H = 720: group 10 sits at y = 649 and group 11 at 618, so each higher group is one
// row higher.
constexpr int kLayerRowBase = 239;
// Where a layer button the collapsed panel does not show is put: off the screen.
constexpr int kHiddenButtonX = -10000;
// The top bar: cash at (8, 1), the coins from its right edge + 30, 22 pixels apart.
constexpr int kCashX = 8;
constexpr int kCashY = 1;
constexpr int kCoinsAfterCash = 30;
constexpr int kCoinGap = 22;

// Challenges whose goal the scenario target window explains: the target button wears a badge until opened.
constexpr int kTargetBadgeChallenges[] = {goalNorthAmerica, goalLatinAmerica, goalQuantumFinal, goalAfrica, goalMiddleEast,
                                          goalPublicConfidence, goalLaunchExchange, goalAsiaFinal, goalVirusAnalysis,
                                          goalAustralia};

// A number pill to draw after all buttons, placed at the owning button's right edge and 3 px below
// its top.
struct Badge {
  int x = 0;
  int y = 0;
  int number = 0;
};

// Where the layer buttons' columns start: at the left edge, or right of the open garage when its panel would
// cover them (on a short screen the garage's category column reaches down to their top rows).
int layerButtonsLeft(const Shop* garage, int screenHeight, int columns) {
  // The area of every layer row, from the hudGroupWalls row across hudGroupWalls - hudGroupZoom +
  // 1 rows, for the given number of columns.
  const SDL_Rect buttons{kLayerLeft, screenHeight - hudGroupWalls * kLayerRowStep + kLayerRowBase, columns * kLayerColumnStep,
                         (hudGroupWalls - hudGroupZoom + 1) * kLayerRowStep};
  if (!garage || !garage->isVisible()) return kLayerLeft;
  // The garage panel's box, starting 5 px above panelY; when it meets the buttons, the buttons
  // start 9 px to its right.
  const SDL_Rect panel{garage->panelX, garage->panelY - 5, shopSideBarWidth + Shop::getColumns() * shopCellPitch + 43,
                       72 + shopGridFrameHeight};
  return SDL_HasIntersection(&buttons, &panel) ? panel.x + panel.w + kLayerLeft : kLayerLeft;
}

}  // namespace

// Draws the challenges, the panel background, the logo, the window and layer buttons with their
// badges, the date, the speed buttons, the facility list and the top bar, and returns the summed
// draw count. It also places each button so hit tests line up. Without a view, only the challenges
// are drawn.
int World::drawUI(Camera* view, SDL_Point pointer, float dt) {
  TRACE("World::drawUI");
  int count = drawChallenges(view);
  if (!view) return count;
  const int screenHeight = view->renderHeight;
  const SDL_Rect panel{view->renderWidth - getUIpanelWidth(), 0, getUIpanelWidth(), screenHeight};
  if (globalState.garage) {
    const ShopColor colour = globalState.garage->getDarkColor();
    view->renderCroppedBox(panel, colour.r, colour.g, colour.b, colour.a);
  }
  mouseOverSidePanel = SDL_PointInRect(&pointer, &panel);
  // The hover flags are cleared here, before drawFacilityList runs at the end of this frame.
  facilityList.addFacilityHovered = false;
  facilityList.autopilotHovered = false;
  facilityList.pointerInList = false;
  hoveredFacility = nullptr;
  facilityListScroll.resetMouse();
  Uint32 mouseButtons = 0;
  view->getMousePosition(&mouseButtons);
  // Letting go of the left button ends a scroll drag wherever the pointer is.
  if (!Camera::isMouseDownLeft(mouseButtons)) facilityListScroll.dragging = false;

  int y = kLogoTop;
  if (AtlasImage* logo = assets ? assets->getAtlasImage("pack.png", "logoWhite") : nullptr) {
    const SDL_Rect source{logo->x, logo->y, logo->w, logo->h};
    const SDL_Rect destination{panel.x + panel.w / 2 - logo->w / 2, kLogoTop, logo->w, logo->h};
    view->renderCropped(logo->texture, &source, &destination);
    // Without the logo image, the window buttons start at kLogoTop.
    y = kLogoTop + logo->h + kLogoGap;
  }
  // The timer counts down by dt and stops at 0. While it is non-zero, or an overlay override is
  // set, the layer panel shows every option.
  if (displayLayers.panelTimer != 0) displayLayers.panelTimer = std::max(0.0f, displayLayers.panelTimer - dt);

  std::map<int, Badge> badges;
  int group = -1, m = 0, column = 0;
  const bool layersOpen = displayLayers.panelTimer != 0 || displayLayers.overlayOverride != 0;
  // Four columns wide when the panel is open and one when it is collapsed; this is the area tested
  // against the garage panel.
  const int layerLeft = layerButtonsLeft(globalState.garage.get(), screenHeight, layersOpen ? 4 : 1);
  // Window buttons are placed by their index n in a grid of four, so they must come first in
  // hudButtons. Layer buttons of one group must follow one another, because m counts the option
  // index within the current group.
  for (size_t n = 0; n < hudButtons.size(); n++) {
    Button& button = *hudButtons[n];
    if (button.group >= hudGroupMain && button.group <= hudGroupWindowsLast) {
      // Example: n=5 is on the second row, 57 px below the first, at x = panel.x + 8 + 57.
      if (n >= 1 && n % kWindowButtonColumns == 0) y += kWindowButtonStep;
      button.x = panel.x + kWindowButtonsLeft + static_cast<int>(n % kWindowButtonColumns) * kWindowButtonStep;
      button.y = y;
      count += button.draw(*view);
      if (button.group == hudGroupPhone) {
        const int number = globalState.getPillNumber() + phone.alertCount;
        // The phone badge shows pills plus phone alerts and is left out when the total is 0.
        if (number > 0) badges[hudGroupPhone] = Badge{button.x + button.width, button.y + 3, number};
      } else if (button.group == hudGroupTarget && !goalsOpened) {
        // The target badge is added once, if any scenario challenge is in the list, until the
        // goals window has been opened.
        for (const auto& challenge : globalState.scenario.challenges)
          if (std::find(std::begin(kTargetBadgeChallenges), std::end(kTargetBadgeChallenges), challenge->id) != std::end(kTargetBadgeChallenges))
            badges[hudGroupTarget] = Badge{button.x + button.width, button.y + 3, 1};
      }
    } else if (button.group >= hudGroupZoom) {
      if (button.group != group) {
        group = button.group;
        m = 0;
        column = 0;
      }
      if (group == hudGroupZoom) {
        // The zoom group's choice is taken from the view's zoom every frame: zoom 2 selects option
        // 1.
        displayLayers.selected[hudGroupZoom] = static_cast<int32_t>(view->zoom) - 1;
        const bool chosen = m == displayLayers.selected[hudGroupZoom];
        if (button.pressed != chosen) button.setPressed(chosen);
      }
      const int chosenValue = displayLayers.get(group);
      // Collapsed, only the chosen option of each group is drawn, in the first column; open, every
      // option gets its own column.
      if (displayLayers.panelTimer != 0 || displayLayers.overlayOverride != 0 || m == chosenValue) {
        button.x = column * kLayerColumnStep + layerLeft;
        button.y = screenHeight - group * kLayerRowStep + kLayerRowBase;
        const bool overridden = displayLayers.overlayOverride != 0 && (group == hudGroupNumbers || group == hudGroupFloor);
        if (overridden && button.pressed != (m == displayLayers.overlayOverride)) button.setPressed(m == displayLayers.overlayOverride);
        count += button.draw(*view);
        if (button.pressed != (m == chosenValue)) button.setPressed(m == chosenValue);
        column += 1;
      } else {
        // Not drawn: nowhere on the screen, so neither hovered nor clicked.
        button.state = BUTTON_IDLE;
        button.x = kHiddenButtonX;
      }
      m += 1;
    }
  }
  // The badges are drawn after every button so the pills sit on top. The map allows one badge per
  // group.
  for (const auto& [badgeGroup, badge] : badges) count += drawPill(badge.x, badge.y, view, assets, badge.number);
  y += kBelowWindowButtons;

  const double shownSecond = std::floor(globalState.datum);
  // Keyed on whole seconds, so the date text is laid out again only when the shown second changes.
  if (refreshText(hudTexts.date, assets, "twentyone0", std::to_string(shownSecond), [&] { return GameTime(globalState.datum).asString(); },
                  hudTexts.layouts)) {
    // The width is measured once, from a fixed wide sample, so the centred date does not shift as
    // its digits change width.
    if (hudTexts.dateReferenceWidth < 0) {
      std::unique_ptr<CachedText> reference = newStyledText(assets, "twentyone0");
      reference->setText("2010-12-31 23:59:59");
      hudTexts.dateReferenceWidth = reference->width;
    }
    count += hudTexts.date.text->draw(panel.x + panel.w / 2 - hudTexts.dateReferenceWidth / 2, y);
    y += hudTexts.date.text->height;
  }
  for (const auto& button : hudButtons) {
    if (button->group < hudGroupSpeed0 || button->group > hudGroupSpeed4) continue;
    // Example: the speed 2 button, group 2, sits at x = panel.x + 101.
    button->x = button->group * kSpeedButtonStep + panel.x + kSpeedButtonsLeft;
    button->y = y;
    count += button->draw(*view);
  }
  count += drawFacilityList(view, pointer, dt, panel, y + kFacilityListGap);
  count += drawTopBar(view);
  return count;
}

// Draws the cash and then each coin's ticker over its price, left to right, and returns the draw
// count. Texts are cached in hudTexts.coins, one entry per shown coin. A text is laid out again
// only when its inputs change, and each layout is counted in hudTexts.layouts.
int World::drawTopBar(Camera* view) {
  TRACE("World::drawTopBar");
  if (!view) return 0;
  int count = 0;
  const CompanyFinance& money = globalState.finance;
  // Currency and exchange rate are part of the key, so changing either redraws the cash even when
  // the USD amount is the same.
  const std::string moneyKey = money.playerCurrency + "|" + std::to_string(money.exchangeRate);
  int x = kCashX;
  if (refreshText(hudTexts.cash, assets, "twentyone1", moneyKey + "|" + std::to_string(money.usd), [&] { return globalState.getLocalCashAsString(); },
                  hudTexts.layouts)) {
    count += hudTexts.cash.text->draw(kCashX, kCashY);
    // The coins start 30 px after the cash text, or at x = 8 when no cash text is drawn.
    x = hudTexts.cash.text->width + kCoinsAfterCash;
  }
  std::vector<CoinPriceTexts>& coins = hudTexts.coins;
  size_t shown = 0;
  for (Coin& coin : globalState.coinMarket.coins) {
    if (coin.purpose == kPurposeWorkload) continue;
    // The cache grows by one entry whenever more coins are shown than before; resize below trims
    // the leftovers.
    if (shown == coins.size()) coins.emplace_back();
    CoinPriceTexts& texts = coins[shown++];
    if (!texts.tickerText) texts.tickerText = newStyledText(assets, "thin12silver");
    if (!texts.priceText) texts.priceText = newStyledText(assets, "thin12silver");
    // If a text cannot be made, the function returns early and the cache is not trimmed.
    if (!texts.tickerText || !texts.priceText) return count;
    const bool started = globalState.datum >= coin.start;
    // Before its start a coin's price is kept as 0 and shown as "-".
    const double price = started ? coin.getPrice(globalState.datum) : 0;
    if (texts.ticker != coin.ticker) {
      texts.ticker = coin.ticker;
      texts.tickerText->setText(coin.ticker);
      hudTexts.layouts += 1;
    }
    if (!texts.laidOut || texts.started != started || texts.price != price || texts.currency != money.playerCurrency ||
        texts.exchangeRate != money.exchangeRate) {
      texts.laidOut = true;
      texts.started = started;
      texts.price = price;
      texts.currency = money.playerCurrency;
      texts.exchangeRate = money.exchangeRate;
      texts.priceText->setText(started ? globalState.getLocalCoinPriceAsString(price) : "-");
      hudTexts.layouts += 1;
    }
    count += texts.tickerText->draw(x, 0);
    // The price line sits under the ticker, moved up 2 px.
    count += texts.priceText->draw(x, texts.tickerText->height - 2);
    // The next coin starts after the wider of the two texts, plus the gap.
    x += std::max(texts.tickerText->width, texts.priceText->width) + kCoinGap;
  }
  coins.resize(shown);
  return count;
}
