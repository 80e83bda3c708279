// The coin market window: the coin list, the chosen coin's figures, buying and selling, the chart and the launch checklist.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "objects/widgets/Button.h"
#include "objects/widgets/Table.h"
#include "objects/windows/CoinUI.h"
#include "objects/windows/GameWindow.h"
#include "objects/windows/WindowFrame.h"

class AssetManager;
class CachedText;
class TextInput;
class Camera;
class Coin;
class GlobalState;

// What the window shows: hidden, the Buy and Sell choice, or the trading box of a purchase or a sale.
enum CoinMarketMode : int32_t {
  kCoinMarketHidden = 0,
  kCoinMarketPicking = 1,
  kCoinMarketBuying = 2,
  kCoinMarketSelling = 3,
};

// What the pointer is over in this frame; the drawing sets them, the World's pointer handler reads them.
struct CoinMarketHover {
  bool coinAmount = false;
  bool fiatAmount = false;
  bool tradeButton = false;
  bool chart = false;
  bool buyOption = false;
  bool sellOption = false;
  bool cancel = false;
  bool setMax = false;
  bool createCoin = false;
  bool launch = false;
};

// Drawn over the World screen by its own drawUI (no dimming, no shared panel placement); a row of the World's
// window table that takes only points inside its panel. Its pointer handling reads the hover state the frame's
// drawing left. The coin creation window is its child.
class CoinMarketUI : public GameWindow {
public:
  // The most coins one purchase or sale may move.
  static constexpr double kMaxTradeCoins = 100000;
  // The smallest purchase, in the player's currency, and the smallest sale, in coins.
  static constexpr double kMinPurchaseFiat = 0.01;
  static constexpr double kMinSaleCoins = 0.00000001;
  // A purchase may bring the holding up to this share of the coins mined so far, less the exchange's deposit.
  static constexpr double kBuyLimitShare = 0.9;
  // A trade worth at least kPriceMoveMinUSD moves the price by its USD value divided by kPriceMoveDivisor.
  static constexpr double kPriceMoveMinUSD = 0.1;
  static constexpr double kPriceMoveDivisor = 1000000;
  // Pixels per day of the price chart: the default and the wheel's range.
  static constexpr int kChartBarWidthDefault = 12;
  static constexpr int kChartBarWidthMin = 1;
  static constexpr int kChartBarWidthMax = 15;
  // The margin of the coin area's parts.
  static constexpr int kAreaMargin = 12;

  CoinMarketUI();
  ~CoinMarketUI() override;
  CoinMarketUI(const CoinMarketUI&) = delete;
  CoinMarketUI& operator=(const CoinMarketUI&) = delete;

  // --- state and operations (CoinMarketUI.cpp) ---
  // Opens the window in the picking mode over the company; the first call with assets runs init. The zoom
  // plays only at the first opening; the opener plays the sound.
  void show(GlobalState* state, AssetManager* manager);
  // The close button, the zoom, the owned texts, the coin info table and the fixed words; runs once.
  void init();
  bool close();
  bool isVisible() const { return mode != kCoinMarketHidden; }
  bool isPickingOption() const { return mode == kCoinMarketPicking; }
  bool isBuying() const { return mode == kCoinMarketBuying; }
  bool isSelling() const { return mode == kCoinMarketSelling; }
  bool isMouseInside() const { return mode != kCoinMarketHidden && pointerInside; }
  void resetMouse();
  // Back to the picking mode with both amounts 0.
  void back();
  void setCurrentCoin(int index);
  // The listed coin at the current index; null when the company lists none. An index the coin list no
  // longer reaches (a save with fewer mod coins) goes back to the first coin.
  Coin* getCurrentCoin();
  // Puts the current index back on the first coin when the list no longer reaches it.
  void checkCurrentCoin();
  // Coins the market lists (purpose coin), in market order.
  int listedCoinCount() const;
  void setOptionBuy();
  void setOptionSell();
  // The pair of amounts of the trade from the one entered (the other is 0), the fee included: selling yields
  // the price less the fee, buying costs the price plus the fee. Fiat amounts are in the player's currency.
  void getCoinFiat(Coin& coin, double& coins, double& fiat) const;
  // Enters the largest amount the company can trade: the holding when selling, what the cash buys when
  // buying, at most kMaxTradeCoins and at most the coins still on the market.
  void setMaxAmount();
  // The wheel over the chart: adds the steps to the chart bar width, kept within its range.
  void changeChartBarWidth(int steps);

