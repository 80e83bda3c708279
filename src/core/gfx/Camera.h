// The drawing context: renderer and window, render size, view and zoom, crop rectangle, mouse mapping, pan and shake.
#pragma once

#include <SDL.h>

// What the next texture copy of Camera::renderCropped actually used.
struct CopyCapture {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{0, 0, 0, 0};
  SDL_Rect dst{0, 0, 0, 0};
};

class Camera {
public:
  Camera(SDL_Renderer* renderer, int renderWidth, int renderHeight);

  void reset();
  void update();

  // Mouse position in logical render coordinates, letterbox bars removed; stores the button mask when asked.
  SDL_Point getMousePosition(Uint32* buttons = nullptr) const;
  // The same mapping from a window position and a renderer scale (the arithmetic without SDL state).
  SDL_Point windowToRender(int mx, int my, float sx, float sy) const;
  static bool isMouseDownLeft(Uint32 buttons) { return (buttons & 1u) != 0; }
  bool isMouseNearEdge(SDL_Point& direction) const;
  // Edge test for a given render position and button mask.
  bool isNearEdge(SDL_Point mouse, Uint32 buttons, SDL_Point& direction) const;
  void moveMouseTo(int x, int y);
  SDL_Point screen2world(int x, int y) const;
  void alignToZoomedPixel();
  bool rectIsOutside(const SDL_Rect& r) const;

  void setCropRect(const SDL_Rect* rect);
  const SDL_Rect* getCropRect() const { return cropEnabled ? &cropRect : nullptr; }
  bool renderCropped(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst);
  // False on a frame that will not be presented (or while rendering is suppressed): its copies would be thrown away.
  bool drawsPixels() const { return !suppressRendering && skipFrames == 0; }
  bool renderCroppedBox(const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

  void setColor(SDL_Color color);
  void drawBox(const SDL_Rect& rect);
  void drawBox(SDL_Point a, SDL_Point b);
  void drawLine(SDL_Point a, SDL_Point b);
  void drawCursor(SDL_Point p);

  bool cropEnabled = false;
  SDL_Rect cropRect{0, 0, 0, 0};
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;
  bool suppressRendering = false;
  int skipFrames = 0;
  int renderWidth = 0;
  int renderHeight = 0;
  int windowWidth = 0;
  int windowHeight = 0;
  int viewX = 0;
  int viewY = 0;
  float zoom = 1.0f;
  float defaultZoom = 1.0f;
  int targetX = 0;
  int targetY = 0;
  bool panning = false;
  bool constantSpeed = false;
  float velocityX = 0.0f;
  float velocityY = 0.0f;
  int shakeOffsetX = 0;
  int shakeOffsetY = 0;
  float shakeAmplitude = 0.0f;
  float shakeAngle = 0.0f;
  bool regularShake = true;
  CopyCapture* copyCapture = nullptr;
};
