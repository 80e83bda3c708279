// A goal of the running scenario; the smallest shape the company state needs, until the story is built.
#pragma once

#include <memory>

class PhoneContact;

class Challenge {
public:
  explicit Challenge(int id) : id(id) {}

  int id = 0;                       // the challenge's type id
  PhoneContact* giver = nullptr;    // not owned; the contact that gave it, or none

  // A new challenge of that type; until the story is built every type has the default behaviour.
  static std::unique_ptr<Challenge> createByType(int id);
};
