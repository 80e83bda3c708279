// Which tile each person of the facility is drawn on, their figures advanced, and the tiles they head to marked.
#include "objects/world/World.h"

#include <cmath>

#include "core/Trace.h"
#include "core/anim/Sprite.h"
#include "objects/facility/Facility.h"
#include "objects/persons/Person.h"

namespace {

// A figure sitting down plays the working pose; facing these directions it is drawn one tile further on.
constexpr int kSittingPose = 3;
bool sitsOneTileFurther(const Sprite& figure) {
  return figure.animation == kSittingPose && (figure.direction == 1 || figure.direction == 7);
}

// The tile a walking person's present step ends on, x -1 when the person stands.
GridLocation nextPathTile(const Person& person) {
  if (!person.isWalking()) return GridLocation{-1, -1};
  auto end = [](double at, int step) {
    if (step > 0) return static_cast<int>(std::floor(at)) + 1;
    if (step < 0) return static_cast<int>(std::ceil(at)) - 1;
    return static_cast<int>(std::lround(at));
  };
  return GridLocation{end(person.x, person.walkDirection.x), end(person.y, person.walkDirection.y)};
}

}  // namespace

void World::markPersonTiles(std::multimap<GridLocation, Person*>& tilePersons, Facility* facility, float dt) {
  TRACE("World::markPersonTiles");
  if (!facility) return;
  for (const std::unique_ptr<Person>& owned : facility->people) {
    Person* person = owned.get();
    GridLocation at{static_cast<int>(std::ceil(person->x)), static_cast<int>(std::ceil(person->y))};
    if (person->sprite && sitsOneTileFurther(*person->sprite)) {
      at.x += 1;
      at.y += 1;
    }
    if (person->sprite) person->sprite->updateDrawCounter(dt);
    if (facility->getTileAt(at.x, at.y) && person->sprite) tilePersons.emplace(at, person);
    if (globalState.datum >= person->stayHomeUntil) {
      const GridLocation d = person->walkDirection;
      const bool diagonal = (d.x > 0 && d.y < 0) || (d.x < 0 && d.y > 0);
      facility->highlightFloor(*person, diagonal, at);
    }
    GridLocation next = nextPathTile(*person);
    if (next.x >= 0)
      if (Tile* heading = facility->getTileAt(next.x, next.y))
        heading->personCount = static_cast<int16_t>(heading->personCount >= 0 ? -1 : heading->personCount - 1);
  }
}
