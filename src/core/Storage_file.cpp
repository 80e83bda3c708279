// The save tree's files: the writer, the all-or-nothing save beside the target, and the loaders.
#include "core/Storage.h"

#include "core/CircularLog.h"
#include "core/StorageBuffer.h"
#include "core/StorageErrors.h"
#include "core/StorageReader.h"
#include "core/Trace.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>

bool Storage::writeByte(StorageBuffer& out, uint8_t byte) { return out.write(&byte, 1); }

bool Storage::writeInt(StorageBuffer& out, uint32_t value) {
  uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                      static_cast<uint8_t>(value >> 24)};
  return out.write(bytes, 4);
}

namespace {
thread_local std::string* tCapturedErrors = nullptr;
}  // namespace

StorageErrorCapture::StorageErrorCapture(std::string& lines) : previous(tCapturedErrors) { tCapturedErrors = &lines; }

StorageErrorCapture::~StorageErrorCapture() { tCapturedErrors = previous; }

void reportStorageError(const std::string& line) {
  if (!tCapturedErrors) {
    gAppLog.log(line);
    return;
  }
  tCapturedErrors->append(line);
  tCapturedErrors->push_back('\n');
}

namespace {
void logTooLong(std::string_view text) {
  // The reader would refuse it, so the file could never be loaded again.
  reportStorageError("ERROR: Cannot save a text of " + std::to_string(text.size()) +
                     " bytes (at most 4095): " + std::string(text.substr(0, 40)));
}

void logTooDeep() {
  reportStorageError("ERROR: Cannot save storage nodes nested deeper than " + std::to_string(Storage::kMaxDepth) +
                     " levels");
}

// A value record's key and value lengths, read from its bytes.
bool recordFits(std::string_view record) {
  auto length = [](const char* at) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
  };
  uint32_t keyLength = length(record.data());
  uint32_t valueLength = length(record.data() + 4 + keyLength);
  if (keyLength > Storage::kMaxStringLength) {
    logTooLong(record.substr(4, keyLength));
    return false;
  }
  if (valueLength > Storage::kMaxStringLength) {
    logTooLong(record.substr(8 + keyLength));
    return false;
  }
  return true;
}
}  // namespace

bool Storage::writeString(StorageBuffer& out, std::string_view text) {
  if (text.size() > kMaxStringLength) {
    logTooLong(text);
    return false;
  }
  return writeInt(out, static_cast<uint32_t>(text.size())) && out.write(text.data(), text.size());
}

size_t Storage::fileBytes(int depth) const {
  if (depth > kMaxDepth) return 0;
  size_t total = values.fileBytes() + 1;
  if (!items.empty()) {
    total += 5;
    for (const Storage* item : items) {
      size_t size = item ? item->fileBytes(depth + 1) : 0;
      if (size == 0) return 0;
      total += size;
    }
  }
  for (const auto& entry : objects) {
    if (!entry.second) continue;
    size_t size = entry.second->fileBytes(depth + 1);
    if (size == 0) return 0;
    total += 5 + entry.first.size() + size;
  }
  return total;
}

bool Storage::writeNode(StorageBuffer& out, int depth) const {
  TRACE("Storage::writeNode");
  if (depth > kMaxDepth) {
    logTooDeep();
    return false;
  }
  for (size_t i = 0; i < values.size(); i++) {
    std::string_view record = values.recordBytes(i);
    if (!recordFits(record) || !writeByte(out, 1) || !out.write(record.data(), record.size())) return false;
  }
  if (!items.empty()) {
    if (!writeByte(out, 3) || !writeInt(out, static_cast<uint32_t>(items.size()))) return false;
    for (const Storage* item : items) {
      if (!item || !item->writeNode(out, depth + 1)) return false;
    }
  }
  for (const auto& entry : objects) {
    if (!entry.second) continue;
    if (!writeByte(out, 2) || !writeString(out, entry.first) || !entry.second->writeNode(out, depth + 1)) return false;
  }
  return writeByte(out, 99);
}

bool Storage::writeAll(StorageBuffer& out) const {
  return writeString(out, header()) && writeNode(out, 0) && out.flush();
}

