// Packed node values: the one block of index and entry bytes, lookups, inserts, replaces and compaction.
#include "core/StorageValues.h"

#include "core/StoragePool.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Reads a 32-bit length stored low byte first, one byte at a time, so neither alignment nor the
// host's byte order matters; the bytes 05 01 00 00 give 261.
uint32_t readLength(const char* at) {
  const unsigned char* b = reinterpret_cast<const unsigned char*>(at);
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

// Writes the length in the same low-byte-first order that readLength expects, the order the file's
// records already use.
void writeLength(char* at, uint32_t length) {
  at[0] = static_cast<char>(length);
  at[1] = static_cast<char>(length >> 8);
  at[2] = static_cast<char>(length >> 16);
  at[3] = static_cast<char>(length >> 24);
}

// A record is key length, key, value length, value, so its size is 8 plus both texts; key "ab"
// with value "xyz" takes 8 + 2 + 3 = 13 bytes.
size_t entrySize(const char* at) {
  uint32_t keyLength = readLength(at);
  return 8 + keyLength + readLength(at + 4 + keyLength);
}

// Upper bound on the entry bytes, and a quarter of it on the index slots; reserve and append throw
// std::length_error beyond it.
constexpr size_t kMaxBytes = 0xFFFFFFF0u;

}  // namespace

// The size handed back is worked out from the same capacities moveTo allocated with, as
// storage_pool::release requires.
StorageValues::~StorageValues() { storage_pool::release(block, blockBytes()); }

StorageValues::StorageValues(const StorageValues& other) { *this = other; }

// The copy takes exact room for the other's live bytes and appends its records in index order, so
// it holds none of the other's replaced records.
StorageValues& StorageValues::operator=(const StorageValues& other) {
  if (this == &other) return *this;
  clear();
  reserve(other.entryCount, other.liveBytes);
  for (size_t i = 0; i < other.entryCount; i++) {
    std::string_view record = other.recordBytes(i);
    insertAt(i, appendRaw(record.data(), record.size()));
  }
  return *this;
}

StorageValues::StorageValues(StorageValues&& other) noexcept { *this = std::move(other); }

// The other is left with every count at zero, as clear leaves it, so its own destructor and later
// use see an empty block.
StorageValues& StorageValues::operator=(StorageValues&& other) noexcept {
  if (this == &other) return *this;
  storage_pool::release(block, blockBytes());
  block = std::exchange(other.block, nullptr);
  entryCount = std::exchange(other.entryCount, 0);
  indexCap = std::exchange(other.indexCap, 0);
  used = std::exchange(other.used, 0);
  byteCap = std::exchange(other.byteCap, 0);
  liveBytes = std::exchange(other.liveBytes, 0);
  return *this;
}

void StorageValues::clear() {
  storage_pool::release(block, blockBytes());
  block = nullptr;
  entryCount = indexCap = used = byteCap = liveBytes = 0;
}

void StorageValues::reserve(size_t n) { reserve(n, 0); }

// Only ever grows: n is a total slot count, extraBytes is room beyond used. With used 100, byteCap
// 120 and extraBytes 40, the bytes grow to 140.
void StorageValues::reserve(size_t n, size_t extraBytes) {
  size_t wantIndex = n > indexCap ? n : indexCap;
  size_t wantBytes = used + extraBytes > byteCap ? used + extraBytes : byteCap;
  if (wantIndex == indexCap && wantBytes == byteCap) return;
  if (wantBytes > kMaxBytes || wantIndex > kMaxBytes / 4) throw std::length_error("storage values too large");
  moveTo(wantIndex, wantBytes);
}

// The index holds offsets counted from the start of the entry bytes, so they stay valid when a
// longer index pushes those bytes back.
void StorageValues::moveTo(size_t newIndexCap, size_t newByteCap) {
  // The entry bytes sit behind the index; a longer index pushes them back.
  char* moved = static_cast<char*>(storage_pool::allocate(newIndexCap * 4 + newByteCap));
  if (entryCount > 0) std::memcpy(moved, block, static_cast<size_t>(entryCount) * 4);
  if (used > 0) std::memcpy(moved + newIndexCap * 4, bytes(), used);
  storage_pool::release(block, blockBytes());
  block = moved;
  indexCap = static_cast<uint32_t>(newIndexCap);
  byteCap = static_cast<uint32_t>(newByteCap);
}

// Moves only when more than 16 bytes are spare and they are over a quarter of the block. With
// indexCap 8, entryCount 5, byteCap 200 and used 100, 112 spare bytes times 4 is 448, above 232,
// so it moves to 5 slots and 100 bytes.
void StorageValues::shrinkToFit() {
  size_t spare = static_cast<size_t>(indexCap - entryCount) * 4 + (byteCap - used);
  if (spare <= 16 || spare * 4 <= static_cast<size_t>(indexCap) * 4 + byteCap) return;
  if (entryCount == 0) {
    clear();
    return;
  }
  moveTo(entryCount, used);
}

