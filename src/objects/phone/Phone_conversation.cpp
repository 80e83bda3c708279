// One conversation on the phone: the shown lines as bubbles, the offered replies, the typing and offline notes.
#include "objects/phone/Phone.h"

#include <algorithm>

#include "core/TextUtil.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/anim/Sprite.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/CachedText.h"
#include "core/gfx/Camera.h"
#include "core/gfx/ImageManager.h"
#include "objects/company/GlobalState.h"
#include "objects/persons/Person.h"
#include "objects/story/ConversationEffects.h"
#include "objects/story/PhoneContact.h"
#include "objects/widgets/ButtonDraw3D.h"

namespace {

// The contact's name sits this far below the display's top edge.
constexpr int kNameY = 38;
// A finished conversation shows the offline note after this many seconds on screen.
constexpr float kOfflineSeconds = 2.0f;
// The founder's portrait beside the player's lines: its box, and the figure's feet inside it.
constexpr int kPortraitSize = 50;
constexpr int kPortraitFeetX = 24;
constexpr int kPortraitFeetY = 48 + 33;
// A player line is at least this tall, the portrait's height less its frame.
constexpr int kPortraitLineHeight = 48;

// Only RGB is stored here; every fill using it is drawn with alpha 255.
struct Shade {
  Uint8 r, g, b;
};
// Bubble fills.
constexpr Shade kPlayerLine{80, 100, 30};
constexpr Shade kMoneyLine{205, 140, 0};
constexpr Shade kChallengeLine{22, 125, 175};
constexpr Shade kContactLine{60, 60, 60};
constexpr Shade kOtherLine{50, 50, 50};
constexpr Shade kPortrait{80, 80, 80};

// Money, challenge and text lines get their own fills. Any other type gets kOtherLine.
Shade contactLineShade(int type) {
  switch (type) {
    case msgMoney: return kMoneyLine;
    case msgChallenge: return kChallengeLine;
    case msgText: return kContactLine;
    default: return kOtherLine;
  }
}

// The crop rectangle in force, restored when the guard goes (the conversation crops to its view).
class CropGuard {
public:
  // Stores a copy of the crop in force, if any, when the guard is built.
  explicit CropGuard(Camera* camera) : camera(camera) {
    if (camera && camera->getCropRect()) {
      saved = *camera->getCropRect();
      hadCrop = true;
    }
  }
  // Puts the saved crop back, or clears the crop if there was none, on every way out of the scope.
  ~CropGuard() {
    if (camera) camera->setCropRect(hadCrop ? &saved : nullptr);
  }
  // Copying is disabled so only one guard restores the crop it saved.
  CropGuard(const CropGuard&) = delete;
  CropGuard& operator=(const CropGuard&) = delete;

private:
  Camera* camera;
  SDL_Rect saved{0, 0, 0, 0};
  bool hadCrop = false;
};

}  // namespace

