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
  linesCommitted += 1;
  lines[writeIndex] = line.str();
  writeToFile(lines[writeIndex]);
  line.str(std::string());
  line.clear();
  writeIndex += 1;
  if (writeIndex >= kLines) {
    writeIndex = 0;
    wrapped = true;
  }
}

void CircularLog::writeToFile(const std::string& text) {
  if (!file || fileFull) return;
  const int64_t bytes = static_cast<int64_t>(text.size()) + 1;
  if (fileBytes + bytes > fileLimit) {
    // One line past the limit tells a reader of the file why it stops here.
    fileFull = true;
    std::fprintf(file, "WARNING: full.log reached its size limit of %lld bytes; later lines are not written.\n",
                 static_cast<long long>(fileLimit));
    std::fflush(file);
    return;
  }
  std::fputs(text.c_str(), file);
  std::fputs("\n", file);
  std::fflush(file);
  fileBytes += bytes;
}

void CircularLog::makeRoomForCrashReport() {
  if (!fileFull && fileLimit - fileBytes >= kCrashReportRoom) return;
  fileFull = false;
  fileLimit = fileBytes + kCrashReportRoom;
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
  fileBytes = 0;
  fileFull = false;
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
