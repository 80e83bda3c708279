// The hint bar's words: what is under the pointer, what each input does now, and why a click was refused.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Inputs the hint bar shows an icon for (regions of "build.png").
enum HintInput : int32_t {
  hintLeftButton = 1,
  hintRightButton = 2,
  hintMiddleButton = 3,  // the middle button or the wheel
  hintMiddleDrag = 4,
  hintEscape = 5,
  hintBackspace = 6,
  hintReturn = 7,
};

// The icon region of an input code, or null for a code without one.
const char* hintInputIcon(int32_t code);

// The pointer events' button values: 0 the hover pass of every frame, 1 a left click, 2 a right click.
enum HintButton : int { hintHover = 0, hintLeftClick = 1, hintRightClick = 2 };

// Filled by the pointer handlers of every dispatch, drawn once a frame at the bottom of the screen.
struct MouseActionHints {
  // A refused click makes the message start at this scale; the drawing brings it back to 1.
  static constexpr float kPulseStart = 1.3f;

  std::string message;     // one line: a description (plain) or a refusal (emphasised)
  std::string titlePart1;  // the thing under the pointer, or the source of a move; the title shows only with it
  std::string titlePart2;  // drawn after part 1, in grey
  std::string titlePart3;  // drawn after a red arrow: the target of a move
  std::map<int32_t, std::string> actionVerbs;    // input code -> what it does now
  std::map<int32_t, std::string> actionDetails;  // input code -> a smaller second line under its verb
  bool emphasised = false;
  float pulseScale = 1.0f;  // outlives clear(): only the drawing lowers it

  MouseActionHints() = default;
  MouseActionHints(const MouseActionHints&) = delete;
  MouseActionHints& operator=(const MouseActionHints&) = delete;

  // Empties the words and the emphasis; a running pulse keeps shrinking.
  void clear();
  // A refusal: emphasised; a left click (button 1) also pulses and plays the refusal sound.
  void set(const std::string& text, int button);
  void setPlain(const std::string& text);
  void notEnoughMoney(int button);
  // Starts the refusal pulse without a sound (for screens that play their own).
  void startPulse() { pulseScale = kPulseStart; }
  void setTitle(const std::string& part1, const std::string& part2 = {}, const std::string& part3 = {});
  // The verb or the second line of an input, replacing what the code held; an empty text removes it.
  void setVerb(int32_t code, const std::string& verb);
  void setDetails(int32_t code, const std::string& details);

  // The actions the handlers offer, translated.
  void addAddToCart(int32_t code);
  void addCancel(int32_t code);
  void addChangeAmount(int32_t code, bool fixed);
  void addClose(int32_t code, bool shopText);
  void addCreateCoin(int32_t code);
  void addSetForAll(int32_t code);
  void addInstallOS(int32_t code);
  void addMoreActions(int32_t code);
  void addPickUp(int32_t code);
  void addRotate(int32_t code, bool caseNote);
  void addSelect(int32_t code);
  void addSendToGarage(int32_t code);
  void addClickAndDrag(int32_t code);
  void addScrollWheel(int32_t code);
  void addSwitchTab(int32_t code);
  void addToggleSetting(int32_t code);
  void addZoom(int32_t code);
};

// The name of a screen a held item goes to: the third title part on a right click, else the first.
void setCartMouseHint(MouseActionHints& hints, int button);
void setGarageMouseHint(MouseActionHints& hints, int button);
void setShopMouseHint(MouseActionHints& hints, int button);
