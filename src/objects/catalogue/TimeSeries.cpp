// Dated values: cursor search, linear interpolation and the line-by-line CSV reader.
#include "objects/catalogue/TimeSeries.h"
#include "objects/catalogue/TimeSeriesReader.h"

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

// One CSV line: the integer seconds before the first comma and the decimal value after it. The two
// streams are the caller's, reused from line to line (making a stream costs more than reading a number).
void parseLine(const std::string& line, size_t comma, long long& seconds, double& value,
               std::istringstream& timeText, std::istringstream& valueText) {
  seconds = 0;
  value = 0;
  timeText.clear();
  timeText.str(line.substr(0, comma));
  if (!(timeText >> seconds)) seconds = 0;
  valueText.clear();
  valueText.str(line.substr(comma + 1));
  if (!(valueText >> value)) value = 0;
}

// The file's characters one at a time, as fgetc gives them, read in blocks (fgetc locks the file for
// every character). A read error sets the file's error flag as fgetc would.
class BlockReader {
public:
  explicit BlockReader(FILE* file) : file(file) {}
  int next() {
    if (at == filled) {
      filled = std::fread(block, 1, sizeof block, file);
      at = 0;
      if (filled == 0) return EOF;
    }
    return static_cast<unsigned char>(block[at++]);
  }

private:
  FILE* file;
  char block[16384];
  size_t at = 0;
  size_t filled = 0;
};

// Longest line a data file may hold; a longer one is taken for a damaged file, never for data.
constexpr size_t kMaxLineLength = 4096;

enum class LineRead { kLine, kEnd, kTooLong, kError };

// Reads one whole line (its line feed dropped, if any) of at most kMaxLineLength characters.
LineRead readLine(FILE* file, BlockReader& reader, std::string& line) {
  line.clear();
  int c;
  while ((c = reader.next()) != EOF) {
    if (c == '\n') return LineRead::kLine;
    if (line.size() >= kMaxLineLength) return LineRead::kTooLong;
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file)) return LineRead::kError;
  return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

// True when the given piece and the rest of the file hold nothing but white space.
bool restIsBlank(const std::string& piece, BlockReader& reader) {
  for (char c : piece)
    if (!std::strchr(" \t\r\n", c)) return false;
  int c;
  while ((c = reader.next()) != EOF)
    if (!std::strchr(" \t\r\n", c)) return false;
  return true;
}

}  // namespace

bool TimeSeries::loadCSV(std::string path, double minTime, double offset) {
  TRACE("TimeSeries::loadCSV");
  std::vector<std::string> logLines;
  bool loaded = readTimeSeriesCSV(*this, path, minTime, offset, logLines);
  for (const std::string& line : logLines) gAppLog.log(line);
  return loaded;
}

bool readTimeSeriesCSV(TimeSeries& series, const std::string& path, double minTime, double offset,
                       std::vector<std::string>& logLines) {
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* file = openRegularFile(path, "r", fileLimits::kCsv, &why, nullptr, &error);
  if (!file) {
    logLines.push_back("ERROR: failed to load file: " + path);
    if (why != FileRefusal::Missing) logLines.push_back("ERROR: the file is " + describeRefusal(why, error));
    return false;
  }
  bool readError = false;
  bool cutShort = false;
  bool tooLong = false;
  std::string line;
  BlockReader reader(file);
  std::istringstream timeText;
  std::istringstream valueText;
  for (;;) {
    LineRead read = readLine(file, reader, line);
    if (read == LineRead::kEnd) break;
    if (read == LineRead::kError || read == LineRead::kTooLong) {
      readError = read == LineRead::kError;
      tooLong = read == LineRead::kTooLong;
      break;
    }
    size_t comma = line.find(',');
    if (comma == std::string::npos) {
      // A line without a comma ends the data; anything but blank lines from here on was not read.
      cutShort = !restIsBlank(line, reader);
      break;
    }
    while (!line.empty() && std::strchr(" \t\r\n", line.back())) line.pop_back();
    long long seconds = 0;
    double value = 0;
    parseLine(line, comma, seconds, value, timeText, valueText);
    double t = offset + static_cast<double>(seconds);
    if (!(minTime != 0 && t < minTime)) series.addValue(t, value);
  }
  std::fclose(file);
  if (readError || cutShort || tooLong) {
    // The points read before the stop stay in the series, but the file did not load.
    std::string why = readError ? " (read error"
                      : tooLong ? " (line longer than " + std::to_string(kMaxLineLength) + " characters"
                                : " (line without a comma";
    logLines.push_back("ERROR: failed to load file: " + path + why + " after " + std::to_string(series.points.size()) + " items)");
    return false;
  }
  logLines.push_back("INFO: Loaded " + std::to_string(series.points.size()) + " items from " + path);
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
