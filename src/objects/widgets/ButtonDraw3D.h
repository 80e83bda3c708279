// Bevelled flat-colour button painter: fill, black outline, one-pixel bevel, optional plus icon and label.
#pragma once

#include <SDL.h>
#include "core/gfx/UiPalette.h"

class Camera;
class CachedText;

// What one button paint decides before drawing: the visible part, the fill and the label's place.
struct BevelPlan {
  bool drawn = false;
  SDL_Rect visible{0, 0, 0, 0};
  SDL_Color fill{0, 0, 0, 255};
  bool hoverHook = false;  // the mouse just entered this button: the hover sound hook runs
  SDL_Point label{0, 0};
};

class ButtonDraw3D {
public:
  ButtonDraw3D(Camera* camera, const SDL_Rect& clipRect, int mouseX, int mouseY);

  void setColor(int red, int green, int blue);
  void setGreenColor();
  void setRedColor();
  void setBlueColor();
  void setBrownColor();
  void setPurpleColor();
  void setVioletColor();
  // Red when the reason code is non-zero, green when it is zero.
  void colorEnabled(int reason);

  // Paints one button; returns the edge lines, the plus sign and the label's draws.
  int draw(int x, int y, int w, int h, CachedText* label = nullptr, bool* hovered = nullptr);
  // Decides the paint of draw() and updates the hover flag and the hover owner as draw() does.
  BevelPlan plan(const SDL_Rect& rect, int labelWidth, int labelHeight, bool* hovered);
  int drawLine(int x1, int y1, int x2, int y2);
  int drawPlus(int x, int y);
  void setIconColor();
  SDL_Color iconColor() const;

  Camera* camera = nullptr;
  const SDL_Rect& clipRect;
  int mouseX = 0;
  int mouseY = 0;
  SDL_Color faceColor = palette::kGreenFace;
  SDL_Color hoverColor = palette::kGreenHover;
  SDL_Color edgeColor = palette::kGreenEdge;
  bool pressed = false;
  bool pressedInert = true;
  int textOffset = 0;
  bool showFace = true;
  int icon = 0;

  // The hover flag of the button the mouse entered last, and whether the mouse is still on it.
  static bool* hoverOwner;
  static bool hoverActive;
};
