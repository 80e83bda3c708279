// The program log: commits lines to the ring and to "full.log", flushing each one.
#include "core/CircularLog.h"

#include "platform/Files.h"
#include "platform/PlatformLog.h"

CircularLog gAppLog;

namespace {
// What the platform layer reports goes into this log from the moment the log exists.
[[maybe_unused]] const bool platformLinesComeHere = (gPlatformLogSink = [](const std::string& text) { gAppLog.log(text); }, true);
}  // namespace

CircularLog::~CircularLog() { closeFile(); }

void CircularLog::commitLine() {
  changed = true;
  lines[writeIndex] = line.str();
  if (file) {
    std::fputs(lines[writeIndex].c_str(), file);
    std::fputs("\n", file);
    std::fflush(file);
  }
  line.str(std::string());
  line.clear();
  writeIndex += 1;
  if (writeIndex >= kLines) {
    writeIndex = 0;
    wrapped = true;
  }
}

void CircularLog::log(const std::string& text) {
  line << text;
  commitLine();
}

void CircularLog::logLimited(const std::string& text, int limit) {
  int& count = counters[text];
  if (count >= limit) return;
  log(text);
  count += 1;
}

void CircularLog::openFile(const std::string& path) {
  closeFile();
  file = fopenUtf8(path, "w+");
}

void CircularLog::closeFile() {
  if (file) std::fclose(file);
  file = nullptr;
}

int CircularLog::getLastIndex() const {
  if (writeIndex == 0) return wrapped ? kLines - 1 : -1;
  return writeIndex - 1;
}

int CircularLog::getPreviousIndex(int index) const {
  int previous = index - 1;
  if (previous < 0 && wrapped) previous = kLines - 1;
  return previous;
}

bool CircularLog::isValidIndex(int index) const {
  if (index < 0 || index >= kLines) return false;
  if (wrapped) return index != writeIndex;
  return true;
}

void logMessage(const char* text) { gAppLog.log(text ? text : ""); }
