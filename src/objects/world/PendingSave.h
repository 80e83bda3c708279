// An autosave file written on a worker thread: the save's bytes, the thread, and how the write ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

struct PendingSave {
  enum class Result { written, notOpened, notWritten };

  // Starts the worker: the bytes go to path + ".part", reach the disk and replace path by a rename.
  // writeFault is the save buffer's test seam as it was at the start (null in the game).
  PendingSave(std::string path, std::string bytes, uint32_t startTicks, bool (*writeFault)() = nullptr);
  // Waits for the worker (a save is never abandoned half way by the game itself).
  ~PendingSave();
  PendingSave(const PendingSave&) = delete;
  PendingSave& operator=(const PendingSave&) = delete;

  bool isDone() const { return done.load(std::memory_order_acquire); }
  // Waits for the worker; afterwards result holds how the write ended.
  void join();

  std::string path;
  std::string bytes;
  uint32_t startTicks = 0;  // when the write started, for the timing line
  bool (*writeFault)() = nullptr;
  Result result = Result::notWritten;

private:
  std::atomic<bool> done{false};
  std::thread worker;
};
