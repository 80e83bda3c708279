// The local Steam client's files: reading and writing the user, stats and Workshop items of its folder.
#include "platform/steam/SteamLocalStore.h"

#include "platform/Files.h"
#include "platform/PathText.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The folder and file names here are UTF-8 text; every one reaches the system through this.
fs::path u8(const std::string& path) { return pathFromUtf8(path); }

// Returns the file's non-blank lines with trailing spaces, tabs and carriage returns cut, so "name
// \r" reads as "name"; leading blanks stay, and a missing or refused file gives an empty list.
std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string bytes;
  // Only a regular file of sensible size; a pipe or device in its place reads as missing.
  if (!readRegularFile(path, fileLimits::kSmallText, bytes)) return lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Accepts only 1 to 20 plain decimal digits, so signs, blanks and hex are refused; a 20-digit
// value past the 64-bit range, such as 99999999999999999999, makes strtoull report ERANGE and is
// refused too.
bool parseId(const std::string& text, uint64_t& out) {
  if (text.empty() || text.size() > 20) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // errno is cleared first because strtoull only sets it on failure, and a stale value would
  // reject a good number.
  errno = 0;
  unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0) return false;
  out = v;
  return true;
}

// Escapes line breaks so that a multi-line description stays one key=value line.
std::string escapeValue(const std::string& v) {
  std::string out;
  for (char c : v) {
    // The backslash itself is doubled, so a literal backslash followed by n stays apart from an
    // escaped line break after the round trip.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

// Undoes escapeValue: a backslash takes the next character, turning n and r back into breaks and
// any other character, such as a second backslash, into itself; a lone backslash at the very end
// is kept.
std::string unescapeValue(const std::string& v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      char n = v[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += v[i];
    }
  }
  return out;
}

// Sums the sizes of the regular files under the folder, sub-folders included; an error at any step
// ends the walk and returns what was counted so far.
uint64_t folderSize(const std::string& folder) {
  uint64_t total = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(u8(folder), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) total += it->file_size(ec);
  }
  return total;
}

// Copies the folder's regular files and sub-folders. Symbolic links are never followed (what they lead to
// may lie outside the folder, or loop): they, and pipes or devices, are left out and named in skipped.
bool copyFolderWithoutLinks(const fs::path& from, const fs::path& to, std::vector<std::string>& skipped,
                            const fs::path& base) {
  std::error_code ec;
  // The destination is made before copying, so an empty source still yields an empty folder; each
  // recursion makes its own sub-folder this way.
  fs::create_directories(to, ec);
  if (ec) return false;
  for (auto it = fs::directory_iterator(from, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // symlink_status looks at the entry itself, so a link to a folder is not seen as a folder and
    // is skipped rather than descended into.
    fs::file_status status = it->symlink_status(ec);
    if (ec) return false;
    fs::path target = to / it->path().filename();
    if (fs::is_directory(status)) {
      if (!copyFolderWithoutLinks(it->path(), target, skipped, base)) return false;
    } else if (fs::is_regular_file(status)) {
      fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
      if (ec) return false;
    } else {
      // Names are relative to the top source folder because base stays the same through the
      // recursion, e.g. "maps/shortcut" for a link in its maps sub-folder.
      skipped.push_back(genericUtf8FromPath(it->path().lexically_relative(base)));
    }
  }
  // An iteration error ends the loop with ec set and reports failure.
  return !ec;
}

}  // namespace

bool SteamLocalStore::open(const std::string& folder) {
  // Closing first means a failed open leaves no folder open rather than the previous one.
  close();
  std::error_code ec;
  fs::create_directories(u8(folder), ec);
  if (!fs::is_directory(u8(folder), ec)) return false;
  root = folder;
  // The trailing slash lets file names be appended directly, e.g. "data/steam" becomes
  // "data/steam/" and then "data/steam/user.txt".
  if (root.back() != '/') root += '/';
  // The fixed default stands whenever user.txt is missing, its first line is not a number, or it
  // holds 0.
  user = 76561190000000001ULL;
  std::vector<std::string> lines = readLines(root + "user.txt");
  uint64_t id = 0;
  if (!lines.empty() && parseId(lines[0], id) && id != 0) user = id;
  return true;
}

// Forgets the folder, the loaded stats and every pending item update; nothing is written back.
void SteamLocalStore::close() {
  root.clear();
  user = 0;
  statsAreLoaded = false;
  known.clear();
  achievedStored.clear();
  achievedNow.clear();
  updates.clear();
}

bool SteamLocalStore::loggedOn() const {
  std::error_code ec;
  // The user counts as logged on while a folder is open and it holds no "logged-off" file; a
  // failed existence check reads as absent.
  return !root.empty() && !fs::exists(u8(root + "logged-off"), ec);
}

