// Atlas descriptions: the list file, the page and region lines and the indented attribute lines.
#include "core/gfx/ImageManager.h"

#include "core/CircularLog.h"
#include "core/Trace.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "core/gfx/Prefetch.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Reads one piece of at most 510 characters (ending at a line feed) into line; false at the end of the file.
bool readPiece(FILE* f, std::string& line) {
  // fgets stores at most 510 characters plus the terminator. A longer line therefore comes back as
  // several pieces, and callers treat each piece as a line of its own.
  char buffer[511];
  if (!std::fgets(buffer, sizeof(buffer), f)) return false;
  line = buffer;
  return true;
}

// For example, "abc \r\n" has its last kept character at 2 and becomes "abc". A string made only
// of trimmed characters gives npos and is emptied.
void trimRight(std::string& s, const char* chars) {
  size_t end = s.find_last_not_of(chars);
  s.erase(end == std::string::npos ? 0 : end + 1);
}

// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The atlas names of a list file, in order: one a line, blank lines and "[...]" lines skipped.
std::vector<std::string> readAtlasNames(FILE* f) {
  std::vector<std::string> names;
  std::string line;
  while (readPiece(f, line)) {
    trimRight(line, " \n\r\t");
    if (line.empty() || line[0] == '[') continue;
    names.push_back(line);
  }
  return names;
}
}  // namespace

std::string ImageManager::mainListPath() { return getDataDir("gfx/main/atlas_list.txt"); }

std::string ImageManager::mainFolder() { return getDataDir("gfx/main/"); }

void ImageManager::initData(Prefetch* prefetch) {
  TRACE("ImageManager::initData");
  std::string list = mainListPath();
  AtlasListRead read;
  // The prefetched read is used only when it is complete; otherwise the files are read again here,
  // with logging.
  if (prefetch && prefetch->takeAtlasList(list, read) && adoptAtlasList(std::move(read))) return;
  loadAtlasList(list, mainFolder());
}

AtlasListRead readAtlasListQuietly(const std::string& listPath, const std::string& folder) {
  TRACE("readAtlasListQuietly");
  AtlasListRead read;
  FILE* f = openRegularFile(listPath, "r", fileLimits::kAtlas);
  if (!f) return read;
  std::vector<std::string> names = readAtlasNames(f);
  std::fclose(f);
  for (const std::string& name : names) {
    FILE* atlas = openRegularFile(folder + name + ".atlas", "r", fileLimits::kAtlas);
    // The first atlas that fails ends the read: complete stays false and names stays empty, so
    // adoptAtlasList ignores the partial pages.
    if (!atlas) return read;
    std::string badLine;
    bool parsed = ImageManager::parseAtlasStream(atlas, read.pages, badLine);
    std::fclose(atlas);
    if (!parsed) return read;
  }
  read.names = std::move(names);
  read.complete = true;
  return read;
}

bool ImageManager::adoptAtlasList(AtlasListRead&& read) {
  TRACE("ImageManager::adoptAtlasList");
  if (!read.complete) return false;
  for (const std::string& name : read.names) {
    gAppLog << "Loading atlas file: " << name;
    gAppLog.commitLine();
  }
  // With nothing loaded yet, the whole map is moved in; otherwise it is merged record by record.
  if (pages.empty()) {
    pages = std::move(read.pages);
    return true;
  }
  // Records read later replace earlier ones of the same page and region, as reading the files here would.
  for (auto& [page, regions] : read.pages)
    for (auto& [region, image] : regions) pages[page][region] = image;
  return true;
}

void ImageManager::loadAtlasList(const std::string& path, const std::string& folder) {
  TRACE("ImageManager::loadAtlasList");
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* f = openRegularFile(path, "r", fileLimits::kAtlas, &why, nullptr, &error);
  if (!f) {
    gAppLog << "FATAL ERROR: cannot load atlas list. Path = " << path << " (" << describeRefusal(why, error) << ")";
    gAppLog.commitLine();
    return;
  }
  std::vector<std::string> names = readAtlasNames(f);
  std::fclose(f);
  for (const std::string& name : names) {
    gAppLog << "Loading atlas file: " << name;
    gAppLog.commitLine();
    // A failing atlas is logged by loadAtlasFile and the list goes on. The records parsed before a
    // bad line stay.
    loadAtlasFile(folder + name + ".atlas");
  }
}

