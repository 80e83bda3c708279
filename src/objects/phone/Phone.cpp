// The phone's construction, set-up, opening, screen switching, back navigation and its texts.
#include "objects/phone/Phone.h"

#include "core/Random.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "objects/company/GlobalState.h"

namespace {

// The tips of the home screen, in the order they are offered.
const char* const kTips[] = {
    "Keep dust level low and your hardware will last longer.",
    "Hold the SHIFT key to place multiple objects.",
    "If you max out your skill slots, hire someone else to research the needed skill.",
    "Use work shifts to get 3 people to use the same workstation.",
    "A scenario plays through multiple years. Speed the game up to the max freely.",
    "Mining hardware needs empty space to blow hot air into.",
    "Use ESC key to close screens and cancel actions.",
    "Keep Air Conditioners close to the air intake side of your mining rigs.",
    "Allow for free walking space around your racks and workstations.",
    "Excessive heat shortens the lifespan of your hardware.",
    "Use shelves to separate rows of rigs inside the rack.",
};

// The in-game music, played in this order.
const char* const kTracks[] = {
    "open-road", "the-afterglow", "alpine", "before-the-fall", "exit", "bright-days-ahead", "change-of-pace",
};

// Above this font scale the Expenses note is the short one.
constexpr int kLongNoteFontScale = 100;

}  // namespace

// Tips are translated once; a cursor of -1 makes the first playNext start the first track.
Phone::Phone() {
  TRACE("Phone::Phone");
  for (const char* tip : kTips) tips.push_back(translate(tip));
  for (const char* track : kTracks) playlist.tracks.push_back(track);
  playlist.current = -1;
  playlist.cursor = -1;
  game.reset();
  resetMouse();
}

Phone::~Phone() = default;

// Without an asset manager the button, collections and bills note stay unset, and show calls init
// again.
void Phone::init(GlobalState* state, AssetManager* assetManager) {
  TRACE("Phone::init");
  globalState = state;
  assets = assetManager;
  if (!assets) return;
  closeButton.loadCloseButton(assets);
  contextMenuTexts = assets->getCachedTexts("contextMenu", true);
  thin16silverTexts = assets->getCachedTexts("thin16silver", true);
  signgoldTexts = assets->getCachedTexts("signgold", true);
  // Font scales up to 100 get the full sentence, larger ones the short translation.
  if (assets->fontScale <= kLongNoteFontScale)
    billsNote = translate("Bills for the previous month must be paid until 20th of the current month.");
  else
    billsNote = translate("Pay until 20th", "pay bills untils 20th of the month. Make this text short!");
}

// Every opening restarts the open animation, clears scrolling, hover state and the contact, and
// returns to the home screen.
void Phone::show(GlobalState* state, AssetManager* assetManager) {
  TRACE("Phone::show");
  if (!assets) init(state, assetManager);
  globalState = state;
  frame = SDL_Rect{20, 20, kFrameWidth, kFrameHeight};
  visible = true;
  openProgress = 1;
  closeProgress = 0;
  scrollRequest = scrollRequestNone;
  // The loan amount starts at twice the finance maxUSD, converted to local currency.
  if (globalState) loanAmount = globalState->getLocalAmount(2 * globalState->finance.maxUSD);
  resetMouse();
  currentContact = nullptr;
  scrollBar.resetPosition();
  screen = screenHome;
  const int count = static_cast<int>(tips.size());
  // With two or more tips, random indices are drawn until one differs from the current tip; with
  // fewer, tipIndex stays.
  if (count > 1) {
    int next = tipIndex;
    while (next == tipIndex) next = randomInt(0, count - 1);
    tipIndex = next;
  }
}

bool Phone::closeCurrentScreen() {
  TRACE("Phone::closeCurrentScreen");
  if (screen == screenMessages) {
    screen = screenContacts;
    return false;
  }
  if (screen != screenHome) {
    screen = screenHome;
    return false;
  }
  // openProgress 0 and closeProgress 1 start the close animation; visible is left as it is.
  openProgress = 0;
  closeProgress = 1;
  return true;
}

void Phone::setScreen(int id) {
  TRACE("Phone::setScreen");
  screen = id;
  // News and Alerts open at their end: the jump waits until checkScrollToBottom knows the content
  // height.
  if (id == screenNews || id == screenAlerts) {
    scrollBar.resetPosition();
    scrollRequest = scrollRequestJumpToEnd;
  }
}

void Phone::setCurrentContact(PhoneContact* contact) {
  TRACE("Phone::setCurrentContact");
  currentContact = contact;
  scrollBar.resetPosition();
  scrollRequest = scrollRequestJumpToEnd;
}

bool Phone::screenIsScrollable() const {
  return screen == screenNews || screen == screenAlerts || screen == screenMessages;
}

void Phone::checkScrollToBottom(int viewHeight) {
  TRACE("Phone::checkScrollToBottom");
  // The request is used up on the first call even when the content fits the view and nothing
  // scrolls; a glide sets the bar's target, a jump skips straight to it.
  if (scrollRequest == scrollRequestNone) return;
  if (contentHeight > viewHeight) {
    if (scrollRequest == scrollRequestGlideToEnd)
      scrollBar.set(scrollBar.maxPosition);
    else if (scrollRequest == scrollRequestJumpToEnd)
      scrollBar.skip(scrollBar.maxPosition);
  }
  scrollRequest = scrollRequestNone;
}

void Phone::resetMouse() {
  mouseInside = false;
  restartHover = false;
  hoveredApp = -1;
  hoveredTile = -1;
  payHover = false;
  hoveredAlert = -1;
  nextTipHover = false;
  bankruptcyHover = false;
  amountHover = false;
  signHover = false;
  repayHover = false;
  hoveredContact = nullptr;
  hoveredOption = nullptr;
  drawnOptions.clear();
  drawnApps.clear();
  drawnContacts.clear();
  payButton = SDL_Rect{0, 0, 0, 0};
  playAgainButton = SDL_Rect{0, 0, 0, 0};
}

// The collection is looked up without being created; a missing collection or one without a font
// gives null.
CachedText* Phone::collectionText(const std::string& collection, const std::string& text, int wrapWidth) {
  if (!assets) return nullptr;
  CachedTextCollection* texts = assets->getCachedTexts(collection, false);
  if (!texts || !texts->font) return nullptr;
  return texts->get(text, wrapWidth);
}

CachedText* Phone::ownedText(std::unique_ptr<CachedText>& slot, const std::string& font, SDL_Color colour) {
  // Once made, the slot's text is returned as it is, whatever font or colour later calls pass.
  if (slot) return slot.get();
  if (!assets || !camera) return nullptr;
  Font* loaded = assets->getFont(font);
  if (!loaded) return nullptr;
  // The new text starts with no content; callers set it later.
  slot = std::make_unique<CachedText>(camera, loaded, colour, static_cast<const char*>(nullptr));
  return slot.get();
}