// Draws the contact's name, then the scrolled history cropped to the view below it. Under the
// history it shows the offered replies, a typing note or an offline note. Finally it sets the
// content height and scroll limit from the final y. Returns the number of draw operations.
int Phone::drawScreenMessages() {
  TRACE("Phone::drawScreenMessages");
  // Without a contact, the phone goes back to the contacts screen and nothing is drawn.
  if (!currentContact) {
    screen = screenContacts;
    return 0;
  }
  PhoneContact& contact = *currentContact;
  int count = 0;
  int nameHeight = 0;
  if (CachedText* name = ownedText(nameText, "twentyone", kOffWhite)) {
    if (name->text != contact.name) name->setText(contact.name);
    nameHeight = name->height;
    count += name->draw(screenRect.x + screenRect.w / 2 - name->width / 2, screenRect.y + kNameY);
  }
  const int top = screenRect.y + kNameY + nameHeight + inset;
  // The view runs from under the name to the display's bottom, with its height clamped at 0.
  const SDL_Rect view{screenRect.x, top, screenRect.w, std::max(0, screenRect.y + screenRect.h - top)};
  // The guard is built before the view's crop is set, so it saves the previous crop rather than
  // the view.
  CropGuard crop(camera);
  if (camera) camera->setCropRect(&view);
  const int scrolled = scrollBar.posSmooth();
  // Content starts at the view's top, shifted up by the smoothed scroll position.
  int y = top - scrolled;
  // By index: a line's effect may hang a further thread onto the history being drawn.
  for (size_t i = 0; i < contact.history.size(); i++) count += drawMessage(contact.history[i], y, false);

  if (!contact.history.empty()) {
    PhoneMessage* last = contact.history.back();
    // A last line with no replies ends the conversation. The offline timer adds frameTime until it
    // reaches 2 s, and on the frame it crosses, a glide to the end is requested so the note comes
    // into view.
    if (last->replies.empty()) {
      if (contact.offlineTime < kOfflineSeconds) {
        contact.offlineTime += frameTime;
        if (contact.offlineTime >= kOfflineSeconds) scrollRequest = scrollRequestGlideToEnd;
      }
      if (contact.offlineTime >= kOfflineSeconds) {
        std::string note = translate("[NAME] is offline", "shown on smart phone");
        replaceAll(note, "[NAME]", contact.name);
        int noteHeight = 0;
        if (CachedText* text = ownedText(noteText, "thin", kGrey)) {
          if (text->text != note) text->setText(note);
          noteHeight = text->height;
          if (camera) count += text->draw(screenRect.x + screenRect.w / 2 - text->width / 2, y + inset);
        }
        y += inset + spacing + noteHeight;
      }
    } else {
      // While replies are pending, the timer is held at 0, so the offline delay starts over when
      // the conversation ends.
      contact.offlineTime = 0;
      y += inset;
      // Only the first reply decides the case: from the player, every reply is shown as an option;
      // from the contact, the typing note is shown instead.
      if (last->replies.front()->fromPlayer) {
        // Copied: a reply drawn as an option changes no links, but the list must not move under the loop.
        const std::vector<PhoneMessage*> options = last->replies;
        for (PhoneMessage* option : options) count += drawMessage(option, y, true);
        y += spacing;
      } else {
        std::string note = translate("[NAME] is typing", "shown on smart phone when other party is typing a message") + "...";
        replaceAll(note, "[NAME]", contact.name);
        int noteHeight = 0;
        if (CachedText* text = ownedText(noteText, "thin", kGrey)) {
          if (text->text != note) text->setText(note);
          noteHeight = text->height;
          if (camera) count += text->draw(screenRect.x + margin, y);
        }
        y += spacing + noteHeight;
      }
    }
  }

  // contentHeight is the drawn height, independent of scrolling. The scroll limit is whatever
  // exceeds the view: 500 of content in a 300 view gives 200, and content that fits gives 0.
  contentHeight = y - (top - scrolled);
  scrollBar.maxPosition = std::max(0, contentHeight - view.h);
  // This runs after maxPosition is updated, so it sees this frame's limit.
  checkScrollToBottom(view.h);
  return count;
}

// A null message draws nothing and leaves y unchanged.
int Phone::drawMessage(PhoneMessage* message, int& y, bool asOption) {
  TRACE("Phone::drawMessage");
  if (!message) return 0;
  return message->fromPlayer ? drawPlayerLine(*message, y, asOption) : drawContactLine(*message, y);
}

