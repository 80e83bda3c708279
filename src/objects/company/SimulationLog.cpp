// The simulation's diagnostic ring of recent lines.
#include "objects/company/SimulationLog.h"

// Appends until kLines lines are held, then overwrites the oldest slot. For example, the 201st
// line replaces the first.
void SimulationLog::add(const std::string& line) {
  if (ring.size() < kLines) {
    ring.push_back(line);
  } else {
    ring[next] = line;
  }
  next = (next + 1) % kLines;
  if (count < kLines) count++;
}

void SimulationLog::clear() {
  ring.clear();
  next = 0;
  count = 0;
}

std::vector<std::string> SimulationLog::lines() const {
  std::vector<std::string> out;
  out.reserve(count);
  // Once the ring is full, next points at the oldest line, so reading starts there and wraps.
  size_t start = count < kLines ? 0 : next;
  for (size_t i = 0; i < count; i++) out.push_back(ring[(start + i) % ring.size()]);
  return out;
}
