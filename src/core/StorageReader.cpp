// The save-tree reader: type-byte records, length-prefixed texts, and the limits that keep a bad file harmless.
#include "core/StorageReader.h"

#include "core/CircularLog.h"
#include "core/Storage.h"
#include "core/Trace.h"

#include <cstring>
#include <memory>

StorageReader::StorageReader(const void* data, size_t size, LoadProgress* progress_)
    : origin(static_cast<const uint8_t*>(data)), progress(progress_), inputEnd(data ? static_cast<int64_t>(size) : 0),
      inputDone(true) {
  cur = origin;
  end = data ? origin + size : origin;
}

StorageReader::StorageReader(FILE* file_, LoadProgress* progress_, size_t chunkSize_)
    : file(file_), progress(progress_), chunkSize(chunkSize_ < 16 ? 16 : chunkSize_) {
  TRACE("StorageReader::StorageReader");
  if (!file) {
    inputDone = true;
    inputEnd = 0;
    return;
  }
  off_t start = ftello(file);
  if (start >= 0 && fseeko(file, 0, SEEK_END) == 0) {
    off_t size = ftello(file);
    if (size >= start) inputEnd = size;
    if (fseeko(file, start, SEEK_SET) != 0) inputEnd = -1;
  }
  chunkStart = start >= 0 ? start : 0;
  chunk.reserve(chunkSize + Storage::kMaxStringLength + 8);
}

StorageReader::~StorageReader() {
  if (!file || chunk.empty()) return;
  // Give back what was buffered but not taken.
  fseeko(file, static_cast<off_t>(position()), SEEK_SET);
}

void StorageReader::applyLimits(const StorageLimits& limits) {
  int64_t size = inputEnd >= 0 ? inputEnd - position() : limits.maxFileBytes;
  memoryBudget = limits.memoryBudget(size < 0 ? 0 : size);
}

namespace {
// What the allocator takes beside each block, and a text's heap block beyond the string's own room.
constexpr int64_t kBlockOverhead = 16;
int64_t textCost(size_t length) { return length < 16 ? 0 : static_cast<int64_t>(length) + 1 + kBlockOverhead; }
constexpr int64_t kNodeCost = static_cast<int64_t>(sizeof(Storage) + sizeof(void*)) + kBlockOverhead;
}  // namespace

bool StorageReader::charge(int64_t bytes) {
  memoryCharged += bytes;
  if (memoryCharged <= memoryBudget) return true;
  gAppLog << "ERROR: Storage file needs more than " << memoryBudget / (1024 * 1024)
         << " MB of memory, more than a file of its size can hold; refused";
  gAppLog.commitLine();
  return false;
}

int64_t StorageReader::position() const {
  if (file) return chunkStart + (chunk.empty() ? 0 : cur - chunk.data());
  return cur - origin;
}

int64_t StorageReader::bytesLeft() const {
  if (inputEnd < 0) return -1;
  return inputEnd - position();
}

bool StorageReader::refill(size_t n) {
  size_t have = static_cast<size_t>(end - cur);
  if (inputDone) return false;
  // Keep the bytes not yet taken at the front and read the next block behind them.
  int64_t pos = position();
  if (have > 0) std::memmove(chunk.data(), cur, have);
  chunk.resize(have);
  chunkStart = pos;
  while (chunk.size() < n && !inputDone) {
    size_t want = n - chunk.size() > chunkSize ? n - chunk.size() : chunkSize;
    size_t old = chunk.size();
    chunk.resize(old + want);
    size_t got = std::fread(chunk.data() + old, 1, want, file);
    chunk.resize(old + got);
    if (got < want) inputDone = true;
  }
  cur = chunk.data();
  end = chunk.data() + chunk.size();
  return static_cast<size_t>(end - cur) >= n;
}

bool StorageReader::readByte(uint8_t& out) {
  if (cur == end && !ensure(1)) return false;
  out = *cur++;
  return true;
}

