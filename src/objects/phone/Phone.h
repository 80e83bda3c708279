// The player's phone: the overlay with its open and close animation, its screens, the apps' state, shared
// scrolling and its row of the game screen's window table.
#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/gfx/UiPalette.h"
#include "objects/widgets/Button.h"
#include "objects/widgets/ScrollBar.h"
#include "objects/phone/MusicPlaylist.h"
#include "objects/windows/GameWindow.h"
#include "objects/xo/XOGame.h"

class AssetManager;
class CachedText;
class CachedTextCollection;
class Camera;
class GlobalState;
class PhoneContact;
class PhoneMessage;
struct Alert;
struct AtlasImage;
struct NewsItem;
struct MouseActionHints;

// The phone's screens; the home screen's app icons use the same numbers.
enum PhoneScreen : int {
  screenBank = 0,
  screenGame = 1,
  screenNews = 2,
  screenContacts = 3,
  screenBills = 4,
  screenAlerts = 5,
  screenMessages = 6,
  screenHome = 7,
};

// The five-in-a-row app's tile pictures ("phone/tile", "phone/tileHover", ...), by what a cell shows.
enum GameTile : int { gameTileEmpty = 0, gameTileHover, gameTileX, gameTileXwin, gameTileO, gameTileOwin, gameTiles };

// What the next scrolling screen does once it has measured its content.
enum PhoneScrollRequest : int { scrollRequestNone = 0, scrollRequestGlideToEnd = 1, scrollRequestJumpToEnd = 2 };

// Delivers the first due scheduled conversation thread of the company's contacts: the contact becomes active
// and shows the thread; true when one was delivered (the caller opens the phone on the contact list).
bool deliverDueThread(GlobalState& company);

// The first row of the game screen's window table: in front of every other window, it takes every pointer
// event while it is shown.
class Phone : public GameWindow {
public:
  // Layout constants, in pixels.
  enum Layout : int { kSpacing = 20, kMargin = 10, kInset = 5, kGameGap = 3 };
  // The phone body's size.
  enum FrameSize : int { kFrameWidth = 373, kFrameHeight = 587 };

  Phone();
  ~Phone() override;
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  // --- overlay (Phone.cpp, Phone_overlay.cpp) ---
  // Keeps both, loads the close button and prepares the apps' titles and labels.
  void init(GlobalState* state, AssetManager* assetManager);
  // Opens the phone on the home screen with a new tip; the caller may switch screens afterwards.
  void show(GlobalState* state, AssetManager* assetManager);
  // The per-frame update before drawing: pointer, timers, placement, animation, the contact's typing.
  void prepare(Camera* newCamera, SDL_Point pointer, float seconds);
  // The phone and its open screen; render operations.
  int drawMainPanel();
  // Places and draws the close button under the display; render operations.
  int drawCloseButton();
  // The atlas image at its own size at (x, y); 1 (0 without an image or a camera).
  int drawImageAt(const AtlasImage* image, int x, int y);
  // Back: a conversation to the contact list, any other app to the home screen, the home screen starts
  // closing the phone (true only then).
  bool closeCurrentScreen();
  void setScreen(int id);
  // Shows the contact's conversation from its end (not owned; null for none).
  void setCurrentContact(PhoneContact* contact);
  bool isVisible() const { return visible; }
  bool isMouseInside() const { return visible && mouseInside; }
  // News, Alerts and a conversation scroll.
  bool screenIsScrollable() const;
  bool viewportCanScroll() const { return scrollBar.maxPosition > 0; }
  // Acts on scrollRequest once a scrolling screen knows its content height.
  void checkScrollToBottom(int viewHeight);
  // Clears every hover field; the drawing sets them again.
  void resetMouse();
  // The top edge of the phone body this frame (it rises on opening and sinks on closing).
  int animatedTop() const;