bool Storage::saveToMemory(std::string& out) {
  TRACE("Storage::saveToMemory");
  const std::string& header = this->header();
  if (header.size() <= kMaxStringLength) {
    // Sized once, then written in place: no buffer in between, no regrowth of the text.
    size_t size = fileBytes(0);
    if (size > 0) {
      size_t start = out.size();
      out.resize(start + 4 + header.size() + size);
      StorageBuffer direct(reinterpret_cast<unsigned char*>(out.data() + start), out.size() - start);
      if (writeAll(direct) && direct.fill == out.size() - start) return true;
      out.resize(start);
      return false;
    }
  }
  // A tree that cannot be sized cannot be written either; the writer says why. Its own buffer, not the
  // shared one: an autosave's worker thread writes its tree through here.
  StorageBuffer buffer;
  buffer.begin(&out);
  return writeAll(buffer);
}

bool Storage::saveToFile(const std::string& path, bool durable) {
  TRACE("Storage::saveToFile");
  // The new file is written under a second name and only a complete one replaces the old.
  std::string partPath = path + ".part";
  FILE* file = fopenUtf8(partPath, "w+b");
  if (!file) {
    gAppLog.log("ERROR: Saving failed. File: " + path);
    return false;
  }
  StorageBuffer& buffer = StorageBuffer::instance();
  buffer.begin(file);
  bool ok = writeAll(buffer);
  buffer.begin(static_cast<FILE*>(nullptr));
  ok = ok && std::fflush(file) == 0 && (!durable || syncFileToDisk(file));
  ok = std::fclose(file) == 0 && ok;
  ok = ok && renameFileUtf8(partPath, path);
  if (!ok) {
    removeFileUtf8(partPath);
    gAppLog.log("ERROR: Failed saving data to: " + path);
    return false;
  }
  gAppLog.log("Saved data to: " + path);
  return true;
}

namespace {
// A file ends with its root node's end record. Bytes behind it mean the tree ended early (a damaged count
// or length turned the rest of the file into records of the nodes above): such a tree is not the file.
bool readToTheEnd(StorageReader& reader) {
  if (reader.atEnd()) return true;
  gAppLog << "ERROR: Storage file goes on after its root node ends at byte " << reader.position();
  gAppLog.commitLine();
  return false;
}
}  // namespace

bool Storage::readString(FILE* from, std::string& out) {
  StorageReader reader(from, progress());
  return reader.readString(out);
}

bool Storage::readNode(FILE* from, const StorageLimits& limits) {
  StorageReader reader(from, progress());
  reader.applyLimits(limits);
  return reader.readNode(*this, 0);
}

bool Storage::loadFile(const std::string& path, bool reportMissing, const StorageLimits& limits) {
  TRACE("Storage::loadFile");
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* file = openRegularFile(path, "rb", limits.maxFileBytes, &why, nullptr, &error);
  if (!file) {
    if (why != FileRefusal::Missing) {
      // Something is there, but not a file this load may read: always worth a line.
      gAppLog << "ERROR: Loading storage " << path << ". Error: " << describeRefusal(why, error);
      gAppLog.commitLine();
    } else if (reportMissing) {
      gAppLog << "ERROR: Loading storage " << path << ". Error: " << std::strerror(error);
      gAppLog.commitLine();
    }
    return false;
  }
  bool ok;
  LoadProgress* progress = this->progress();
  {
    if (progress && fseeko(file, 0, SEEK_END) == 0) {
      int64_t size = ftello(file);
      if (size < 0) size = 0;
      progress->total = size + size / 2;
      fseeko(file, 0, SEEK_SET);
    }
    StorageReader reader(file, progress);
    reader.applyLimits(limits);
    std::string header;
    bool gotHeader = reader.readString(header);
    if (gotHeader) setHeader(header);
    ok = gotHeader && reader.readNode(*this, 0) && readToTheEnd(reader);
  }
  std::fclose(file);
  if (!ok) gAppLog.log("ERROR: Loading storage failed: " + path);
  return ok;
}

bool Storage::loadFromMemory(const void* data, size_t size, const std::string& name, const StorageLimits& limits) {
  TRACE("Storage::loadFromMemory");
  if (static_cast<int64_t>(size) > limits.maxFileBytes) {
    gAppLog << "ERROR: Loading storage " << name << ". Error: " << describeRefusal(FileRefusal::TooLarge);
    gAppLog.commitLine();
    return false;
  }
  LoadProgress* progress = this->progress();
  if (progress) progress->total = static_cast<int64_t>(size + size / 2);
  StorageReader reader(data, size, progress);
  reader.applyLimits(limits);
  std::string header;
  bool gotHeader = reader.readString(header);
  if (gotHeader) setHeader(header);
  bool ok = gotHeader && reader.readNode(*this, 0) && readToTheEnd(reader);
  if (!ok) gAppLog.log("ERROR: Loading storage failed: " + name);
  return ok;
}
