// The coin creation window's content: title, name and ticker fields, the algorithm choices and the create button.
#include "objects/windows/CoinUI.h"

#include <algorithm>

#include "core/Trace.h"
#include "core/gfx/CachedText.h"
#include "objects/widgets/ButtonDraw3D.h"
#include "objects/windows/WindowText.h"

namespace {

// The create button is this much wider and higher than its text.
constexpr int kCreateExtraWidthSteps = 3;
// With insetX 12 the create button gets 3 × (12 + 8) = 60 pixels more than its text's width, and 3
// × insetY = 24 more than its height.
constexpr int kCreateIconInset = 8;

}  // namespace

// The painter keeps its settings between calls, so each field sets colour, pressed state, text
// offset and icon afresh.
int CoinUI::drawField(ButtonDraw3D& buttons, const SDL_Rect& field, CachedText* value, bool* hovered) {
  buttons.setBlueColor();
  // Drawn sunken like an input well, yet lit under the pointer.
  buttons.pressed = true;
  buttons.pressedInert = false;
  buttons.textOffset = insetX;
  buttons.icon = 0;
  return buttons.draw(field.x, field.y, field.w, field.h, value, hovered);
}

// Lays the controls out top-down from the panel's corner plus margin, storing each rect for the
// pointer pass, then grows the panel to the create button's bottom.
int CoinUI::draw() {
  TRACE("CoinUI::draw");
  ButtonDraw3D buttons(camera, panel, mouse.x, mouse.y);
  const int x = panel.x + margin;
  int y = panel.y + margin;
  int ops = 0;

  ops += drawText(titleText, x, y);
  y += heightOf(titleText) + margin;

  ops += drawText(nameLabel, x, y);
  y += heightOf(nameLabel) + insetY / 2;
  // A 100-pixel name gives width max(150, 100) + 24 = 174; the height is the smaller of label and
  // value heights plus insetY.
  nameField = SDL_Rect{x, y, std::max(kNameFieldMinWidth, widthOf(nameText.get())) + 2 * insetX,
                       std::min(heightOf(nameLabel), heightOf(nameText.get())) + insetY};
  ops += drawField(buttons, nameField, nameText.get(), &mouseOverName);
  y += nameField.h + margin;

  ops += drawText(tickerLabel, x, y);
  y += heightOf(tickerLabel) + insetY / 2;
  tickerField = SDL_Rect{x, y, std::max(kTickerFieldMinWidth, widthOf(tickerText.get())) + 2 * insetX,
                         std::min(heightOf(tickerLabel), heightOf(tickerText.get())) + insetY};
  ops += drawField(buttons, tickerField, tickerText.get(), &mouseOverTicker);
  y += tickerField.h + margin;

  ops += drawText(algorithmLabel, x, y);
  y += heightOf(algorithmLabel) + insetY / 2;
  int choiceWidth = 0;
  // Every choice takes the widest label's width plus both insets, so the list forms one even
  // column.
  for (const CachedText* label : choiceLabels) choiceWidth = std::max(choiceWidth, widthOf(label));
  choiceWidth += 2 * insetX;
  buttons.setBrownColor();
  buttons.textOffset = insetX;
  buttons.pressedInert = true;
  choiceRects.clear();
  for (size_t i = 0; i < std::size(kCoinAlgorithmChoices); i++) {
    // The loop follows the choices, so a missing label still draws its button, with a null text.
    CachedText* label = i < choiceLabels.size() ? choiceLabels[i] : nullptr;
    const char* algorithm = kCoinAlgorithmChoices[i].algorithm;
    const SDL_Rect rect{x, y, choiceWidth, heightOf(label) + insetY};
    choiceRects.push_back(rect);
    // The chosen entry is drawn pressed and takes no hover.
    buttons.pressed = selectedAlgorithm == algorithm;
    bool& hovered = choiceHovered[i];
    hovered = false;
    ops += buttons.draw(rect.x, rect.y, rect.w, rect.h, label, &hovered);
    // Only an unchosen entry becomes hoveredAlgorithm; prepare's resetMouse is what clears it
    // between frames.
    if (hovered && !buttons.pressed) hoveredAlgorithm = algorithm;
    y += rect.h + 1;
  }

  y += margin;
  buttons.setGreenColor();
  buttons.pressed = false;
  buttons.textOffset = 0;
  buttons.icon = 1;
  createButton = SDL_Rect{x, y, widthOf(createText) + kCreateExtraWidthSteps * (insetX + kCreateIconInset),
                          heightOf(createText) + kCreateExtraWidthSteps * insetY};
  ops += buttons.draw(createButton.x, createButton.y, createButton.w, createButton.h, createText, &mouseOverCreate);

  // The needed height is the button's bottom plus margin, measured from the panel's top; the grown
  // height outlives closing the window.
  expandIf(panel.h, createButton.y + createButton.h + margin - panel.y);
  return ops;
}
