// Fuzz target: the coin-series CSV reader and the lookups over what it read take any file without a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "objects/catalogue/SafePath.h"
#include "objects/catalogue/TimeSeries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The pid in the name keeps parallel fuzz processes from writing over each other's file.
  static const std::string path = "/tmp/varnhollow-csv-fuzz-" + std::to_string(getpid()) + ".csv";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  TimeSeries series;
  // The size picks the two further arguments, so inputs of different lengths cover both values of
  // each: size 6 passes 0 and -50, size 7 passes 1000 and 0.
  bool loaded = series.loadCSV(path, size % 3 == 0 ? 0 : 1000, size % 2 ? 0 : -50);
  size_t count = series.points.size();
  // A time unequal to itself is NaN, so a loaded series may not end on a NaN time.
  if (loaded && count > 0 && series.points.back().time != series.points.back().time) __builtin_trap();
  double value = 0;
  for (const TimeSeriesPoint& point : series.getPoints()) {
    series.getInterpolatedValue(point.time, &value);
    series.getInterpolatedValue(point.time - 0.5, nullptr);
    series.getValue(point.time + 0.5, &value);
  }
  std::string joined;
  pathInsideFolder("/tmp/mods/demo", std::string(reinterpret_cast<const char*>(data), size), joined);
  std::remove(path.c_str());
  return 0;
}