// Draws a player line either as a sent bubble with the founder's portrait or, as an option, as a
// button whose hover and visible part are recorded. Moves y down and returns the draw count.
int Phone::drawPlayerLine(PhoneMessage& message, int& y, bool asOption) {
  TRACE("Phone::drawPlayerLine");
  // The bubble width leaves room for the portrait on the right.
  const int bubbleWidth = screenRect.w - 2 * inset - margin - kPortraitSize;
  // The placeholders are replaced inside message.text itself, so the change persists and later
  // draws find nothing left to replace.
  if (message.type == msgFounderName && globalState) {
    const Person* founder = globalState->findFounder();
    if (founder) replaceAll(message.text, "[NAME]", founder->name);
  }
  if (message.type == msgPayment && globalState) {
    if (currentContact) replaceAll(message.text, "[NAME]", currentContact->name);
    replaceAll(message.text, "[AMOUNT]", localAmountText(globalState->getLocalAmount(message.cash)));
  }
  // The text wraps inside the bubble, less a margin on each side.
  CachedText* text = appText(messageTexts, "thin16", message.text, bubbleWidth - 2 * margin);
  const int textHeight = text ? text->height : 0;
  SDL_Rect bubble{screenRect.x + inset, y + 1, bubbleWidth, textHeight + 2 * inset};
  int count = 0;
  if (asOption) {
    // An option is moved right by half the width the bubble leaves unused.
    bubble.x += (screenRect.w - bubbleWidth) / 2;
    if (camera) {
      const SDL_Rect* crop = camera->getCropRect();
      const SDL_Rect clip = crop ? *crop : screenRect;
      ButtonDraw3D button(camera, clip, mouseX, mouseY);
      if (message.type == msgPayment) button.setPurpleColor();
      bool hovered = false;
      count += button.draw(bubble.x, bubble.y, bubble.w, bubble.h, text, &hovered);
      // hoveredOption is set here but never cleared.
      if (hovered) hoveredOption = &message;
      SDL_Rect shown{0, 0, 0, 0};
      // Only the visible part of an option is recorded in drawnOptions, together with its message.
      // Options cropped out entirely are not recorded.
      if (SDL_IntersectRect(&bubble, &clip, &shown)) drawnOptions.emplace_back(&message, shown);
    }
    y += inset + bubble.h + 1;
    return count;
  }
  if (camera) {
    const Shade fill = message.type == msgPayment ? kMoneyLine : kPlayerLine;
    camera->renderCroppedBox(bubble, fill.r, fill.g, fill.b, 255);
    count++;
    if (text) count += text->draw(bubble.x + margin, y + 1 + inset);
    count += drawFounderPortrait(SDL_Rect{bubble.x + bubbleWidth + margin, y, kPortraitSize, kPortraitSize});
  }
  // A sent player line takes at least the portrait's height, 48, plus the inset.
  y += std::max(bubble.h + 1, kPortraitLineHeight) + inset;
  return count;
}

// Draws the grey box, then the founder's sprite clipped to the box's inner area intersected with
// the current crop, and restores the previous crop afterwards. It dereferences camera, so callers
// check it first.
int Phone::drawFounderPortrait(const SDL_Rect& box) {
  TRACE("Phone::drawFounderPortrait");
  camera->renderCroppedBox(box, kPortrait.r, kPortrait.g, kPortrait.b, 255);
  int count = 1;
  const Person* founder = globalState ? globalState->findFounder() : nullptr;
  if (!founder || !founder->sprite) return count;
  const SDL_Rect inner{box.x + 1, box.y + 1, box.w - 2, box.h - 2};
  SDL_Rect clip = inner;
  const SDL_Rect* crop = camera->getCropRect();
  // If the inner area lies wholly outside the crop, only the box is drawn.
  if (crop && !SDL_IntersectRect(&inner, crop, &clip)) return count;
  const SDL_Rect restore = crop ? *crop : SDL_Rect{0, 0, 0, 0};
  const bool hadCrop = crop != nullptr;
  camera->setCropRect(&clip);
  count += founder->sprite->drawPose(*camera, inner.x + kPortraitFeetX, inner.y + kPortraitFeetY);
  camera->setCropRect(hadCrop ? &restore : nullptr);
  return count;
}

