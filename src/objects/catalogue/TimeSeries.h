// Dated values (list prices, coin prices, network hash rates): appending, interpolated lookup, CSV reading.
#pragma once

#include <string>
#include <vector>

struct TimeSeriesPoint {
  TimeSeriesPoint() = default;
  TimeSeriesPoint(double time, double value) : time(time), value(value) {}
  double time = 0;
  double value = 0;
};

class TimeSeries {
public:
  std::vector<TimeSeriesPoint> points;
  // Segment found by the last lookup; the next lookup starts its search here.
  unsigned cursor = 0;

  const std::vector<TimeSeriesPoint>& getPoints() const { return points; }
  // Appends at the end; callers add points in increasing time.
  void addValue(double time, double value);
  // Value at the time: the first value before the first point, the straight line between two points,
  // and no value at or after the last point (false, out untouched). out may be null.
  bool getInterpolatedValue(double time, double* out);
  // Step value: the value of the point at or before the time (the first value before the first point);
  // no value at or after the last point.
  bool getValue(double time, double* out);
  // Appends the points of a two-column CSV file (seconds, value). A point whose time plus offset lies
  // before minTime (when minTime is not 0) is skipped. False when the file cannot be opened or read to
  // its end; the points read before a read error are kept.
  bool loadCSV(std::string path, double minTime, double offset);
  // As loadCSV, for a file named by a mod or a save: the name must stay inside the folder.
  bool loadCSVInFolder(const std::string& folder, const std::string& name, double minTime, double offset);

private:
  // Moves the cursor to the segment of the time; requires at least one point.
  unsigned seek(double time);
};
