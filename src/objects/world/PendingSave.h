// An autosave file made on a worker thread: the save's tree and bytes, the thread, and how the write ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

class Storage;

struct PendingSave {
  enum class Result { written, notOpened, notWritten };

  // Starts the worker: the tree (the save's own copy of the game, read by nobody else) becomes the file's
  // bytes and is freed; the bytes go to path + ".part", reach the disk and replace path by a rename.
  // writeFault is the save buffer's test seam as it was at the start (null in the game).
  PendingSave(std::string path, std::unique_ptr<Storage> tree, uint32_t startTicks, bool (*writeFault)() = nullptr);
  // Waits for the worker (a save is never abandoned half way by the game itself).
  ~PendingSave();
  PendingSave(const PendingSave&) = delete;
  PendingSave& operator=(const PendingSave&) = delete;

  bool isDone() const { return done.load(std::memory_order_acquire); }
  // Waits for the worker; afterwards result holds how the write ended.
  void join();

  std::string path;
  std::unique_ptr<Storage> tree;
  std::string bytes;
  // The writer's error lines for a tree that cannot be written (the worker may not log); logged by the
  // main thread when it takes the result.
  std::string treeErrors;
  uint32_t startTicks = 0;  // when the write started, for the timing line
  bool (*writeFault)() = nullptr;
  Result result = Result::notWritten;

private:
  std::atomic<bool> done{false};
  std::thread worker;
};
