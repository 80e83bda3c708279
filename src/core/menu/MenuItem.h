// One item of a main-menu page: its id, its text in three colours, its value text and arrow image.
#pragma once

#include "core/gfx/CachedText.h"

#include <string>

class Camera;
class Font;

class MenuItem {
public:
  MenuItem(Camera* camera, Font* font, SDL_Color color, int id, const std::string& text, const std::string& value);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Shows a value (small capitals without a language; "< " value " >" on a left-right item;
  // a " ***IMG:" marker splits off an arrow image name).
  void setValue(const std::string& value);
  // Shows a value exactly as given (no small capitals, arrows or image marker).
  void setShownValue(const std::string& shown);
  MenuItem* setLeftRight(int width);

  int id = 0;
  CachedText text;
  CachedText shadowText;
  CachedText highlightText;
  CachedText valueText;
  std::string valueImage;
  std::string plainText;
  bool back = false;
  int leftRight = 0;
  double textScale = 1.0;
  std::string settingKey;
};
