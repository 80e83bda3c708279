// The coin creation window's pointer handling (CoinMarketUI::onCreationPointer), a child of the coin market:
// its close button, the ticker and name entries, the algorithm choices and the creation of the company's own coin.
#include "objects/windows/CoinMarketUI.h"

#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "objects/company/CoinCreation.h"
#include "objects/company/GlobalState.h"
#include "objects/widgets/MouseActionHints.h"
#include "objects/widgets/TextInput.h"
#include "objects/widgets/UiWords.h"

bool CoinMarketUI::onCreationPointer(SDL_Point position, int button, WindowContext& context) {
  TRACE("CoinMarketUI::onCreationPointer");
  GlobalState& globalState = context.company;
  MouseActionHints& mouseHints = context.hints;
  AssetManager* assets = context.assets;
  const bool left = button == hintLeftClick;
  // A true result from takeCloseButton ends the handling here, so a click on the close button
  // reaches no control under it.
  if (takeCloseButton(coinUI.closeButton.state != BUTTON_IDLE, button, mouseHints, assets, closeSoundWithClick,
                      [&] { coinUI.close(); }))
    return true;
  // Each hovered control sets its hint even without a click, so the verb shows on hover. The click
  // only acts on the left button, and returning stops the later checks.
  if (coinUI.mouseOverTicker) {
    mouseHints.setVerb(hintLeftButton, getEditText());
    if (left) {
      if (assets) assets->playSoundButtonClick();
      startCoinTickerEntry(context.textInput);
    }
    return true;
  }
  if (coinUI.mouseOverName) {
    mouseHints.setVerb(hintLeftButton, getEditText());
    if (left) {
      if (assets) assets->playSoundButtonClick();
      startCoinNameEntry(context.textInput);
    }
    return true;
  }
  if (!coinUI.hoveredAlgorithm.empty()) {
    mouseHints.addSelect(hintLeftButton);
    if (left) {
      if (assets) assets->playSoundSelectOption();
      // The hovered name is copied, so the selection stays when the pointer moves off the choice.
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
    // The returned coin is not needed here: createCoinFromWindow has already selected it and
    // closed the window.
    if (left) createCoinFromWindow(position, context);
  }
  return true;
}

void CoinMarketUI::startCoinTickerEntry(TextInput& textInput) {
  TRACE("CoinMarketUI::startCoinTickerEntry");
  // The entry opens pre-filled with the window's current ticker, so editing starts from it.
  textInput.start(translate("Ticker symbol:", "coin ticker symbol like BTC, ETH..."), TextTarget(), getConfirmText(), coinUI.ticker());
  textInput.minLength = kCoinTickerMinLength;
  textInput.maxLength = kCoinTickerMaxLength;
  // Each entered ticker is checked for form only. A ticker already taken is caught later by the
  // create button's check.
  textInput.validate = [](const std::string& text) { return checkCoinTickerForm(text); };
  // The window lives as long as the World, which owns the entry too.
  textInput.onAccept = [this](const std::string& text) { coinUI.setTicker(text); };
}

void CoinMarketUI::startCoinNameEntry(TextInput& textInput) {
  TRACE("CoinMarketUI::startCoinNameEntry");
  textInput.start(translate("Currency name:", "name for crypto like Bitcoin, Litecoin..."), TextTarget(), getConfirmText(), coinUI.name());
  textInput.minLength = 1;
  // The name has no validator, only a minimum length of 1, so an empty name cannot be accepted.
  textInput.onAccept = [this](const std::string& text) { coinUI.setName(text); };
}

Coin* CoinMarketUI::createCoinFromWindow(SDL_Point at, WindowContext& context) {
  TRACE("CoinMarketUI::createCoinFromWindow");
  GlobalState& globalState = context.company;
  if (context.assets) context.assets->playSoundButtonMajor();
  Coin* coin = createCustomCoin(globalState, coinUI.ticker(), coinUI.name(), coinUI.selectedAlgorithm, coinUI.getSelectedSourceTicker());
  // A refused creation returns before any selection, close or floating text, so the window keeps
  // its fields.
  if (!coin) return nullptr;
  // setCurrentCoin also goes back to picking with both amounts at 0, so the new coin is shown
  // without an open trade.
  setCurrentCoin(marketListIndex(globalState.coinMarket, coin->ticker));
  coinUI.close();
  context.host.floatingText(at, translate("Created", "small text that pops out when new cryptocurrency is created"), "contextMenu");
  return coin;
}
