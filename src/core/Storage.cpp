// The save tree's nodes: ownership of children, typed getters and setters, and locale-free number texts.
#include "core/Storage.h"

#include "core/TextUtil.h"
#include "platform/Files.h"
#include "core/Trace.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>

// Defined out of line because the header declares them beside an incomplete Storage, and
// destroying a unique_ptr<Storage> needs the complete type.
StorageList::StorageList() = default;
StorageList::~StorageList() = default;
StorageList::StorageList(StorageList&&) noexcept = default;
StorageList& StorageList::operator=(StorageList&&) noexcept = default;

Storage* StorageList::add() {
  nodes.push_back(std::make_unique<Storage>());
  return nodes.back().get();
}

// A null node leaves the list unchanged and returns null, so callers can test the result.
Storage* StorageList::push_back(std::unique_ptr<Storage> node) {
  if (!node) return nullptr;
  nodes.push_back(std::move(node));
  return nodes.back().get();
}

// An index past the end is ignored. Later entries shift down one place, but only their unique_ptrs
// move, so pointers to the nodes themselves stay valid.
void StorageList::erase(size_t index) {
  if (index < nodes.size()) nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
}

void StorageList::clear() { nodes.clear(); }

// memoryPerInputByte keeps its default of 32 here.
StorageLimits StorageLimits::settings() {
  StorageLimits limits;
  limits.maxFileBytes = fileLimits::kSettings;
  limits.maxMemoryBytes = 64 * fileLimits::kMiB;
  return limits;
}

StorageLimits StorageLimits::save() {
  StorageLimits limits;
  limits.maxFileBytes = fileLimits::kSave;
  // A large company's tree costs two or three bytes per byte of its file; a file of empty nodes costs
  // some eighty. Both bounds keep such a file's load well under a gigabyte on a small machine.
  limits.maxMemoryBytes = 384 * fileLimits::kMiB;
  limits.memoryPerInputByte = 8;
  return limits;
}

// Floor of 1 MiB plus size times memoryPerInputByte, saturating at INT64_MAX instead of
// overflowing, then capped by maxMemoryBytes. Example: a 100 KiB settings file gives 102400 * 32 +
// 1048576 = 4325376 bytes, well under the 64 MiB cap. A 100 MiB save would give 800 MiB plus the
// floor, so the 384 MiB cap holds.
int64_t StorageLimits::memoryBudget(int64_t size) const {
  int64_t floor = fileLimits::kMiB;
  int64_t relative = size > (INT64_MAX - floor) / memoryPerInputByte ? INT64_MAX : size * memoryPerInputByte + floor;
  return relative < maxMemoryBytes ? relative : maxMemoryBytes;
}

// The list items go first (in list order), then the named children, as the tree is built.
Storage::~Storage() { items.clear(); }

void Storage::clear() {
  TRACE("Storage::clear");
  items.clear();
  objects.clear();
  values.clear();
}

// The static empty string lets nodes without a Head still return a reference that stays valid.
const std::string& Storage::header() const {
  static const std::string none;
  return head ? head->header : none;
}

Storage::Head& Storage::ensureHead() {
  if (!head) head = std::make_unique<Head>();
  return *head;
}

// Clearing the header of a plain node allocates nothing, so only nodes that ever held a header or
// progress carry a Head.
void Storage::setHeader(std::string_view text) {
  if (text.empty() && !head) return;
  ensureHead().header.assign(text);
}

void Storage::setProgress(LoadProgress* progress) {
  if (!progress && !head) return;
  ensureHead().progress = progress;
}

std::string Storage::getString(std::string_view key, const std::string& def) const {
  std::string_view text;
  return values.lookup(key, text) ? std::string(text) : def;
}

// Missing, empty or non-numeric text gives def. "12abc" gives 12 because parsing stops at the
// first non-digit, and out-of-range text clamps to the int limits.
int Storage::getInt(std::string_view key, int def) const {
  std::string_view text;
  if (!values.lookup(key, text) || text.empty()) return def;
  int value = 0;
  return parseStoredInt(text, value) ? value : def;
}

// Any non-zero number is true ("2" included), and text with no digits falls back to def.
bool Storage::getBool(std::string_view key, bool def) const { return getInt(key, def ? 1 : 0) != 0; }

double Storage::getDouble(std::string_view key, double def) const {
  std::string_view text;
  if (!values.lookup(key, text) || text.empty()) return def;
  double value = 0;
  return parseDouble(text, value) ? value : def;
}

Storage* Storage::getObject(std::string_view key, bool create) {
  auto it = objects.find(key);
  if (it != objects.end()) return it->second.get();
  if (!create) return nullptr;
  return objects.emplace(key, std::make_unique<Storage>()).first->second.get();
}

const Storage* Storage::getObject(std::string_view key) const {
  auto it = objects.find(key);
  return it == objects.end() ? nullptr : it->second.get();
}

void Storage::setString(std::string_view key, std::string_view text) { values.set(key, text); }

