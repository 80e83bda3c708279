// Interim settings tree until the storage branch lands: the few Storage calls the start-up and menus make.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>

// A tree of string values and named child nodes. Numbers and booleans are stored as text: setBool
// writes "1" or "0", and getBool reads the value back through getInt.
class Storage {
public:
  std::string getString(const std::string& key, const std::string& def = "") const;
  int getInt(const std::string& key, int def) const;
  bool getBool(const std::string& key, bool def) const { return getInt(key, def ? 1 : 0) != 0; }
  double getDouble(const std::string& key, double def) const;
  Storage* getObject(const std::string& key, bool create);
  void setString(const std::string& key, const std::string& value) { values[key] = value; }
  void setInt(const std::string& key, int value) { values[key] = std::to_string(value); }
  void setBool(const std::string& key, bool value) { values[key] = value ? "1" : "0"; }
  void clear();
  bool saveToFile(const std::string& path) const;
  bool loadFile(const std::string& path, bool reportMissing);
  bool readString(std::string& out);

  std::map<std::string, std::string> values;
  std::map<std::string, std::unique_ptr<Storage>> objects;
  // The first string of the file, which is written back ahead of the root node.
  std::string header;
  // Open only during loadFile; readString and readNode read from it.
  FILE* file = nullptr;
};