bool StorageReader::readUint32(uint32_t& out) {
  if (!ensure(4)) return false;
  out = static_cast<uint32_t>(cur[0]) | static_cast<uint32_t>(cur[1]) << 8 | static_cast<uint32_t>(cur[2]) << 16 |
        static_cast<uint32_t>(cur[3]) << 24;
  cur += 4;
  return true;
}

namespace {
uint32_t readLength(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

bool tooLong() {
  gAppLog.log("ERROR: FOUND STRING LONGER THAN 4095 bytes");
  return false;
}
}  // namespace

bool StorageReader::readView(std::string_view& out) {
  uint32_t length = 0;
  if (!readUint32(length)) return false;
  if (length > Storage::kMaxStringLength) return tooLong();
  if (length != 0 && !ensure(length)) return false;
  out = std::string_view(reinterpret_cast<const char*>(cur), length);
  cur += length;
  return true;
}

bool StorageReader::readString(std::string& out) {
  std::string_view text;
  if (!readView(text)) return false;
  out.assign(text);
  return true;
}

void StorageReader::reserveValues(Storage& node, int depth, size_t firstSize) {
  // A node's value records come first and side by side. When the buffer already holds all of them (up
  // to the next record of another kind), the block takes their exact room at once; otherwise the room
  // the last node completed at this depth needed (nodes read one after another at one depth, the items
  // of a list, tend to hold as many values). Either way the block seldom grows or shrinks afterwards.
  constexpr size_t kMostCounted = 4096;
  // The first record (its type byte already taken, so perhaps no longer in the buffer) starts at cur.
  size_t count = 1, bytes = firstSize;
  const uint8_t* at = cur + firstSize;
  bool complete = false;
  while (count < kMostCounted) {
    if (at == end) break;
    if (*at != 1) {
      complete = true;
      break;
    }
    if (end - at < 9) break;
    uint32_t keyLength = readLength(at + 1);
    if (keyLength > Storage::kMaxStringLength || static_cast<size_t>(end - at) < 9 + size_t{keyLength}) break;
    uint32_t valueLength = readLength(at + 5 + keyLength);
    size_t size = 8 + size_t{keyLength} + valueLength;
    if (valueLength > Storage::kMaxStringLength || static_cast<size_t>(end - at) < 1 + size) break;
    count++;
    bytes += size;
    at += 1 + size;
  }
  if (complete) {
    node.values.reserve(count, bytes);
    return;
  }
  const Hint& hint = hints[depth < kHintDepths ? depth : kHintDepths - 1];
  node.values.reserve(hint.count > count ? hint.count : count, hint.bytes > bytes ? hint.bytes : bytes);
}

namespace {
bool outOfOrder(const char* what, std::string_view key) {
  // The writer puts a node's keys in ascending order, each once: anything else was not written by it.
  gAppLog << "ERROR: Storage " << what << " key out of order or repeated: " << key.substr(0, 40);
  gAppLog.commitLine();
  return false;
}
}  // namespace

bool StorageReader::atEnd() { return cur == end && !refill(1); }

bool StorageReader::readNode(Storage& node, int depth) {
  TRACE("Storage::readNode");
  std::string key;
  // Where this read put the node's last value and named child: each next key must sort after it.
  size_t lastValue = StorageValues::npos;
  size_t lastChild = StorageMap<std::unique_ptr<Storage>>::npos;
  for (;;) {
    if (cur == end && !ensure(1)) {
      gAppLog.log("ERROR: Reached end of file without 99 marker!");
      return false;
    }
    uint8_t type = *cur++;
    if (progress) {
      int64_t pos = position();
      progress->done = pos;
      if (progress->callback && !progress->callback(static_cast<int32_t>(pos > INT32_MAX ? INT32_MAX : pos))) return false;
    }
    switch (type) {
      case 1: {
        // The record goes into the node as its bytes stand (key length, key, value length, value).
        if (!ensure(4)) return false;
        uint32_t keyLength = readLength(cur);
        if (keyLength > Storage::kMaxStringLength) return tooLong();
        if (!ensure(8 + size_t{keyLength})) return false;
        uint32_t valueLength = readLength(cur + 4 + keyLength);
        if (valueLength > Storage::kMaxStringLength) return tooLong();
        size_t size = 8 + size_t{keyLength} + valueLength;
        if (!ensure(size)) return false;
        if (!charge(static_cast<int64_t>(size + sizeof(uint32_t)))) return false;
        if (node.values.empty()) reserveValues(node, depth, size);
        if (!node.values.addRecordAfter(cur, keyLength, valueLength, lastValue))
          return outOfOrder("value", std::string_view(reinterpret_cast<const char*>(cur) + 4, keyLength));
        cur += size;
        break;
      }
      case 2: {
        if (!readString(key)) return false;
        // Checked before the child is read, so that a damaged file stops at once.
        if (lastChild != StorageMap<std::unique_ptr<Storage>>::npos && !(node.objects.begin()[lastChild].first < key))
          return outOfOrder("child", key);
        if (depth + 1 > Storage::kMaxDepth) {
          gAppLog << "ERROR: Storage nodes nested deeper than " << Storage::kMaxDepth << " levels";
          gAppLog.commitLine();
          return false;
        }
        if (!charge(kNodeCost + textCost(key.size()))) return false;
        auto child = std::make_unique<Storage>();
        if (!readNode(*child, depth + 1)) return false;
        // Nodes at one depth tend to have as many named children (an item's, a tile's): the first takes
        // the room the last such node needed, which spares the list's regrowth.
        if (node.objects.empty()) {
          size_t room = hints[depth < kHintDepths ? depth : kHintDepths - 1].objects;
          if (room > 1) node.objects.reserve(room < 16 ? room : 16);
        }
        node.objects.putAfter(std::move(key), std::move(child), lastChild);
        break;
      }
      case 3: {
        uint32_t count = 0;
        if (!readUint32(count)) return false;
        if (count == 0) break;
        if (depth + 1 > Storage::kMaxDepth) {
          gAppLog << "ERROR: Storage nodes nested deeper than " << Storage::kMaxDepth << " levels";
          gAppLog.commitLine();
          return false;
        }
        // Every node takes at least its end byte, so a count beyond the bytes left cannot be true.
        int64_t left = bytesLeft();
        if (left >= 0 && static_cast<int64_t>(count) > left) {
          gAppLog << "ERROR: Storage list of " << count << " nodes is longer than the " << left << " bytes left";
          gAppLog.commitLine();
          return false;
        }
        size_t room = left >= 0 ? count : (count < 4096 ? count : 4096);
        size_t want = node.items.size() + room;
        if (node.items.capacity() < want) {
          // A node may hold many list records: its list grows by half at least, never record by record.
          size_t grown = node.items.capacity() + node.items.capacity() / 2;
          if (!node.items.empty() && want < grown) want = grown;
          // The list's room is memory too: a count that the bytes left allow can still ask for far more
          // than its nodes would cost.
          if (!charge(static_cast<int64_t>((want - node.items.capacity()) * sizeof(void*)))) return false;
          node.items.reserve(want);
        }
        for (uint32_t i = 0; i < count; ++i) {
          if (!charge(kNodeCost)) return false;
          auto child = std::make_unique<Storage>();
          if (!readNode(*child, depth + 1)) return false;
          node.items.push_back(std::move(child));
        }
        break;
      }
      case 99: {
        Hint& hint = hints[depth < kHintDepths ? depth : kHintDepths - 1];
        hint.objects = node.objects.size();
        if (!node.values.empty()) {
          hint.count = node.values.size();
          hint.bytes = node.values.byteSize();
          node.values.shrinkToFit();
        }
        return true;
      }
      default:
        gAppLog << "ERROR: Unknown field type " << static_cast<char>(type);
        gAppLog.commitLine();
        return false;
    }
  }
}
