// One-line text entry: a modal dialog with a prompt, length limits, validation, accept and cancel.
#pragma once

#include "objects/widgets/Button.h"
#include "core/LifeToken.h"

#include <SDL.h>

#include <functional>
#include <string>

class CachedText;
class TextInput;

// The variable an accepted entry is written to, with the life token of whoever owns it.
struct TextTarget {
  TextTarget() = default;
  TextTarget(std::string& variable, const LifeToken& owner) : variable(&variable), alive(owner.watch()) {}

  std::string* variable = nullptr;
  LifeWatch alive;
};

class TextInput {
public:
  TextInput() = default;
  ~TextInput();
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  void start(const std::string& prompt, TextTarget target, const std::string& acceptLabel,
             const std::string& initialText);
  void leftButton(const std::string& label, std::function<void(TextInput&)> callback);
  void stop();
  int getLength() const;
  void addText(const std::string& typed);
  void onKeyDown(SDL_Keycode key);
  void save();
  bool hasImageLabel() const;
  // Why the text as it stands cannot be accepted ("Not enough characters." or the validation message); empty
  // when it can. save() refuses exactly these.
  std::string refusal() const;
  // The status line under the field: the refusal, else "Limit reached." at the limit, else empty. A field left
  // empty below its minimum length asks for nothing until an accept was tried.
  std::string statusMessage() const;
  // Stops the entry when it would write to the variable; the owner calls this before it deletes the variable.
  bool forgetTarget(const std::string* variable);

  bool active = false;
  CachedText* textView = nullptr;
  std::string prompt;
  std::string acceptLabel;
  std::string leftLabel;
  bool hasLeftButton = false;
  std::string text;
  TextTarget target;
  int maxLength = 70;
  bool acceptHovered = false;
  bool leftHovered = false;
  Button closeButton;
  int minLength = 0;
  // An accept was refused since the text last changed: the status line tells why, also for an empty field.
  bool acceptRefused = false;
  bool cancellable = true;
  CachedText* imageCaption = nullptr;
  SDL_Texture* image = nullptr;
  SDL_Rect imageSource{0, 0, 0, 0};
  std::function<void(const std::string&)> onAccept = [](const std::string&) {};
  std::function<std::string(const std::string&)> validate = [](const std::string&) { return std::string(); };
  std::function<void(TextInput&)> onLeftButton = [](TextInput&) {};

private:
  static void deleteText(CachedText* text);
  static void clearText(CachedText* text);
  static bool textEmpty(const CachedText* text);
};
