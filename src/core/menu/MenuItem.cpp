// One main-menu item: building its three text colours and writing its value.
#include "core/menu/MenuItem.h"

#include "core/Translator.h"
#include "core/gfx/UiPalette.h"

MenuItem::MenuItem(Camera* camera, Font* font, SDL_Color color, int itemId, const std::string& itemText,
                   const std::string& value)
    : id(itemId),
      text(camera, font, color, itemText),
      shadowText(camera, font, SDL_Color{31, 31, 31, 255}, itemText),
      highlightText(camera, font, palette::kGold, itemText),
      valueText(camera, font, color, "") {
  if (!value.empty()) setValue(value);
}

void MenuItem::setValue(const std::string& value) {
  std::string v = gTranslator.languageCode.empty() ? gTranslator.toSmallCaps(value) : value;
  size_t marker = v.find("***IMG:");
  if (marker != std::string::npos) {
    valueText.setText(v.substr(0, marker));
    valueImage = v.substr(marker + 7);
    return;
  }
  valueText.setText(leftRight != 0 ? "< " + v + " >" : v);
  valueImage.clear();
}

void MenuItem::setShownValue(const std::string& shown) {
  valueText.setText(shown);
  valueImage.clear();
}

MenuItem* MenuItem::setLeftRight(int width) {
  leftRight = width;
  // The value text as shown; without the arrows already there it is the plain value.
  std::string current = valueText.text;
  setValue(current);
  return this;
}
