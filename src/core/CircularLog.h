// The program log: one process-wide line stream written to "full.log" and kept as a ring of the last 100 lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

class CircularLog {
public:
  static constexpr int kLines = 100;
  // The file takes this many bytes of lines; later lines stay in the ring only, after one line that says so.
  // A normal run writes some hundred kilobytes: the cap only stops a line repeated without end.
  static constexpr int64_t kFileLimit = 16 * 1024 * 1024;
  // Room kept past a full file for a crash report, so that the file still names what went wrong.
  static constexpr int64_t kCrashReportRoom = 1024 * 1024;

  CircularLog() = default;
  virtual ~CircularLog();
  CircularLog(const CircularLog&) = delete;
  CircularLog& operator=(const CircularLog&) = delete;

  template <typename T>
  CircularLog& operator<<(const T& value) {
    line << value;
    return *this;
  }

  // Takes the line built so far, keeps it in the ring and writes it to the file.
  void commitLine();
  void log(const std::string& text);
  // Logs the text only while it has been logged fewer than limit times in this process.
  void logLimited(const std::string& text, int limit);
  // Closes the open file and opens (truncating) a new one at the UTF-8 path.
  void openFile(const std::string& path);
  void closeFile();
  // A crash report follows: its lines reach the file even when the file is full.
  void makeRoomForCrashReport();

  int getLastIndex() const;
  int getPreviousIndex(int index) const;
  bool isValidIndex(int index) const;

  bool changed = false;
  std::map<std::string, int> counters;
  FILE* file = nullptr;
  std::ostringstream line;
  std::string lines[kLines];
  bool wrapped = false;
  int writeIndex = 0;
  // Lines committed in this process (the ring keeps only the last ones).
  int64_t linesCommitted = 0;
  // Bytes written to the open file, and the bytes it may take (tests lower it).
  int64_t fileBytes = 0;
  int64_t fileLimit = kFileLimit;
  bool fileFull = false;

private:
  void writeToFile(const std::string& text);
};

extern CircularLog gAppLog;

void logMessage(const char* text);
