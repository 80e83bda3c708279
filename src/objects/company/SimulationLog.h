// The simulation's diagnostic lines: a ring that keeps only the most recent ones.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class SimulationLog {
public:
  static constexpr size_t kLines = 200;

  void add(const std::string& line);
  void clear();
  size_t size() const { return count; }
  // The kept lines, oldest first.
  std::vector<std::string> lines() const;

private:
  std::vector<std::string> ring;
  size_t next = 0;
  size_t count = 0;
};
