// Helpers of the object drawing that need no World: drawing modes, markings and fan looks.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

class Camera;
class Object;

// Which drawing World::drawObject does; the mode is also the mask of the marking layers drawn.
enum ObjectDrawMode : int {
  drawFitted = 1,       // with drawInList: a motherboard fitted into a box
  drawHeld = 2,         // the held object, at the pointer or inside its future container
  drawBuildScreen = 4,  // the build screen (slot hit-testing)
  drawOnTile = 8,       // an item standing on a facility tile
  drawHeldOnTile = 16,  // the part of the held object that stands on a facility tile
  drawInList = 32,      // an item picture in a list: worn-out items pulse, one marking layer
};

// The zoom at which the type's picture in that orientation fits a box of the given size: the wanted zoom, or
// less when the picture would reach out of the box (a tall painting in a menu's picture square).
float fittedZoom(const Object* type, int orientation, int boxW, int boxH, float wanted);

// Draws the type's markings whose layers share a bit with the mode over rect, tinted by colour.
int drawMarkings(Camera* camera, const SDL_Rect& rect, const Object* type, SDL_Color colour, int mode);

// How a fan of a colour name is drawn: its tint, the picture family and the turning speed (frames a second).
struct FanLook {
  SDL_Color tint{255, 255, 255, 255};
  std::string drawnName;
  int speed = 29;
};

// The look of a fan named name (already resolved from "miner") at time t on a thing tinted colour.
// A name the game does not know draws white.
FanLook fanLook(const std::string& name, SDL_Color colour, double t);
// The picture frame 0..3 at time t for a speed; truncated toward zero, negative times keep their sign.
int fanFrame(double t, int speed);
// The atlas region of a fan picture: "fans/type" + shape + drawn name + frame.
std::string fanRegion(int shape, const std::string& drawnName, int frame);