  // --- the window table's row (Phone_window.cpp) ---
  // Shown, unless heldBack holds (set by the game screen: the start of a game that still asks for its secret).
  bool isOpen() const override;
  std::function<bool()> heldBack;
  // The dimming layer, the phone and its close button.
  int drawInFront(Camera* camera, SDL_Point pointer, float dt, WindowContext& context) override;
  // Escape is the close button: back one screen, and closing resumes the speed that ran before the phone.
  bool onEscape(WindowContext& context) override;
  // Scrolls the open list while the pointer is over the phone.
  bool onWheel(int steps, int pixels, WindowContext& context) override;
  void closeForScreens() override;
  void resetForNewGame() override;

  // --- pointer handling (Phone_pointer.cpp, Phone_pointerMoney.cpp) ---
  // Every pointer event while the phone is shown: back and close, scrolling, the open screen's controls.
  // Always true: nothing behind the phone receives pointer events.
  bool onPointer(SDL_Point position, int button, WindowContext& context) override;
  // The open screen's controls, by screen (the close button and scrolling are handled before them).
  void onPointerHome(int button, WindowContext& context);
  void onPointerBank(int button, WindowContext& context);
  void onPointerBills(int button, WindowContext& context);
  void onPointerMessages(int button, WindowContext& context);
  // A click on the alert's button: marks it opened and shows what it concerns (the market, the person, the item).
  void openAlertTarget(size_t index, WindowContext& context);
  // The loan amount entry's accept: a finite amount above 0 becomes the requested amount, else it is refused.
  void acceptLoanAmount(const std::string& text);

  // --- home screen (Phone_home.cpp) ---
  int drawScreenHome();
  // The badge count of an app icon (0 draws none).
  int badgeCount(int app) const;
  // "Next" on the home screen: the tip after the current one, the first after the last.
  void nextTip();

  // --- shared scrolling of News, Alerts and a conversation (Phone_scroll.cpp) ---
  // The list view of a scrolling screen below its title, the 17 pixels on the right left for the bar.
  SDL_Rect listView(int top) const;
  // Starts a list: crops to the view, clears the bar's hover part and ends a drag the left button no longer
  // holds; returns the y of the list's first entry (top less the scroll position).
  int beginList(const SDL_Rect& view);
  // Ends a list whose entries ended at endY: content height (plus extra), scroll maximum, the scroll
  // request, no crop, and the scroll bar; render operations.
  int endList(const SDL_Rect& view, int endY, int extra);

  // --- alerts and news (Phone_alerts.cpp, Phone_news.cpp) ---
  int drawScreenAlerts();
  int drawAlert(Alert& alert, int& y, int index);
  int drawScreenNews();
  int drawNewsItem(NewsItem& item, int& y);

  // --- messages (Phone_messages*.cpp) ---
  int drawScreenContacts();
  int drawScreenMessages();
  // One bubble at y; advances y; runs the node's one-time effect.
  int drawMessage(PhoneMessage* message, int& y, bool asOption);
  // The player's choice: appended to the history; the typing timer starts.
  void replyToMessage(PhoneMessage* option);
  // The contact's typing inside prepare: the next contact line after the delay.
  void waitingForContactToTypeMessage();

  // --- eBank and Expenses (Phone_bank.cpp, Phone_bills.cpp) ---
  int drawScreenBank();
  int drawScreenBills();
  // One month's rows; the last amount is the total and is computed here.
  int drawScreenBillsSection(int& y, std::array<double, 5>& amounts, int count, bool currentMonth);

  // --- five-in-a-row (Phone_game.cpp, Phone_gamePointer.cpp) ---
  // The score, Restart, the board (recording the cell under the pointer), the description or the result and
  // Play again; render operations.
  int drawScreenGame();
  // A new board; the score stays.
  void restartGame();
  // The player's move on hoveredTile while the game runs; a win or a loss counts, pulses and sounds.
  void placeTile();
  // The tile picture a cell shows (an index into the app's picture table; hover aside).
  int gameTileImage(int cell) const;
  // Where a cell is drawn with the picture (its own size; a winning cell enlarged while the pulse is high).
  SDL_Rect gameCellRect(int cell, const AtlasImage* image, int boardTop) const;
  static std::string gameResultText(int result);
  // The game screen's pointer: Restart or Play again, else a board cell; the left-button hint on every pass.
  void onMouseActionGame(int button, MouseActionHints& hints);
  // The third win asks for the achievement; the win sound plays unless that grants it.
  enum GameScore : int { kWinsForAchievement = 3, kMostSoundCopies = 5 };
  static constexpr const char* kWinSound = "MUSIC_EFFECT_Orchestral_Brass_Positive_11_stereo.wav";
  static constexpr const char* kLoseSound = "xo_lose.wav";

