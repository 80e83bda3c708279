// Shared by the catalogue tests: one built registry, local dates as game time, and fake atlas lookups.
#pragma once

#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CircularLog.h"
#include "objects/catalogue/ObjectRegistry.h"

namespace catalogue_test {

// The catalogue built once with pictures that are named but empty.
inline ObjectRegistry& builtRegistry() {
  static ObjectRegistry registry = [] {
    ObjectRegistry r;
    r.init(namesOnlyPictures());
    return r;
  }();
  return registry;
}

// "YYYY-MM-DD HH:MM" as game time; the tests run with the time zone pinned to UTC.
inline double dateTime(const std::string& text) {
  std::tm t{};
  int year = 0, month = 0;
  std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &year, &month, &t.tm_mday, &t.tm_hour, &t.tm_min);
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  return static_cast<double>(timegm(&t));
}

// Every region exists with the given size, except the ones listed as missing.
inline PictureLookup sizedPictures(int w, int h, std::set<std::string> missing = {}) {
  return [=](const std::string& page, const std::string& region) {
    ImageRef image;
    image.page = page;
    image.region = region;
    if (!missing.count(region)) {
      image.w = w;
      image.h = h;
    }
    return image;
  };
}

inline std::string lastLogLine() { return gAppLog.lines[gAppLog.getLastIndex()]; }

inline const Object& type(const std::string& key) {
  auto found = builtRegistry().objects.find(key);
  if (found == builtRegistry().objects.end()) {
    static Object missing;
    ADD_FAILURE() << "no type " << key;
    return missing;
  }
  return found->second;
}

}  // namespace catalogue_test
