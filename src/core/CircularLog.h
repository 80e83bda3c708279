// The program log: one process-wide line stream written to "full.log" and kept as a ring of the last 100 lines.
#pragma once

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

class CircularLog {
public:
  static constexpr int kLines = 100;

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
};

extern CircularLog gAppLog;

void logMessage(const char* text);
