// Building a challenge from its type id, until the story is built.
#include "objects/story/Challenge.h"

#include "core/Trace.h"

std::unique_ptr<Challenge> Challenge::createByType(int id) {
  TRACE("Challenge::createByType");
  return std::make_unique<Challenge>(id);
}