  // --- texts (Phone.cpp) ---
  // The text laid out in one of the asset manager's collections (null without it); collections keep
  // their texts while they are asked for, so the drawing asks again every frame.
  CachedText* collectionText(const std::string& collection, const std::string& text, int wrapWidth = 0);
  // A text of the phone's own, made on first use from the font and colour (null without assets or camera).
  CachedText* ownedText(std::unique_ptr<CachedText>& slot, const std::string& font, SDL_Color colour);
  static constexpr SDL_Color kOffWhite = palette::kLightText;
  static constexpr SDL_Color kGrey{170, 170, 170, 255};
  static constexpr SDL_Color kGold = palette::kGold;

  // --- members, in order ---
  XOGame game;                         // its pulse is counted down by prepare
  GlobalState* globalState = nullptr;  // not owned; set by init
  AssetManager* assets = nullptr;      // not owned; null until the phone is first shown
  Camera* camera = nullptr;            // not owned; set every frame by prepare
  int mouseX = 0;
  int mouseY = 0;
  PhoneContact* currentContact = nullptr;  // not owned; the contact of the conversation screen
  bool visible = false;                    // also during the close animation
  float frameTime = 0;
  float openProgress = 0;   // 1 at opening, down to 0
  float closeProgress = 0;  // 0 when not closing; 1 to 2 while closing
  float typingTimer = 0;    // seconds until the contact's next line
  int spacing = kSpacing;
  int margin = kMargin;
  int inset = kInset;
  int gameGap = kGameGap;
  std::array<int, 5> valueX{0, 0, 0, 0, 0};  // the current month's amount positions
  // The collections the prepared titles and labels come from (owned by the asset manager).
  CachedTextCollection* contextMenuTexts = nullptr;
  CachedTextCollection* thin16silverTexts = nullptr;
  CachedTextCollection* signgoldTexts = nullptr;
  // The Expenses payment note, chosen by the font scale when the phone is first shown.
  std::string billsNote;
  // The ten texts whose content changes, made on first use.
  std::unique_ptr<CachedText> clockText;   // "thin16", off-white
  std::unique_ptr<CachedText> ageText;     // "thin", off-white
  std::unique_ptr<CachedText> scoreText;   // "chat", off-white
  std::unique_ptr<CachedText> nameText;    // "twentyone", off-white
  std::unique_ptr<CachedText> noteText;    // "thin", grey: typing and offline notes
  std::unique_ptr<CachedText> unreadText;  // "thin16", off-white
  std::unique_ptr<CachedText> bubbleText;  // "thin16", off-white
  std::unique_ptr<CachedText> fundsText;   // "twentyone", gold
  std::unique_ptr<CachedText> amountText;  // "thin16", off-white
  std::unique_ptr<CachedText> totalText;   // "chat", off-white
  MusicPlaylist playlist;
  int screen = screenHome;
  int contentHeight = 0;
  SDL_Rect frame{20, 20, kFrameWidth, kFrameHeight};
  SDL_Rect screenRect{0, 0, 0, 0};
  bool mouseInside = false;
  bool restartHover = false;
  int hoveredApp = -1;
  int hoveredTile = -1;
  bool payHover = false;
  int hoveredAlert = -1;
  // One hover flag per alert button for the painter's hover sound (a deque keeps their addresses).
  std::deque<bool> alertButtonHovers;
  bool nextTipHover = false;
  bool bankruptcyHover = false;
  bool amountHover = false;
  bool signHover = false;
  bool repayHover = false;
  PhoneContact* hoveredContact = nullptr;  // not owned
  PhoneMessage* hoveredOption = nullptr;   // not owned
  // Where the last frame drew each offered reply (the part inside the view) and the Expenses "Pay now" button
  // (empty when none was drawn): the places the pointer goes to choose them. Cleared with the hover fields.
  std::vector<std::pair<PhoneMessage*, SDL_Rect>> drawnOptions;
  SDL_Rect payButton{0, 0, 0, 0};
  // Where the last frame drew the home screen's app icons (by app) and the contact list's rows.
  std::map<int, SDL_Rect> drawnApps;
  std::map<const PhoneContact*, SDL_Rect> drawnContacts;
  int alertCount = 0;                      // due alerts not yet seen
  double loanAmount = 0;                   // local currency
  int wins = 0;
  int losses = 0;
  // Grants an achievement by its code; true when it is granted now (set by the World).
  std::function<bool(const std::string& code)> achieve;
  // Where the last frame drew "Play again" (empty while the game runs).
  SDL_Rect playAgainButton{0, 0, 0, 0};
  int gameBoardTop = 0;  // the board's top edge in the last frame
  Button closeButton;
  ScrollBar scrollBar;
  int scrollRequest = scrollRequestNone;
  std::vector<std::string> tips;
  int tipIndex = 0;