// The longest int text, "-2147483648", is 11 bytes, so 16 always suffice.
void Storage::setInt(std::string_view key, int value) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  values.set(key, std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

void Storage::setBool(std::string_view key, bool value) { values.set(key, value ? "1" : "0"); }

// Stored as hexadecimal text, so the exact bits read back through parseDouble in any locale.
void Storage::setDouble(std::string_view key, double value) {
  char buffer[40];
  values.set(key, std::string_view(buffer, formatHexDouble(value, buffer)));
}

void Storage::setFloat(std::string_view key, float value) { setDouble(key, static_cast<double>(value)); }

void Storage::setObject(std::string_view key, std::unique_ptr<Storage> child) {
  TRACE("Storage::setObject");
  auto it = objects.find(key);
  if (it == objects.end()) {
    objects.emplace(key, std::move(child));
    return;
  }
  std::cout << "WARNING: Overwriting storage object" << std::endl;
  it->second = std::move(child);
}

std::string formatHexDouble(double value) {
  char text[40];
  return std::string(text, formatHexDouble(value, text));
}

// Splits the IEEE bits into sign, 11-bit exponent and 52-bit mantissa. The longest output, a
// negative subnormal, is 24 bytes. Example: 3.0 has exponent 1024 and mantissa 0x8000000000000,
// giving "0x1.8p+1".
size_t formatHexDouble(double value, char* text) {
  static const char digits[] = "0123456789abcdef";
  uint64_t bits = std::bit_cast<uint64_t>(value);
  int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  char* p = text;
  // The sign bit is printed for every value with it set, so -0.0 becomes "-0x0p+0" and a negative
  // NaN "-nan".
  if (bits >> 63) *p++ = '-';
  if (exponent == 0x7FF) {
    const char* word = mantissa == 0 ? "inf" : "nan";
    for (int i = 0; i < 3; ++i) *p++ = word[i];
    return static_cast<size_t>(p - text);
  }
  *p++ = '0';
  *p++ = 'x';
  *p++ = (exponent == 0) ? '0' : '1';
  // Zero prints as p+0. Subnormals keep the leading 0 with the fixed power -1022, and normal
  // numbers remove the bias of 1023.
  int power = exponent == 0 ? (mantissa == 0 ? 0 : -1022) : exponent - 1023;
  if (mantissa != 0) {
    *p++ = '.';
    // Emits mantissa nibbles from the top (bits 48 to 51 first) until the remaining bits are zero,
    // so trailing zeros are dropped: 0x8000000000000 yields just "8".
    for (int shift = 48; mantissa != 0; shift -= 4) {
      *p++ = digits[(mantissa >> shift) & 0xF];
      mantissa &= (uint64_t{1} << shift) - 1;
    }
  }
  *p++ = 'p';
  *p++ = power < 0 ? '-' : '+';
  p = std::to_chars(p, text + 40, power < 0 ? -power : power).ptr;
  return static_cast<size_t>(p - text);
}

namespace {
// The same six characters the C locale's isspace accepts: space, tab, newline, vertical tab, form
// feed and carriage return.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

bool parseDouble(std::string_view text, double& out) {
  // The common forms (what the writer makes, and plain decimals) read without a copy; anything else
  // (infinities, NaNs, odd signs, out of range) goes the slow way through the C library.
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && isSpace(*p)) ++p;
  bool negative = false;
  // from_chars accepts neither a leading '+' nor the "0x" prefix, so the sign is taken here and
  // the prefix skipped below.
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p < end && ((*p >= '0' && *p <= '9') || *p == '.')) {
    double value = 0;
    std::from_chars_result result{};
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
      char c = p[2];
      // "0x" not followed by a hex digit or '.' is sent to strtod, which then reads just the "0",
      // as "%lf" would.
      bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '.';
      if (digit) result = std::from_chars(p + 2, end, value, std::chars_format::hex);
      else result.ec = std::errc::invalid_argument;
    }
    else
      result = std::from_chars(p, end, value, std::chars_format::general);
    // Trailing characters are ignored, so "1.5abc" reads as 1.5. Out-of-range text reports an
    // error here and takes the slow path.
    if (result.ec == std::errc() && result.ptr != p) {
      out = negative ? -value : value;
      return true;
    }
  }
  // strtod needs a terminated string. Texts under 64 bytes are copied to the stack, longer ones to
  // a std::string, and the untrimmed original is passed.
  char small[64];
  std::string large;
  const char* start = small;
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = 0;
  } else {
    large.assign(text);
    start = large.c_str();
  }
  char* stop = nullptr;
  double value = strtodInCLocale(start, &stop);
  if (stop == start) return false;
  out = value;
  return true;
}

bool parseStoredInt(std::string_view text, int& out) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // The sign must be followed directly by a digit, so "", "+" and "- 5" all return false.
  if (p == end || *p < '0' || *p > '9') return false;
  long long value = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    // Growth stops once value passes INT_MAX + 1, so any number of digits fits in a long long. The
    // +1 keeps "-2147483648" exact as INT_MIN, while "99999999999" clamps to INT_MAX.
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
  return true;
}
