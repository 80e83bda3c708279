// The places where two save trees differ, for tests that check a load gives back what was saved.
#pragma once

#include <string>
#include <vector>

#include "core/Storage.h"

namespace storage_diff {

// The paths where the two trees differ ("facilities/#1/people/#0/x: 12 | 13"), at most limit of them.
inline void collect(const Storage& a, const Storage& b, const std::string& at, std::vector<std::string>& out, size_t limit) {
  auto note = [&](const std::string& line) {
    if (out.size() < limit) out.push_back(line);
  };
  for (const auto& entry : a.values)
    if (!b.values.contains(entry.first) || b.getString(entry.first) != std::string(entry.second))
      note(at + std::string(entry.first) + ": " + std::string(entry.second) + " | " + b.getString(entry.first, "(none)"));
  for (const auto& entry : b.values)
    if (!a.values.contains(entry.first)) note(at + std::string(entry.first) + ": (none) | " + std::string(entry.second));
  for (const auto& [key, child] : a.objects) {
    const Storage* other = b.getObject(std::string_view(key));
    if (!other) note(at + key + "/: only in the first");
    else if (child) collect(*child, *other, at + key + "/", out, limit);
  }
  for (const auto& [key, child] : b.objects)
    if (!a.getObject(std::string_view(key))) note(at + key + "/: only in the second");
  if (a.items.size() != b.items.size()) note(at + "#: " + std::to_string(a.items.size()) + " | " + std::to_string(b.items.size()));
  for (size_t i = 0; i < a.items.size() && i < b.items.size(); i++)
    if (a.items[i] && b.items[i]) collect(*a.items[i], *b.items[i], at + "#" + std::to_string(i) + "/", out, limit);
}

// The differences as indented lines, empty when the trees agree.
inline std::string differences(const Storage& a, const Storage& b, size_t limit = 40) {
  std::vector<std::string> lines;
  collect(a, b, "", lines, limit);
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

}  // namespace storage_diff
