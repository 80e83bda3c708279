// Dated values: cursor search, linear interpolation and the line-by-line CSV reader.
#include "objects/catalogue/TimeSeries.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "objects/catalogue/SafePath.h"
#include "platform/Files.h"

void TimeSeries::addValue(double time, double value) { points.emplace_back(time, value); }

unsigned TimeSeries::seek(double time) {
  unsigned n = static_cast<unsigned>(points.size());
  unsigned i = cursor;
  if (i >= n) i = n - 1;
  while (i + 1 < n && time > points[i + 1].time) i++;
  while (i > 0 && points[i].time > time) i--;
  cursor = i;
  return i;
}

bool TimeSeries::getInterpolatedValue(double time, double* out) {
  if (points.empty()) return false;
  unsigned i = seek(time);
  if (i + 1 >= points.size()) return false;
  const TimeSeriesPoint& a = points[i];
  const TimeSeriesPoint& b = points[i + 1];
  if (out) {
    if (time <= a.time)
      *out = a.value;
    else
      *out = (time - a.time) / (b.time - a.time) * (b.value - a.value) + a.value;
  }
  return true;
}

bool TimeSeries::getValue(double time, double* out) {
  if (points.empty()) return false;
  unsigned i = seek(time);
  if (i + 1 >= points.size()) return false;
  if (out) *out = points[i].value;
  return true;
}

namespace {

// One CSV line: the integer seconds before the first comma and the decimal value after it.
void parseLine(const std::string& line, size_t comma, long long& seconds, double& value) {
  seconds = 0;
  value = 0;
  std::istringstream timeText(line.substr(0, comma));
  if (!(timeText >> seconds)) seconds = 0;
  std::istringstream valueText(line.substr(comma + 1));
  if (!(valueText >> value)) value = 0;
}

// Longest line a data file may hold; a longer one is taken for a damaged file, never for data.
constexpr size_t kMaxLineLength = 4096;

enum class LineRead { kLine, kEnd, kTooLong, kError };

// Reads one whole line (its line feed dropped, if any) of at most kMaxLineLength characters.
LineRead readLine(FILE* file, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '\n') return LineRead::kLine;
    if (line.size() >= kMaxLineLength) return LineRead::kTooLong;
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file)) return LineRead::kError;
  return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

// True when the given piece and the rest of the file hold nothing but white space.
bool restIsBlank(const std::string& piece, FILE* file) {
  for (char c : piece)
    if (!std::strchr(" \t\r\n", c)) return false;
  int c;
  while ((c = std::fgetc(file)) != EOF)
    if (!std::strchr(" \t\r\n", c)) return false;
  return true;
}

}  // namespace

bool TimeSeries::loadCSV(std::string path, double minTime, double offset) {
  TRACE("TimeSeries::loadCSV");
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* file = openRegularFile(path, "r", fileLimits::kCsv, &why, nullptr, &error);
  if (!file) {
    gAppLog << "ERROR: failed to load file: " << path;
    gAppLog.commitLine();
    if (why != FileRefusal::Missing) {
      gAppLog << "ERROR: the file is " << describeRefusal(why, error);
      gAppLog.commitLine();
    }
    return false;
  }
  bool readError = false;
  bool cutShort = false;
  bool tooLong = false;
  std::string line;
  for (;;) {
    LineRead read = readLine(file, line);
    if (read == LineRead::kEnd) break;
    if (read == LineRead::kError || read == LineRead::kTooLong) {
      readError = read == LineRead::kError;
      tooLong = read == LineRead::kTooLong;
      break;
    }
    size_t comma = line.find(',');
    if (comma == std::string::npos) {
      // A line without a comma ends the data; anything but blank lines from here on was not read.
      cutShort = !restIsBlank(line, file);
      break;
    }
    while (!line.empty() && std::strchr(" \t\r\n", line.back())) line.pop_back();
    long long seconds = 0;
    double value = 0;
    parseLine(line, comma, seconds, value);
    double t = offset + static_cast<double>(seconds);
    if (!(minTime != 0 && t < minTime)) addValue(t, value);
  }
  std::fclose(file);
  if (readError || cutShort || tooLong) {
    // The points read before the stop stay in the series, but the file did not load.
    std::string why = readError ? " (read error"
                      : tooLong ? " (line longer than " + std::to_string(kMaxLineLength) + " characters"
                                : " (line without a comma";
    gAppLog << "ERROR: failed to load file: " << path << why << " after " << points.size() << " items)";
    gAppLog.commitLine();
    return false;
  }
  gAppLog << "INFO: Loaded " << points.size() << " items from " << path;
  gAppLog.commitLine();
  return true;
}

bool TimeSeries::loadCSVInFolder(const std::string& folder, const std::string& name, double minTime, double offset) {
  TRACE("TimeSeries::loadCSVInFolder");
  std::string path;
  if (!pathInsideFolder(folder, name, path)) {
    gAppLog << "ERROR: failed to load file: " << name << " (the name leaves its folder)";
    gAppLog.commitLine();
    return false;
  }
  return loadCSV(path, minTime, offset);
}
