// Liveness of a target that a widget refers to without owning it (the item of a context menu, the text of an entry).
#pragma once

#include <memory>

class LifeWatch;

// Held by the target (or by whoever deletes it) and dies with it. A copy is a new token: the copy is another object.
class LifeToken {
public:
  LifeToken() : alive(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) : LifeToken() {}
  LifeToken& operator=(const LifeToken&) { return *this; }
  LifeWatch watch() const;

private:
  std::shared_ptr<char> alive;
};

// A widget's view of a token: tells whether the target still exists. An unset watch is expired.
class LifeWatch {
public:
  LifeWatch() = default;
  explicit LifeWatch(const std::weak_ptr<char>& alive) : alive(alive) {}
  bool expired() const { return alive.expired(); }

private:
  std::weak_ptr<char> alive;
};

inline LifeWatch LifeToken::watch() const { return LifeWatch(alive); }