int Phone::drawContactLine(PhoneMessage& message, int& y) {
  TRACE("Phone::drawContactLine");
  // The one-time effect runs before the line is drawn, whether or not anything can be drawn.
  if (!message.wasShown && globalState && currentContact) showContactLine(*globalState, *currentContact, message);
  // The contact's picture sits left of the bubble. Without a picture the bubble takes the full
  // width and starts one margin in.
  AtlasImage* picture = assets && currentContact ? assets->getAtlasImage(currentContact->atlas, currentContact->image) : nullptr;
  const int pictureWidth = picture ? picture->w : 0;
  const int pictureHeight = picture ? picture->h : 0;
  const int bubbleWidth = screenRect.w - 2 * inset - margin - pictureWidth;
  CachedText* text = appText(messageTexts, "thin16", message.text, bubbleWidth - 2 * margin);
  const int textHeight = text ? text->height : 0;
  const SDL_Rect bubble{screenRect.x + inset + pictureWidth + margin, y + 1, bubbleWidth, textHeight + 2 * inset};
  int count = 0;
  if (camera) {
    count += drawImageAt(picture, screenRect.x + inset, y);
    const Shade fill = contactLineShade(message.type);
    camera->renderCroppedBox(bubble, fill.r, fill.g, fill.b, 255);
    count++;
    if (text) count += text->draw(bubble.x + margin, y + 1 + inset);
  }
  // y moves by the taller of the bubble and the picture, plus the inset.
  y += std::max(bubble.h + 1, pictureHeight) + inset;
  return count;
}

// Returns true only when option is among the replies of the last history line and those replies
// are player options, that is, when the first reply is from the player.
bool Phone::isOptionOffered(const PhoneMessage* option) const {
  if (!option || !currentContact || currentContact->history.empty()) return false;
  const std::vector<PhoneMessage*>& replies = currentContact->history.back()->replies;
  if (replies.empty() || !replies.front()->fromPlayer) return false;
  return std::find(replies.begin(), replies.end(), option) != replies.end();
}

// Appends the chosen line to the history by pointer, then sets the typing timer for the contact's
// answer and asks for a scroll to the end.
void Phone::replyToMessage(PhoneMessage* option) {
  TRACE("Phone::replyToMessage");
  if (!option || !currentContact) return;
  currentContact->history.push_back(option);
  const float delay = typingDelay();
  typingTimer = delay;
  if (!option->replies.empty()) {
    const PhoneMessage* next = option->replies.front();
    const size_t bytes = next->text.size();
    // A long contact answer waits in proportion to its byte length, capped at kLongestTyping. This
    // applies only when the base delay exceeds kShortTypingDelay and the text exceeds
    // kTypingFreeBytes.
    if (!next->fromPlayer && delay > kShortTypingDelay && bytes > kTypingFreeBytes)
      typingTimer = std::min(static_cast<float>(bytes) / kTypedBytesPerSecond, kLongestTyping);
  }
  scrollRequest = scrollRequestGlideToEnd;
}

// Counts the typing timer down only on the messages screen, and only while the last line's first
// reply comes from the contact. At zero it posts that reply through replyToMessage, which sets the
// timer for the next one, and plays a sound.
void Phone::waitingForContactToTypeMessage() {
  TRACE("Phone::waitingForContactToTypeMessage");
  if (screen != screenMessages || !currentContact || currentContact->history.empty()) return;
  const std::vector<PhoneMessage*>& replies = currentContact->history.back()->replies;
  if (replies.empty() || replies.front()->fromPlayer) return;
  typingTimer -= frameTime;
  if (typingTimer > 0) return;
  // The timer is clamped to 0 before replyToMessage sets it again.
  typingTimer = 0;
  replyToMessage(replies.front());
  if (assets) assets->playSound("ui_menu_popup_01.wav", 0, 0);
}

// The delay comes from the asset manager, or kDefaultTypingDelay when there is none.
float Phone::typingDelay() const { return assets ? assets->phoneMessageTypingDelay : kDefaultTypingDelay; }
