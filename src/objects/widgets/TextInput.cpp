// Text input: starting and stopping, typing, Backspace, Return and Escape, length limits, validation and accept.
#include "objects/widgets/TextInput.h"

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "core/Translator.h"
#include "core/Utf8Text.h"
#include "objects/widgets/WidgetSounds.h"

namespace {
// The most bytes an entry holds: what the save file's writer takes for one text, so no typed name can make a
// save fail. maxLength counts letters; this caps the bytes of any letters.
constexpr size_t kMaxTextBytes = Storage::kMaxStringLength;

std::string notEnoughCharacters() {
  return translate("Not enough characters.", "For text length (ex. amount of characters in a name)");
}
}  // namespace

TextInput::~TextInput() {
  TRACE("TextInput::~TextInput");
  deleteText(textView);
  deleteText(imageCaption);
}

void TextInput::start(const std::string& newPrompt, TextTarget newTarget, const std::string& newAcceptLabel,
                      const std::string& initialText) {
  TRACE("TextInput::start");
  active = true;
  prompt = newPrompt;
  target = std::move(newTarget);
  acceptLabel = newAcceptLabel;
  text = initialText;
  hasLeftButton = false;
  leftHovered = false;
  minLength = 0;
  acceptRefused = false;
  maxLength = 70;
  onAccept = [](const std::string&) {};
  validate = [](const std::string&) { return std::string(); };
  cancellable = true;
  image = nullptr;
  if (imageCaption) clearText(imageCaption);
  setWidgetTextInput(true);
}

void TextInput::leftButton(const std::string& label, std::function<void(TextInput&)> callback) {
  TRACE("TextInput::leftButton");
  onLeftButton = std::move(callback);
  leftLabel = label;
  hasLeftButton = true;
}

void TextInput::stop() {
  TRACE("TextInput::stop");
  active = false;
  setWidgetTextInput(false);
}

int TextInput::getLength() const {
  const int32_t length = utf8Length(text);
  return length < 0 ? static_cast<int>(text.size()) : length;
}

void TextInput::addText(const std::string& typed) {
  TRACE("TextInput::addText");
  if (!typed.empty()) playWidgetSound(WidgetSound::ButtonClick);
  // Whole letters up to the entry's limit, and never more bytes than a saved text may have: one input (a
  // paste, a long composition) is cut where the limit falls, not appended whole.
  const int room = maxLength - getLength();
  const size_t byteRoom = text.size() < kMaxTextBytes ? kMaxTextBytes - text.size() : 0;
  if (room <= 0 || byteRoom == 0) return;
  const size_t fitting = utf8FittingHead(typed, room, byteRoom);
  if (fitting > 0) acceptRefused = false;
  text.append(typed, 0, fitting);
}

void TextInput::onKeyDown(SDL_Keycode key) {
  TRACE("TextInput::onKeyDown");
  if (key == SDLK_BACKSPACE || key == SDLK_DELETE) {
    playWidgetSound(WidgetSound::ButtonCancel);
    if (text.empty()) return;
    acceptRefused = false;
    const int32_t n = utf8Length(text);
    if (n > 0) {
      std::string cut;
      if (utf8Substring(text, cut, 0, n - 1).empty()) {
        text = cut;
        return;
      }
    }
    text.pop_back();
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    playWidgetSound(WidgetSound::ObjectPlace);
    save();
  } else if (key == SDLK_ESCAPE) {
    if (!cancellable) return;
    stop();
    playWidgetSound(WidgetSound::WindowClose);
  }
}

void TextInput::save() {
  TRACE("TextInput::save");
  if (!refusal().empty()) {
    acceptRefused = true;
    return;
  }
  if (target.variable) {
    if (target.alive.expired()) {
      // The variable's owner was deleted while the entry was open: write nothing and run nothing of the opener.
      gAppLog.log("ERROR: TextInput: the target of an open entry was deleted without stopping the entry; entry closed");
      target = TextTarget();
      stop();
      return;
    }
    *target.variable = text;
  }
  stop();
  onAccept(text);
}

bool TextInput::forgetTarget(const std::string* variable) {
  TRACE("TextInput::forgetTarget");
  if (!variable || target.variable != variable) return false;
  target = TextTarget();
  if (active) stop();
  return true;
}

bool TextInput::hasImageLabel() const { return imageCaption && !textEmpty(imageCaption); }

std::string TextInput::refusal() const {
  if (getLength() < minLength) return notEnoughCharacters();
  return validate ? validate(text) : std::string();
}

std::string TextInput::statusMessage() const {
  // An empty field asks for nothing yet: the shortfall is told once something was typed or accept was tried.
  const int n = getLength();
  if (n < minLength)
    return n == 0 && !acceptRefused ? std::string() : notEnoughCharacters();
  // A refused text says why, also at the limit: 70 nines in a rate entry are too high, not merely long.
  const std::string why = refusal();
  if (!why.empty()) return why;
  if (n >= maxLength || text.size() >= kMaxTextBytes)
    return translate("Limit reached.", "For text length (ex. amount of characters in a name)");
  return std::string();
}
