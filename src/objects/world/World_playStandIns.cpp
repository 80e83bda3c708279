// Until their handlers are built: the pointer handlers, placing and menus decline or do nothing.
// Whoever defines one of these deletes its line here.
#include "objects/world/World.h"

bool World::onMouseActionSettings(SDL_Point, int) { return true; }
