// Liveness of a target that something refers to without owning it (a menu's item, the text of an entry).
#pragma once

#include <memory>

class LifeWatch;

// Held by the target (or by whoever deletes it) and dies with it. A copy is a new token: the copy is another
// object. The shared flag is made on the first watch, so a target nobody watches costs one empty pointer.
class LifeToken {
public:
  LifeToken() = default;
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }
  LifeWatch watch() const;

private:
  mutable std::shared_ptr<char> alive;
};

// A watcher's view of a token: tells whether the target still exists. An unset watch is expired.
class LifeWatch {
public:
  LifeWatch() = default;
  explicit LifeWatch(const std::weak_ptr<char>& alive) : alive(alive) {}
  bool expired() const { return alive.expired(); }

private:
  std::weak_ptr<char> alive;
};

inline LifeWatch LifeToken::watch() const {
  if (!alive) alive = std::make_shared<char>(0);
  return LifeWatch(alive);
}