  // ===== The Messages, eBank and Expenses apps' own helpers and texts (Phone_messages.cpp,
  //       Phone_conversation.cpp, Phone_bank.cpp, Phone_bills.cpp) =====
  // Typing: without an asset manager the delay setting's default; with a delay above the short one, a next
  // line longer than the free bytes waits one second per 20 bytes, at most the longest typing.
  static constexpr float kDefaultTypingDelay = 2.0f;
  static constexpr float kShortTypingDelay = 0.5f;
  static constexpr size_t kTypingFreeBytes = 40;
  static constexpr float kTypedBytesPerSecond = 20.0f;
  static constexpr float kLongestTyping = 5.0f;
  // The typing delay setting ("phoneMessageTypingDelay"), in seconds.
  float typingDelay() const;
  // True when the option is one of the replies the conversation offers now: a click on anything else (an
  // option already chosen by an earlier click of the same frame) must do nothing.
  bool isOptionOffered(const PhoneMessage* option) const;
  // The two halves of drawMessage: the player's lines and options, the contact's lines; render operations.
  int drawPlayerLine(PhoneMessage& message, int& y, bool asOption);
  int drawContactLine(PhoneMessage& message, int& y);
  // The founder's figure in the box beside a player's line.
  int drawFounderPortrait(const SDL_Rect& box);
  // The largest loan the bank offers now (local currency), and whether the chosen amount may be signed:
  // a finite amount above 0 and within that limit.
  double loanLimit() const;
  bool loanAmountCanBeSigned() const;
  // A local amount as the apps show it: the currency, a blank, two decimals and thousands commas.
  std::string localAmountText(double localAmount) const;
  // The texts drawn many at a time keep a layout each, so a frame lays out none again: the bubbles, options
  // and unread notes ("thin16", off-white) and the contact rows' names ("twentyone", off-white). Made on
  // first use; null without an asset manager, a camera or the font.
  std::unique_ptr<CachedTextCollection> messageTexts;
  std::unique_ptr<CachedTextCollection> contactNameTexts;
  CachedText* appText(std::unique_ptr<CachedTextCollection>& slot, const std::string& font, const std::string& text,
                      int wrapWidth = 0);
  // One text per eBank and Expenses amount, so an amount that changes every frame re-lays out only itself.
  enum AmountSlot : int { billsPreviousRow0 = 0, billsCurrentRow0 = 5, bankLoanAmount = 10, bankMonthlyPayment, bankLoanField, amountSlots };
  std::array<std::unique_ptr<CachedText>, amountSlots> amountTexts;
  // The slot's text (made on first use from the font and colour) holding the text; null without assets.
  CachedText* amountLine(AmountSlot slot, const std::string& font, SDL_Color colour, const std::string& text);
};
