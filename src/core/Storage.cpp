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
#include <iostream>

StorageList::StorageList() = default;
StorageList::~StorageList() = default;
StorageList::StorageList(StorageList&&) noexcept = default;
StorageList& StorageList::operator=(StorageList&&) noexcept = default;

Storage* StorageList::add() {
  nodes.push_back(std::make_unique<Storage>());
  return nodes.back().get();
}

Storage* StorageList::push_back(std::unique_ptr<Storage> node) {
  if (!node) return nullptr;
  nodes.push_back(std::move(node));
  return nodes.back().get();
}

void StorageList::erase(size_t index) {
  if (index < nodes.size()) nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
}

void StorageList::clear() { nodes.clear(); }

StorageLimits StorageLimits::settings() {
  StorageLimits limits;
  limits.maxFileBytes = fileLimits::kSettings;
  limits.maxMemoryBytes = 64 * fileLimits::kMiB;
  return limits;
}

StorageLimits StorageLimits::save() {
  StorageLimits limits;
  limits.maxFileBytes = fileLimits::kSave;
  limits.maxMemoryBytes = int64_t{4096} * fileLimits::kMiB;
  return limits;
}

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

std::string Storage::getString(const std::string& key, const std::string& def) const {
  auto it = values.find(key);
  return it == values.end() ? def : it->second;
}

int Storage::getInt(const std::string& key, int def) const {
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return def;
  int value = 0;
  return parseStoredInt(it->second, value) ? value : def;
}

bool Storage::getBool(const std::string& key, bool def) const { return getInt(key, def ? 1 : 0) != 0; }

double Storage::getDouble(const std::string& key, double def) const {
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return def;
  double value = 0;
  return parseDouble(it->second, value) ? value : def;
}

Storage* Storage::getObject(const std::string& key, bool create) {
  auto it = objects.find(key);
  if (it != objects.end()) return it->second.get();
  if (!create) return nullptr;
  return objects.emplace(key, std::make_unique<Storage>()).first->second.get();
}

const Storage* Storage::getObject(std::string_view key) const {
  auto it = objects.find(key);
  return it == objects.end() ? nullptr : it->second.get();
}

void Storage::setString(const std::string& key, const std::string& text) { values[key] = text; }

void Storage::setInt(const std::string& key, int value) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  values[key].assign(buffer, result.ptr);
}

void Storage::setBool(const std::string& key, bool value) { values[key].assign(1, value ? '1' : '0'); }

void Storage::setDouble(const std::string& key, double value) { values[key] = formatHexDouble(value); }

void Storage::setFloat(const std::string& key, float value) { setDouble(key, static_cast<double>(value)); }

void Storage::setObject(const std::string& key, std::unique_ptr<Storage> child) {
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
  static const char digits[] = "0123456789abcdef";
  uint64_t bits = std::bit_cast<uint64_t>(value);
  int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
  char text[40];
  char* p = text;
  if (bits >> 63) *p++ = '-';
  if (exponent == 0x7FF) {
    const char* word = mantissa == 0 ? "inf" : "nan";
    for (int i = 0; i < 3; ++i) *p++ = word[i];
    return std::string(text, p);
  }
  *p++ = '0';
  *p++ = 'x';
  *p++ = (exponent == 0) ? '0' : '1';
  int power = exponent == 0 ? (mantissa == 0 ? 0 : -1022) : exponent - 1023;
  if (mantissa != 0) {
    *p++ = '.';
    for (int shift = 48; mantissa != 0; shift -= 4) {
      *p++ = digits[(mantissa >> shift) & 0xF];
      mantissa &= (uint64_t{1} << shift) - 1;
    }
  }
  *p++ = 'p';
  *p++ = power < 0 ? '-' : '+';
  p = std::to_chars(p, text + sizeof text, power < 0 ? -power : power).ptr;
  return std::string(text, p);
}

bool parseDouble(const std::string& text, double& out) {
  const char* start = text.c_str();
  char* stop = nullptr;
  double value = strtodInCLocale(start, &stop);
  if (stop == start) return false;
  out = value;
  return true;
}

bool parseStoredInt(const std::string& text, int& out) {
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  if (p == end || *p < '0' || *p > '9') return false;
  long long value = 0;
  for (; p < end && *p >= '0' && *p <= '9'; ++p) {
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*p - '0');
  }
  if (negative) value = -value;
  out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
  return true;
}