  // --- the window table's row (CoinMarketUI_window.cpp, CoinMarketUI_pointer.cpp, CoinMarketUI_creation.cpp) ---
  bool isOpen() const override { return isVisible(); }
  // The coin creation window while it is open, else only points inside the panel.
  bool takesPointer(SDL_Point position) const override;
  // The window, then the coin creation window over it while that is open.
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  // Always true: the coin creation window's controls while it is open, else the market's.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // Closes the coin creation window when it is open, else the market.
  bool onEscape(WindowContext& context) override;
  // Over the chart the wheel steps change its days' width.
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;
  // The pointer inside the market's panel: coin rows, Buy and Sell, the trading box, the chart, creating and
  // launching the company's coin. Always true.
  bool onMarketPointer(SDL_Point position, int button, WindowContext& context);
  // The text entry's accept of a trade amount: fiat in the player's currency, else in coins; the other is 0.
  void acceptAmount(bool fiat, const std::string& text);
  // The trade button of a purchase or a sale: the refusal in the hint bar, or on a left click the trade, which
  // moves cash, holding and price; true when the trade was made.
  bool buyCoins(Coin& coin, int button, WindowContext& context);
  bool sellCoins(Coin& coin, int button, WindowContext& context);
  // The coin creation window's pointer handling; always true.
  bool onCreationPointer(SDL_Point position, int button, WindowContext& context);
  // The text entries of the ticker (1 to 5 letters or digits) and of the name; an accepted text goes into the window.
  void startCoinTickerEntry(TextInput& textInput);
  void startCoinNameEntry(TextInput& textInput);
  // The create button's click: the company's own coin from the window's fields, shown selected in the market,
  // the creation window closed and "Created" rising at the point; null (nothing changed) when refused.
  Coin* createCoinFromWindow(SDL_Point at, WindowContext& context);
  // The coin creation window over the market (opened by "Create yours").
  CoinUI coinUI;

  // --- drawing (CoinMarketUI_draw.cpp) ---
  // The whole window; refills the pointer state. Render operations.
  int drawUI(Camera* camera, SDL_Point pointer, float frameTime);
  // Places the panel for the camera's render size.
  void setup(Camera* camera);
  int drawCoinInfo(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin);
  int drawTradeOptions(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin);
  int drawBuySellOptions(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin);
  int drawExchangeBox(Camera* camera);

  // --- price chart and launch checklist (CoinMarketUI_chart.cpp, CoinMarketUI_launch.cpp) ---
  int drawCoinGraph(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin);
  int drawLaunchChecklist(Camera* camera, const SDL_Rect& area, SDL_Point pointer, Coin& coin, int margin);

  // --- members, in declaration order ---
  AssetManager* assets = nullptr;  // not owned; null until the first show with assets
  int32_t mode = kCoinMarketHidden;
  bool pointerInside = false;
  int32_t hoveredCoin = -1;  // listed index of the coin row under the pointer, -1 none
  std::string hoveredCoinName;
  double fiatAmount = 0;  // entered in the player's currency
  double coinAmount = 0;  // entered in coins
  // The most coins the company may hold after a purchase, fixed by setOptionBuy.
  double buyLimit = 0;
  ZoomAnimation zoom;
  SDL_Rect panel{0, 0, 0, 0};
  Button closeButton;
  // The coin's figures: five rows of label and value; the table owns its cells.
  Table coinInfo;
  GlobalState* company = nullptr;  // not owned
  // Words of the "contextMenu" collection (owned by it): "Buy" and "Sell", while picking with the coin's name.
  CachedText* buyText = nullptr;
  CachedText* sellText = nullptr;
  CachedText* cancelText = nullptr;
  CachedText* setMaxText = nullptr;
  // The transaction fee line ("thin12", owned by the collection).
  CachedText* feeText = nullptr;
  // The value cells of the coin info table (owned by the table).
  CachedText* coinNameText = nullptr;
  CachedText* coinPriceText = nullptr;
  CachedText* holdingText = nullptr;
  CachedText* valueText = nullptr;
  CachedText* networkHashText = nullptr;
  CachedText* companyHashText = nullptr;
  // Texts the window owns: the cash above the coin list, the coin prices and chart labels, the two amount fields.
  std::unique_ptr<CachedText> cashText;
  std::unique_ptr<CachedText> smallText;
  std::unique_ptr<CachedText> coinAmountText;
  std::unique_ptr<CachedText> fiatAmountText;
  int chartBarWidth = kChartBarWidthDefault;
  // Free height left under the launch checklist in the last frame; 0 at every show.
  int checklistSpareHeight = 0;
  // The framed trading box of the last frame that drew one.
  SDL_Rect exchangeBox{0, 0, 0, 0};
  CoinMarketHover hover;
  // Where the last frame drew what takes the pointer, by name: "coin:<listed index>", "createCoin", "buy", "sell",
  // "coinAmount", "fiatAmount", "setMax", "trade", "cancel", "launch".
  std::map<std::string, SDL_Rect> drawnPlaces;
  // Index of the chosen coin among the listed coins.
  int32_t currentCoin = 0;
};