std::string SteamLocalStore::language() const {
  std::vector<std::string> lines = readLines(root + "language.txt");
  return lines.empty() ? std::string("english") : lines[0];
}

bool SteamLocalStore::loadStats() {
  std::error_code ec;
  // With the "stats-fail" marker the call fails before touching anything, so earlier sets and
  // statsLoaded stay as they were.
  if (fs::exists(u8(root + "stats-fail"), ec)) return false;
  known.clear();
  for (const std::string& name : readLines(root + "achievements.txt")) known.insert(name);
  achievedStored.clear();
  for (const std::string& name : readLines(root + "stats.txt")) achievedStored.insert(name);
  // The working set starts as a copy of the stored one, so setAchieved calls made before this load
  // are dropped.
  achievedNow = achievedStored;
  statsAreLoaded = true;
  return true;
}

bool SteamLocalStore::knowsAchievement(const std::string& name) const {
  // An empty name is never known; with no names listed any other name is.
  return !name.empty() && (known.empty() || known.count(name) != 0);
}

void SteamLocalStore::setAchieved(const std::string& name, bool on) {
  if (on) achievedNow.insert(name);
  else achievedNow.erase(name);
}

bool SteamLocalStore::saveStats(std::vector<std::string>& newlySet) {
  // The list goes to a temporary file that is then renamed over stats.txt, so a failed write
  // leaves the old stats file whole.
  std::string temp = root + "stats.txt.temp";
  {
    std::ofstream out(u8(temp), std::ios::trunc);
    for (const std::string& name : achievedNow) out << name << "\n";
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(u8(temp), u8(root + "stats.txt"), ec);
  if (ec) return false;
  // Only names gained since the last load or save are appended, in the set's sorted order, and
  // newlySet is not cleared first: stored {A} and now {A, B} add just B, while a name turned off
  // adds nothing.
  for (const std::string& name : achievedNow)
    if (!achievedStored.count(name)) newlySet.push_back(name);
  achievedStored = achievedNow;
  return true;
}

std::string SteamLocalStore::itemFolder(uint64_t item) const {
  // E.g. item 1000 under root "s/" gives "s/workshop/1000/".
  return root + "workshop/" + std::to_string(item) + "/";
}

std::map<std::string, std::string> SteamLocalStore::readItem(uint64_t item) const {
  std::map<std::string, std::string> values;
  for (const std::string& line : readLines(itemFolder(item) + "item.txt")) {
    // The key ends at the first '=', so values may hold more '=' signs; lines without one are
    // ignored and a repeated key keeps its last value.
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    values[line.substr(0, eq)] = unescapeValue(line.substr(eq + 1));
  }
  return values;
}

bool SteamLocalStore::writeItem(uint64_t item, const std::map<std::string, std::string>& values) const {
  // Writes keys in the map's sorted order and replaces the whole file; the item folder must
  // already exist.
  std::ofstream out(u8(itemFolder(item) + "item.txt"), std::ios::trunc);
  for (const auto& [k, v] : values) out << k << "=" << escapeValue(v) << "\n";
  return static_cast<bool>(out);
}

uint64_t SteamLocalStore::createItem() {
  std::error_code ec;
  fs::create_directories(u8(root + "workshop"), ec);
  // Ids start at 1000 unless next-id.txt holds a positive number; present folders are stepped
  // over, so with next-id 1000 and folders 1000 and 1001 the new item is 1002 and next-id becomes
  // 1003.
  uint64_t next = 1000;
  std::vector<std::string> lines = readLines(root + "workshop/next-id.txt");
  uint64_t stored = 0;
  if (!lines.empty() && parseId(lines[0], stored) && stored > 0) next = stored;
  while (fs::exists(u8(itemFolder(next)), ec)) ++next;
  // create_directories returns false both on error and when the folder was already there; either
  // way 0 is returned.
  if (!fs::create_directories(u8(itemFolder(next)), ec)) return 0;
  {
    std::ofstream out(u8(root + "workshop/next-id.txt"), std::ios::trunc);
    out << (next + 1) << "\n";
  }
  std::map<std::string, std::string> values;
  values["created"] = "1";
  writeItem(next, values);
  return next;
}

uint64_t SteamLocalStore::startUpdate(uint64_t item) {
  std::error_code ec;
  if (item == 0 || !fs::is_directory(u8(itemFolder(item)), ec)) return 0;
  // Handles start at 1 and only grow, so 0 can mean failure and a submitted handle is not issued
  // again.
  uint64_t handle = nextUpdateHandle++;
  // operator[] makes a default record, so every field but the item starts empty and unset.
  updates[handle].item = item;
  return handle;
}

SteamItemUpdate* SteamLocalStore::update(uint64_t handle) {
  auto it = updates.find(handle);
  // The pointer stays valid while the handle is pending, since map nodes do not move; submitUpdate
  // erases the record.
  return it == updates.end() ? nullptr : &it->second;
}

int SteamLocalStore::submitUpdate(uint64_t handle) {
  auto it = updates.find(handle);
  if (it == updates.end()) return 8;  // invalid parameter
  // The record is copied and erased before any check, so the handle is spent even when the submit
  // fails.
  SteamItemUpdate u = it->second;
  updates.erase(it);
  // What was skipped describes this upload only, also when it carries no content.
  lastSkipped.clear();
  std::error_code ec;
  std::string folder = itemFolder(u.item);
  // Every folder and file is checked before anything in the item is changed.
  if (!fs::is_directory(u8(folder), ec)) return 9;
  if (!u.contentFolder.empty() && !fs::is_directory(u8(u.contentFolder), ec)) return 9;
  // The preview must be a file of its own, not a link to one elsewhere.
  if (!u.previewFile.empty() && !fs::is_regular_file(fs::symlink_status(u8(u.previewFile), ec))) return 9;
  if (!u.contentFolder.empty()) {
    // The old content is removed first so files dropped from the source do not linger in the copy.
    fs::remove_all(u8(folder + "content"), ec);
    if (!copyFolderWithoutLinks(u8(u.contentFolder), u8(folder + "content"), lastSkipped, u8(u.contentFolder)))
      return 2;
  }
  if (!u.previewFile.empty()) {
    fs::copy_file(u8(u.previewFile), u8(folder + "preview"), fs::copy_options::overwrite_existing, ec);
    if (ec) return 2;
  }
  // Existing keys are kept and only the fields the update set are replaced; an empty change note
  // leaves the previous one.
  std::map<std::string, std::string> values = readItem(u.item);
  if (u.hasTitle) values["title"] = u.title;
  if (u.hasDescription) values["description"] = u.description;
  if (u.hasTags) {
    std::string joined;
    // Tags are joined with commas, e.g. {"map", "co-op"} gives "map,co-op"; a set but empty list
    // stores an empty value.
    for (size_t i = 0; i < u.tags.size(); ++i) joined += (i ? "," : "") + u.tags[i];
    values["tags"] = joined;
  }
  if (!u.changeNote.empty()) values["changeNote"] = u.changeNote;
  // A missing or non-numeric version reads as 0 through atoi, so the first submit stores "1" and
  // each later one adds 1.
  int version = std::atoi(values["version"].c_str());
  values["version"] = std::to_string(version + 1);
  return writeItem(u.item, values) ? 1 : 2;
}

std::vector<uint64_t> SteamLocalStore::subscribedItems() const {
  std::vector<uint64_t> items;
  std::error_code ec;
  for (auto it = fs::directory_iterator(u8(root + "workshop"), ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    uint64_t id = 0;
    // Only sub-folders whose names parse as ids count, so next-id.txt and other folders are passed
    // over.
    if (!it->is_directory(ec) || !parseId(utf8FromPath(it->path().filename()), id)) continue;
    if (itemState(id) & 1) items.push_back(id);
  }
  // Directory order is unspecified, so the ids are sorted ascending.
  std::sort(items.begin(), items.end());
  return items;
}

// Sets bit 1 unless the item folder holds an "unsubscribed" file and bit 4 when it holds a content
// folder; 0 for item 0 or a missing folder.
uint32_t SteamLocalStore::itemState(uint64_t item) const {
  std::error_code ec;
  std::string folder = itemFolder(item);
  if (item == 0 || !fs::is_directory(u8(folder), ec)) return 0;
  uint32_t state = 0;
  if (!fs::exists(u8(folder + "unsubscribed"), ec)) state |= 1;
  if (fs::is_directory(u8(folder + "content"), ec)) state |= 4;
  return state;
}

bool SteamLocalStore::installInfo(uint64_t item, std::string& folderOut, uint64_t& sizeOut, uint32_t& stampOut) const {
  if (!(itemState(item) & 4)) return false;
  std::string content = itemFolder(item) + "content";
  folderOut = content;
  sizeOut = folderSize(content);
  std::error_code ec;
  auto when = fs::last_write_time(u8(content), ec);
  // The stamp is the content folder's write time in whole seconds from the file clock's epoch,
  // which the standard leaves to the implementation, cut to 32 bits; 0 when the time cannot be
  // read.
  stampOut = ec ? 0
                : static_cast<uint32_t>(
                      std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count());
  return true;
}