// Each part that runs short doubles, from at least 4 slots and 32 bytes, or takes exactly what is
// asked if doubling is not enough; a full index of 4 slots gets 8.
void StorageValues::grow(size_t extraEntries, size_t extraBytes) {
  size_t wantIndex = indexCap;
  if (entryCount + extraEntries > indexCap) {
    wantIndex = indexCap < 4 ? 4 : static_cast<size_t>(indexCap) * 2;
    if (wantIndex < entryCount + extraEntries) wantIndex = entryCount + extraEntries;
  }
  size_t wantBytes = byteCap;
  if (used + extraBytes > byteCap) {
    wantBytes = byteCap < 32 ? 32 : static_cast<size_t>(byteCap) * 2;
    if (wantBytes < used + extraBytes) wantBytes = used + extraBytes;
  }
  reserve(wantIndex, wantBytes - used);
}

// The views point into the block and hold only until the next change that grows, moves or compacts
// it.
StorageValues::Entry StorageValues::entryAt(size_t i) const {
  const char* at = bytes() + index()[i];
  uint32_t keyLength = readLength(at);
  const char* value = at + 4 + keyLength;
  return Entry{StorageText(std::string_view(at + 4, keyLength)),
               StorageText(std::string_view(value + 4, readLength(value)))};
}

std::string_view StorageValues::keyAt(size_t i) const {
  const char* at = bytes() + index()[i];
  return std::string_view(at + 4, readLength(at));
}

std::string_view StorageValues::recordBytes(size_t i) const {
  const char* at = bytes() + index()[i];
  return std::string_view(at, entrySize(at));
}

namespace {
// a < b byte-wise; most keys differ in their first byte, which spares the library call.
bool keyLess(std::string_view a, std::string_view b) {
  if (!a.empty() && !b.empty() && a[0] != b[0])
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  return a < b;
}
}  // namespace

// Returns the first slot whose key is not less than key, or entryCount when every key is smaller.
size_t StorageValues::lowerIndex(std::string_view key) const {
  // Records arrive in key order, so most lookups while building land at the back.
  if (entryCount == 0 || keyLess(keyAt(entryCount - 1), key)) return entryCount;
  size_t low = 0, high = entryCount;
  while (low < high) {
    size_t mid = (low + high) / 2;
    if (keyLess(keyAt(mid), key)) low = mid + 1;
    else high = mid;
  }
  return low;
}

StorageValues::const_iterator StorageValues::find(std::string_view key) const {
  size_t at = lowerIndex(key);
  if (at < entryCount && keyAt(at) == key) return const_iterator(this, at);
  return end();
}

bool StorageValues::lookup(std::string_view key, std::string_view& out) const {
  size_t at = lowerIndex(key);
  if (at >= entryCount || keyAt(at) != key) return false;
  out = entryAt(at).second;
  return true;
}

std::string_view StorageValues::get(std::string_view key) const {
  std::string_view text;
  return lookup(key, text) ? text : std::string_view();
}

// Copies the record unchecked and returns its offset; the caller puts that offset into the index,
// since this touches no slot.
uint32_t StorageValues::appendRaw(const void* record, size_t size) {
  if (used + size > byteCap || entryCount + 1 > indexCap) grow(1, size);
  uint32_t offset = used;
  std::memcpy(bytes() + used, record, size);
  used += static_cast<uint32_t>(size);
  liveBytes += static_cast<uint32_t>(size);
  return offset;
}

// Covers the index as well as the entry bytes, so any pointer into the block is caught.
bool StorageValues::holds(const char* at) const {
  return block && at >= block && at < block + static_cast<size_t>(indexCap) * 4 + byteCap;
}

// Like appendRaw, this only adds the record's bytes; placing its offset in the index is up to the
// caller.
uint32_t StorageValues::append(std::string_view key, std::string_view text) {
  if (holds(key.data()) || holds(text.data())) {
    // Taken from this very block, which may move while it grows.
    std::string keyCopy(key), textCopy(text);
    return append(keyCopy, textCopy);
  }
  size_t size = 8 + key.size() + text.size();
  if (size > kMaxBytes) throw std::length_error("storage value too large");
  if (used + size > byteCap || entryCount + 1 > indexCap) grow(1, size);
  char* at = bytes() + used;
  writeLength(at, static_cast<uint32_t>(key.size()));
  if (!key.empty()) std::memcpy(at + 4, key.data(), key.size());
  writeLength(at + 4 + key.size(), static_cast<uint32_t>(text.size()));
  if (!text.empty()) std::memcpy(at + 8 + key.size(), text.data(), text.size());
  uint32_t offset = used;
  used += static_cast<uint32_t>(size);
  liveBytes += static_cast<uint32_t>(size);
  return offset;
}

