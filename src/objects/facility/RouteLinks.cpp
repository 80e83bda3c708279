// A walker's route: its links packed in location order, looked up by halving; the few others beside them.
// No trace scopes here: a walker asks these at every tile it steps onto.
#include "objects/facility/RouteLinks.h"

#include <algorithm>

namespace {

template <typename T>
void emptyKeepingLittle(std::vector<T>& list, size_t kept) {
  if (list.capacity() > kept) std::vector<T>().swap(list);
  else list.clear();
}

}  // namespace

bool RouteLinks::pack(GridLocation at, GridLocation to, uint32_t& packed) {
  const int64_t dx = int64_t{to.x} - at.x, dy = int64_t{to.y} - at.y;
  if (!packable(at) || dx < -1 || dx > 1 || dy < -1 || dy > 1) return false;
  packed = tileKey(at) | static_cast<uint32_t>((dx + 1) * 3 + dy + 1);
  return true;
}

void RouteLinks::clear() {
  emptyKeepingLittle(steps, kKeptLinks);
  emptyKeepingLittle(others, 0);
}

void RouteLinks::startRoute(size_t links) {
  emptyKeepingLittle(others, 0);
  // The room of the last route serves again when it is no more than twice this one's.
  if (steps.capacity() < links || steps.capacity() > std::max(2 * links, kKeptLinks)) {
    std::vector<uint32_t> room;
    room.reserve(links);
    steps.swap(room);
  } else {
    steps.clear();
  }
}

void RouteLinks::sortSteps() { std::sort(steps.begin(), steps.end()); }

bool RouteLinks::find(GridLocation at, GridLocation& to) const {
  if (packable(at) && !steps.empty()) {
    const uint32_t key = tileKey(at);
    auto it = std::lower_bound(steps.begin(), steps.end(), key);
    if (it != steps.end() && (*it & ~kStepMask) == key) {
      const int step = static_cast<int>(*it & kStepMask);
      to = GridLocation{at.x + step / 3 - 1, at.y + step % 3 - 1};
      return true;
    }
  }
  for (const auto& [key, value] : others)
    if (key == at) {
      to = value;
      return true;
    }
  return false;
}

void RouteLinks::set(GridLocation at, GridLocation to) {
  uint32_t packed = 0;
  const bool compact = pack(at, to, packed);
  if (packable(at)) {
    const uint32_t key = tileKey(at);
    auto it = std::lower_bound(steps.begin(), steps.end(), key);
    if (it != steps.end() && (*it & ~kStepMask) == key) {
      if (compact) {
        *it = packed;
        return;
      }
      steps.erase(it);
    } else if (compact) {
      auto kept = std::find_if(others.begin(), others.end(), [at](const auto& link) { return link.first == at; });
      if (kept != others.end()) others.erase(kept);
      steps.insert(it, packed);
      return;
    }
  }
  for (auto& [key, value] : others)
    if (key == at) {
      value = to;
      return;
    }
  others.emplace_back(at, to);
}

bool RouteLinks::assign(std::vector<std::pair<GridLocation, GridLocation>> links) {
  std::sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < links.size(); i++)
    if (links[i].first == links[i - 1].first) {
      clear();
      return false;
    }
  size_t compact = 0;
  uint32_t packed = 0;
  for (const auto& [at, to] : links) compact += pack(at, to, packed);
  startRoute(compact);
  // In the order of their tiles already: the packed links need no sort of their own.
  for (const auto& [at, to] : links) {
    if (pack(at, to, packed)) steps.push_back(packed);
    else others.emplace_back(at, to);
  }
  return true;
}

size_t RouteLinks::heapBytes() const {
  return steps.capacity() * sizeof(uint32_t) + others.capacity() * sizeof(std::pair<GridLocation, GridLocation>);
}
