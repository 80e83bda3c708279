// The coin creation window's pointer handling: its close button, the ticker and name entries, the algorithm
// choices and the creation of the company's own coin.
#include "objects/world/World.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/CoinCreation.h"
#include "objects/world/UiWords.h"

// Hands the shared game state and the asset manager to the window, which opens at the given point.
void World::showCoinUI(SDL_Point position) {
  TRACE("World::showCoinUI");
  coinUI.show(&globalState, assets, position);
}

bool World::isCoinUIVisible() const { return coinUI.isVisible(); }

void World::closeCoinUI() {
  TRACE("World::closeCoinUI");
  coinUI.close();
}

// Checks the hovered parts in a fixed order: close button, ticker field, name field, algorithm
// list, create button. The first hovered part sets the hint bar and, only on a left click, acts.
// Every path returns true, so no pointer event passes beyond this window.
bool World::onMouseActionCoinUI(SDL_Point position, int button) {
  TRACE("World::onMouseActionCoinUI");
  const bool left = button == hintLeftClick;
  // Any state other than BUTTON_IDLE counts as the pointer being on the close button.
  if (coinUI.closeButton.state != BUTTON_IDLE) {
    mouseHints.addClose(hintLeftButton, false);
    if (left) {
      if (assets) assets->playSoundWindowClose(true);
      closeCoinUI();
    }
    return true;
  }
  if (coinUI.mouseOverTicker) {
    mouseHints.setVerb(hintLeftButton, getEditText());
    if (left) {
      if (assets) assets->playSoundButtonClick();
      startCoinTickerEntry();
    }
    return true;
  }
  if (coinUI.mouseOverName) {
    mouseHints.setVerb(hintLeftButton, getEditText());
    if (left) {
      if (assets) assets->playSoundButtonClick();
      startCoinNameEntry();
    }
    return true;
  }
  // An empty hoveredAlgorithm means no algorithm row is under the pointer. A left click copies the
  // hovered row into the selection.
  if (!coinUI.hoveredAlgorithm.empty()) {
    mouseHints.addSelect(hintLeftButton);
    if (left) {
      if (assets) assets->playSoundSelectOption();
      coinUI.selectedAlgorithm = coinUI.hoveredAlgorithm;
    }
    return true;
  }
  if (coinUI.mouseOverCreate) {
    mouseHints.addCreateCoin(hintLeftButton);
    // A taken or malformed ticker is refused before it names a coin or a file; the hover shows it already.
    const std::string refusal = checkNewCoinTicker(globalState.coinMarket, coinUI.ticker());
    if (!refusal.empty()) {
      mouseHints.set(refusal, button);
      return true;
    }
    // Only a left click with an accepted ticker creates the coin. The click point goes along so
    // the confirmation label appears there.
    if (left) createCoinFromWindow(position);
  }
  return true;
}

void World::startCoinTickerEntry() {
  TRACE("World::startCoinTickerEntry");
  // The entry opens prefilled with the window's current ticker, so confirming without typing keeps
  // it.
  textInput.start(translate("Ticker symbol:", "coin ticker symbol like BTC, ETH..."), TextTarget(), getConfirmText(), coinUI.ticker());
  textInput.minLength = kCoinTickerMinLength;
  textInput.maxLength = kCoinTickerMaxLength;
  // The same form check also runs inside checkNewCoinTicker on the create button, so a ticker
  // saved here can still be refused there if the market already has it.
  textInput.validate = [](const std::string& text) { return checkCoinTickerForm(text); };
  // The window lives as long as the World, which owns the entry too.
  textInput.onAccept = [this](const std::string& text) { coinUI.setTicker(text); };
}

void World::startCoinNameEntry() {
  TRACE("World::startCoinNameEntry");
  textInput.start(translate("Currency name:", "name for crypto like Bitcoin, Litecoin..."), TextTarget(), getConfirmText(), coinUI.name());
  // Only a minimum length is set for the name, so any non-empty text is accepted.
  textInput.minLength = 1;
  textInput.onAccept = [this](const std::string& text) { coinUI.setName(text); };
}

// The sound plays before the attempt, so a refused creation still sounds. When createCustomCoin
// returns null, the window stays open and nothing is selected.
Coin* World::createCoinFromWindow(SDL_Point at) {
  TRACE("World::createCoinFromWindow");
  if (assets) assets->playSoundButtonMajor();
  Coin* coin = createCustomCoin(globalState, coinUI.ticker(), coinUI.name(), coinUI.selectedAlgorithm, coinUI.getSelectedSourceTicker());
  if (!coin) return nullptr;
  // The market list is pointed at the new coin by looking up its ticker's position in the market.
  coinMarketUI.setCurrentCoin(marketListIndex(globalState.coinMarket, coin->ticker));
  closeCoinUI();
  // The "Created" label is drawn at the point where the create button was clicked.
  FloatingText label(at, "contextMenu");
  label.text = translate("Created", "small text that pops out when new cryptocurrency is created");
  floatingTexts.push_back(std::move(label));
  return coin;
}
