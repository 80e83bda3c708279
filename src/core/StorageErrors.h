// Where the save writer's error lines go: the game log, or (on a thread that may not log) a text handed back.
#pragma once

#include <string>

// While one lives, the writer's error lines on this thread are appended to lines (one per line, each
// ending in '\n') instead of going to the log; the owner logs them later on the main thread.
class StorageErrorCapture {
public:
  explicit StorageErrorCapture(std::string& lines);
  ~StorageErrorCapture();
  StorageErrorCapture(const StorageErrorCapture&) = delete;
  StorageErrorCapture& operator=(const StorageErrorCapture&) = delete;

private:
  std::string* previous;
};

// One error line of the writer: into this thread's capture when there is one, else into the log.
void reportStorageError(const std::string& line);