bool ImageManager::loadAtlas(const std::string& name) {
  TRACE("ImageManager::loadAtlas");
  return loadAtlasFile(getDataDir("gfx/main/" + name + ".atlas"));
}

bool ImageManager::loadAtlasFile(const std::string& path) {
  TRACE("ImageManager::loadAtlasFile");
  FileRefusal why = FileRefusal::None;
  int error = 0;
  FILE* f = openRegularFile(path, "r", fileLimits::kAtlas, &why, nullptr, &error);
  if (!f) {
    gAppLog << "ERROR: Loading atlas " << path << ". Error: " << describeRefusal(why, error);
    gAppLog.commitLine();
    return false;
  }
  bool result = loadAtlasStream(f);
  std::fclose(f);
  return result;
}

bool ImageManager::loadAtlasStream(FILE* f) {
  TRACE("ImageManager::loadAtlasStream");
  std::string badLine;
  if (parseAtlasStream(f, pages, badLine)) return true;
  // The parser only reports failure for a key line without a comma, so this message covers every
  // error it returns.
  gAppLog.log("ERROR: no comma while parsing .atlas file. Line:");
  gAppLog.log(badLine);
  return false;
}

bool ImageManager::parseAtlasStream(FILE* f, AtlasPages& pages, std::string& badLine) {
  TRACE("ImageManager::parseAtlasStream");
  // page and region carry across lines. The eight numbers build up over the key lines until an "
  // index:" line stores them.
  std::string page, region;
  int x = 0, y = 0, w = 0, h = 0, offsetX = 0, offsetY = 0, origW = 0, origH = 0;
  struct Pair {
    const char* key;
    size_t start;
    int* a;
    int* b;
  };
  const Pair pairs[] = {
      {"  xy:", 5, &x, &y},
      {"  size:", 7, &w, &h},
      {"  offset:", 9, &offsetX, &offsetY},
      {"  orig:", 7, &origW, &origH},
  };
  std::string line;
  while (readPiece(f, line)) {
    // Only the right end is trimmed: the leading two spaces of the key lines are needed by the
    // prefix tests.
    trimRight(line, " \n\r");
    if (line.empty()) continue;
    // A line without a colon is a page name when it ends in ".png" with at least one character
    // before it (for example "ui.png"); any other such line, such as "button", is a region name.
    if (line.find(':') == std::string::npos) {
      if (line.size() >= 5 && line.compare(line.size() - 4, 4, ".png") == 0) {
        page = line;
      } else {
        region = line;
      }
      continue;
    }
    if (startsWith(line, "  index:")) {
      // The record is stored under the current page and region, replacing any earlier one. The
      // numbers are then zeroed so the next region starts clean; a region with no index line is
      // never stored.
      pages[page][region] = AtlasImage{2, x, y, w, h, offsetX, offsetY, origW, origH, nullptr};
      x = y = w = h = offsetX = offsetY = origW = origH = 0;
      continue;
    }
    for (const Pair& p : pairs) {
      if (!startsWith(line, p.key)) continue;
      // The comma is searched from position 6, and a line of 6 characters or fewer fails. For "
      // xy: 10, 20" the comma is at 8, so x gets toInt of " 10" (from position 5) and y gets toInt
      // of " 20".
      size_t comma = line.size() > 6 ? line.find(',', 6) : std::string::npos;
      if (comma == std::string::npos) {
        badLine = line;
        return false;
      }
      *p.a = toInt(comma > p.start ? line.substr(p.start, comma - p.start) : std::string());
      *p.b = toInt(line.substr(comma + 1));
      // Only the first matching key is applied to a line.
      break;
    }
  }
  // The end of the file counts as success, even partway through a region that has no index line
  // yet.
  return true;
}

AtlasImage* ImageManager::get(const std::string& page, const std::string& region) {
  TRACE("ImageManager::get");
  // A missing page or region is inserted by operator[] as a kind-0 record. The pointer stays valid
  // while that entry remains in the map.
  return &pages[page][region];
}
