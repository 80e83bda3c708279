// Telling a free save slot from a labelled or a damaged one by the first bytes of its file.
#include "core/SaveSlotFile.h"

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>

namespace {
// The whole file that deleting a save writes: an empty header and an empty root node.
constexpr unsigned char kDeletedTree[] = {0, 0, 0, 0, 99};
}  // namespace

SaveSlotKind readSaveSlotFile(const std::string& path, std::string& header) {
  TRACE("readSaveSlotFile");
  header.clear();
  FileRefusal why = FileRefusal::None;
  int64_t size = -1;
  int error = 0;
  FILE* file = openRegularFile(path, "rb", fileLimits::kSave, &why, &size, &error);
  if (!file) return why == FileRefusal::Missing && error == ENOENT ? SaveSlotKind::Missing : SaveSlotKind::Damaged;
  SaveSlotKind kind = SaveSlotKind::Damaged;
  if (size == static_cast<int64_t>(sizeof kDeletedTree)) {
    unsigned char bytes[sizeof kDeletedTree + 1] = {};
    if (std::fread(bytes, 1, sizeof bytes, file) == sizeof kDeletedTree &&
        std::memcmp(bytes, kDeletedTree, sizeof kDeletedTree) == 0)
      kind = SaveSlotKind::Deleted;
  } else {
    Storage node;
    if (node.readString(file, header) && !header.empty()) kind = SaveSlotKind::Labelled;
  }
  std::fclose(file);
  if (kind != SaveSlotKind::Labelled) header.clear();
  return kind;
}

bool keepDamagedSaveAside(const std::string& path) {
  TRACE("keepDamagedSaveAside");
  std::string header;
  if (readSaveSlotFile(path, header) != SaveSlotKind::Damaged) return true;
  std::string keptPath = path + ".damaged";
  bool kept = renameFileUtf8(path, keptPath);
  gAppLog << (kept ? "ERROR: The damaged save file was kept as " : "ERROR: Could not keep the damaged save file as ")
          << keptPath;
  gAppLog.commitLine();
  return kept;
}