// The room for the new slot must already be there, which append, appendRaw and reserve see to.
void StorageValues::insertAt(size_t position, uint32_t offset) {
  uint32_t* slots = index();
  if (position < entryCount)
    std::memmove(slots + position + 1, slots + position, (entryCount - position) * sizeof(uint32_t));
  slots[position] = offset;
  entryCount++;
}

// A text of the old length is written over the old one in place, with memmove because it may come
// from this very block. Any other length appends a new record and leaves the old one as dead
// bytes.
void StorageValues::set(std::string_view key, std::string_view text) {
  size_t at = lowerIndex(key);
  if (at < entryCount && keyAt(at) == key) {
    char* entry = bytes() + index()[at];
    char* value = entry + 4 + key.size();
    uint32_t oldLength = readLength(value);
    if (oldLength == text.size()) {
      if (!text.empty()) std::memmove(value + 4, text.data(), text.size());
      return;
    }
    // The text may point into this block: the append copies it before anything moves or is dropped.
    uint32_t oldSize = static_cast<uint32_t>(8 + key.size() + oldLength);
    uint32_t offset = append(key, text);
    index()[at] = offset;
    liveBytes -= oldSize;
    // Compacts once the dead bytes pass 256 and outweigh the live ones; with used 1000 and
    // liveBytes 400, the 600 dead bytes trigger it.
    if (used - liveBytes > 256 && used - liveBytes > liveBytes) compact();
    return;
  }
  uint32_t offset = append(key, text);
  insertAt(at, offset);
}

// A key already held goes through set, so a record of another length does not just add a second
// entry.
void StorageValues::setRecord(const uint8_t* record, size_t keyLength, size_t valueLength) {
  std::string_view key(reinterpret_cast<const char*>(record) + 4, keyLength);
  size_t at = lowerIndex(key);
  if (at < entryCount && keyAt(at) == key) {
    std::string_view text(reinterpret_cast<const char*>(record) + 8 + keyLength, valueLength);
    set(key, text);
    return;
  }
  insertAt(at, appendRaw(record, 8 + keyLength + valueLength));
}

// previous is the slot of the key this read added last; a key not strictly after it fails. When
// that slot is the last, the new key goes to the back without a search.
bool StorageValues::addRecordAfter(const uint8_t* record, size_t keyLength, size_t valueLength, size_t& previous) {
  std::string_view key(reinterpret_cast<const char*>(record) + 4, keyLength);
  size_t at;
  if (previous == npos) {
    at = lowerIndex(key);
  } else {
    if (!keyLess(keyAt(previous), key)) return false;
    at = previous + 1 == entryCount ? entryCount : lowerIndex(key);
  }
  previous = at;
  if (at < entryCount && keyAt(at) == key) {
    // A key the node held before this read: the file's value replaces it.
    set(key, std::string_view(reinterpret_cast<const char*>(record) + 8 + keyLength, valueLength));
    return true;
  }
  insertAt(at, appendRaw(record, 8 + keyLength + valueLength));
  return true;
}

// Returns how many entries went, 0 or 1. Once the last entry goes, used is reset, so the block's
// room is reused without compacting.
size_t StorageValues::erase(std::string_view key) {
  size_t at = lowerIndex(key);
  if (at >= entryCount || keyAt(at) != key) return 0;
  liveBytes -= static_cast<uint32_t>(entrySize(bytes() + index()[at]));
  uint32_t* slots = index();
  std::memmove(slots + at, slots + at + 1, (entryCount - at - 1) * sizeof(uint32_t));
  entryCount--;
  if (entryCount == 0) {
    used = liveBytes = 0;
  } else if (used - liveBytes > 256 && used - liveBytes > liveBytes) {
    compact();
  }
  return 1;
}

// The move assignment at the end releases the old block, which still holds the dead bytes.
void StorageValues::compact() {
  StorageValues packed;
  packed.reserve(entryCount, liveBytes);
  for (size_t i = 0; i < entryCount; i++) {
    std::string_view record = recordBytes(i);
    packed.insertAt(i, packed.appendRaw(record.data(), record.size()));
  }
  *this = std::move(packed);
}

// Records are compared in index order, so capacity and dead bytes do not count.
bool operator==(const StorageValues& a, const StorageValues& b) {
  if (a.entryCount != b.entryCount) return false;
  for (size_t i = 0; i < a.entryCount; i++)
    if (a.recordBytes(i) != b.recordBytes(i)) return false;
  return true;
}
