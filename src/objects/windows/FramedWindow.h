// A management window in front of the game screen: the shared frame and a table row's usual answers.
#pragma once

#include "objects/windows/GameWindow.h"
#include "objects/windows/WindowFrame.h"

// What a framed window answers unless it says otherwise: it is open while its frame is shown; it is drawn
// over a dimming layer with its zooming panel and, once the zoom has ended, its content and close button;
// Escape plays the window-close sound and closes it; "close every screen" and a new game close it. A window
// gives its own steps (close, prepare, draw) and its pointer handling, and overrides only what differs.
class FramedWindow : public WindowFrame, public GameWindow {
public:
  // The dimming layer behind a framed window.
  static constexpr int kDimAlpha = 180;

  bool isOpen() const override { return isVisible(); }
  int drawInFront(Camera* view, SDL_Point pointer, float dt, WindowContext& context) override;
  bool onEscape(WindowContext& context) override;
  void closeForScreens() override { close(); }
  void resetForNewGame() override { close(); }

  // Hides the window and clears its pointer state; true.
  virtual bool close() = 0;
  // Stores the frame's camera, pointer and time and places the panel.
  virtual void prepare(Camera* view, SDL_Point pointer, float seconds) = 0;
  // The window's content; its render operations.
  virtual int draw() = 0;
};
