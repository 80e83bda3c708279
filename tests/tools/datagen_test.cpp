// The generated data folder: complete, deterministic, and in the formats the game's readers expect.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBuild = VARNHOLLOW_BUILD_DIR;
// The source name lists, located relative to the test data folder and handed to the generator as
// its second argument.
const std::string kNames = std::string(VARNHOLLOW_TEST_DATA_DIR) + "/../../tools/names";

// Reads a whole file as raw bytes; a file that cannot be opened yields an empty string, which
// several tests use as their "missing" signal.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Splits on '\n' only, so a '\r' stays at the end of its line; a final newline does not add an
// empty last entry.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

// Runs the generator into a folder without a shell; returns its exit status.
int runGenerator(const std::string& out) {
  std::string exe = kBuild + "/varnhollow_datagen";
  pid_t pid = fork();
  if (pid == 0) {
    // Leak reporting is switched off in the child only, so a sanitizer leak report cannot turn a
    // good run into a non-zero exit.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(exe.c_str(), exe.c_str(), out.c_str(), kNames.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl failed; _exit keeps the child from running the parent's test code or
    // flushing its buffers.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal has no exit status and is reported as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One region's numbers as read from the atlas: position, packed size, trim offset and untrimmed
// size.
struct Region {
  int x = 0, y = 0, w = 0, h = 0, offX = 0, offY = 0, origW = 0, origH = 0;
};

// Reads an atlas by the loader's rules: 510-character pieces, trailing blanks cut, name lines without
// ':', attribute lines by their exact two-blank prefix, a region stored on "  index:".
struct AtlasFile {
  std::map<std::string, std::map<std::string, Region>> pages;
  std::vector<std::string> errors;
};

// page and region carry over from earlier name lines; pending collects the xy, size, orig and
// offset values and is committed only when the region's index line arrives, then reset. Lines with
// ':' that match none of the five prefixes, such as the page header's size and format lines, are
// ignored.
void parseAtlas(const std::string& path, AtlasFile& atlas) {
  std::string page, region;
  Region pending;
  for (std::string line : lines(readFile(path))) {
    // Over-long lines and tabs are recorded as errors, but the line is still parsed.
    if (line.size() > 510) atlas.errors.push_back("line longer than 510: " + line.substr(0, 40));
    if (line.find('\t') != std::string::npos) atlas.errors.push_back("tab in line: " + line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    // A line without ':' is a name: one ending in ".png" starts a new page, any other names the
    // region whose attributes follow.
    if (line.find(':') == std::string::npos) {
      if (line.size() >= 5 && line.compare(line.size() - 4, 4, ".png") == 0)
        page = line;
      else
        region = line;
      continue;
    }
    // The comma search starts at position 6 for every prefix. Example: "  size: 12, 34" gives from
    // = 7, atoi(" 12") = 12 and atoi(" 34") = 34, since atoi skips leading blanks.
    auto two = [&](size_t from, int& a, int& b) {
      size_t comma = line.find(',', 6);
      if (comma == std::string::npos) {
        atlas.errors.push_back("no comma: " + line);
        return;
      }
      a = std::atoi(line.substr(from, comma - from).c_str());
      b = std::atoi(line.substr(comma + 1).c_str());
    };
    if (line.rfind("  xy:", 0) == 0) two(5, pending.x, pending.y);
    else if (line.rfind("  size:", 0) == 0) two(7, pending.w, pending.h);
    else if (line.rfind("  orig:", 0) == 0) two(7, pending.origW, pending.origH);
    else if (line.rfind("  offset:", 0) == 0) two(9, pending.offX, pending.offY);
    else if (line.rfind("  index:", 0) == 0) {
      // A region name repeated on the same page overwrites the earlier entry.
      atlas.pages[page][region] = pending;
      pending = Region{};
    }
  }
}

// Every atlas named in the list is parsed into the same AtlasFile, so pages from different atlas
// files meet in one map.
AtlasFile loadAllAtlases(const std::string& dir) {
  AtlasFile atlas;
  for (std::string name : lines(readFile(dir + "/gfx/main/atlas_list.txt"))) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
    // Blank lines and lines starting with '[' are not atlas names.
    if (name.empty() || name[0] == '[') continue;
    parseAtlas(dir + "/gfx/main/" + name + ".atlas", atlas);
  }
  return atlas;
}

// Width and height from a PNG header.
bool pngSize(const std::string& path, int& w, int& h) {
  std::string d = readFile(path);
  if (d.size() < 24 || d.compare(1, 3, "PNG") != 0) return false;
  auto be = [&](size_t i) {
    return static_cast<int>((static_cast<uint8_t>(d[i]) << 24) | (static_cast<uint8_t>(d[i + 1]) << 16) |
                            (static_cast<uint8_t>(d[i + 2]) << 8) | static_cast<uint8_t>(d[i + 3]));
  };
  w = be(16);
  h = be(20);
  return true;
}

// Days since 1970-01-01 for a proleptic Gregorian date. Years are shifted to start in March, so
// the leap day falls at the end; era counts 400-year blocks of 146097 days. Example 1970-01-01: y
// = 1969, era = 4, yoe = 369, doy = 306, giving 584388 + 134685 + 92 - 3 + 306 - 719468 = 0.
long long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
}

}  // namespace

TEST(GameData, GeneratorIsDeterministic) {
  // A fresh run must match the build's own data folder byte for byte.
  fs::path tmp = fs::temp_directory_path() / ("varnhollow-gamedata-" + std::to_string(getpid()));
  fs::remove_all(tmp);
  ASSERT_EQ(runGenerator(tmp.string()), 0);
  size_t compared = 0;
  // Walks the fresh output, so each generated file must have a twin in the build folder with
  // identical bytes.
  for (const auto& entry : fs::recursive_directory_iterator(tmp)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = fs::relative(entry.path(), tmp).string();
    ASSERT_TRUE(fs::exists(kBuild + "/" + rel)) << rel;
    EXPECT_TRUE(readFile(entry.path().string()) == readFile(kBuild + "/" + rel)) << rel << " differs between runs";
    ++compared;
  }
  // More than 100 files must be compared, so a generator that writes almost nothing cannot pass.
  EXPECT_GT(compared, 100u);
  fs::remove_all(tmp);
}

TEST(GameData, EveryAskedForNameExists) {
  AtlasFile atlas = loadAllAtlases(kBuild);
  // The message after << is evaluated only when the check fails, so front() is reached only with a
  // non-empty error list.
  EXPECT_TRUE(atlas.errors.empty()) << atlas.errors.front();
  int checked = 0;
  for (const std::string& line : lines(readFile(std::string(VARNHOLLOW_TEST_DATA_DIR) + "/tools/asset-list.txt"))) {
    // Blank and '#' lines are skipped and do not count towards the total checked at the end.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string kind, a, b;
    in >> kind >> a;
    ++checked;
    // file: present and non-empty; region: page and name exist; people: all 72 numbered frames of
    // a figure exist on people.png; size, max, min: the region's packed size is equal, at most or
    // at least the given one; imagesize: a PNG's header dimensions.
    if (kind == "file") {
      EXPECT_TRUE(fs::is_regular_file(kBuild + "/" + a) && fs::file_size(kBuild + "/" + a) > 0) << "missing file " << a;
    } else if (kind == "region") {
      in >> b;
      EXPECT_TRUE(atlas.pages[a].count(b)) << "missing region " << a << " " << b;
    } else if (kind == "people") {
      for (int f = 0; f < 72; ++f) {
        char name[160];
        // Frame names are the base name, a dash and a two-digit frame number, for example
        // "base-07".
        std::snprintf(name, sizeof name, "%s-%02d", a.c_str(), f);
        EXPECT_TRUE(atlas.pages["people.png"].count(name)) << "missing person frame " << name;
      }
    } else if (kind == "size" || kind == "max" || kind == "min") {
      int w = 0, h = 0;
      in >> b >> w >> h;
      ASSERT_TRUE(atlas.pages[a].count(b)) << b;
      const Region& r = atlas.pages[a][b];
      // Example: a line "max page.png icon 32 32" passes for a 30 x 32 region and fails for 33 x
      // 20.
      bool ok = kind == "size" ? (r.w == w && r.h == h) : kind == "max" ? (r.w <= w && r.h <= h) : (r.w >= w && r.h >= h);
      EXPECT_TRUE(ok) << kind << " " << b << " is " << r.w << "x" << r.h;
    } else if (kind == "imagesize") {
      int w = 0, h = 0, iw = 0, ih = 0;
      in >> w >> h;
      ASSERT_TRUE(pngSize(kBuild + "/" + a, iw, ih)) << a;
      EXPECT_TRUE(iw == w && ih == h) << a;
    } else {
      ADD_FAILURE() << "unknown line " << line;
    }
  }
  // More than 900 checked lines keeps a truncated or mostly commented-out list from passing.
  EXPECT_GT(checked, 900);
}

TEST(GameData, AtlasRegionsFitTheirPagesAndFollowTheOffsetRules) {
  AtlasFile atlas = loadAllAtlases(kBuild);
  // Exactly three pages across all atlases; a page written twice under one name would merge and
  // change the count.
  ASSERT_EQ(atlas.pages.size(), 3u);
  for (const auto& [page, regions] : atlas.pages) {
    int pw = 0, ph = 0;
    ASSERT_TRUE(pngSize(kBuild + "/gfx/main/" + page, pw, ph)) << page;
    EXPECT_LE(pw, 4096);
    EXPECT_LE(ph, 4096);
    for (const auto& [name, r] : regions) {
      // Each region lies wholly inside its page, with positive size.
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= pw && r.y + r.h <= ph) << page << " " << name;
      // A ':' in a region name would make the parser above read that name line as an attribute
      // line.
      EXPECT_EQ(name.find(':'), std::string::npos) << name;
      if (page == "people.png") {
        // Trimmed frames: the region lies inside its 64 x 96 frame, measured from the bottom-left.
        EXPECT_TRUE(r.origW == 64 && r.origH == 96) << name;
        // The trimmed rectangle, placed by its offset from the bottom-left, must stay inside the
        // 64 x 96 frame.
        EXPECT_TRUE(r.offX >= 0 && r.offY >= 0 && r.offX + r.w <= r.origW && r.offY + r.h <= r.origH) << name;
      } else {
        // Every other page is untrimmed: zero offset, and orig equal to the packed size.
        EXPECT_TRUE(r.offX == 0 && r.offY == 0 && r.origW == r.w && r.origH == r.h) << page << " " << name << " is trimmed";
      }
    }
  }
}

TEST(GameData, StandingFiguresStandOnTheAnchor) {
  // Every skin layer has feet at the anchor: its lowest pixel row within a few pixels of it.
  AtlasFile atlas = loadAllAtlases(kBuild);
  // Samples frames 0, 9, ..., 63 of both skins, eight per figure.
  for (const char* g : {"Male", "Female"})
    for (int f = 0; f < 72; f += 9) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_Skin_01-%02d", g, f);
      const Region& r = atlas.pages["people.png"][name];
      // The anchor sits 12 pixels above the frame's bottom edge, and offY is the trimmed region's
      // distance from that bottom. Example: offY = 10 and h = 75 give a bottom 2 pixels below the
      // anchor, within the allowed 4, and a top 73 pixels above it, at least the 70 required.
      int bottomAboveAnchor = r.offY - 12;  // the region's bottom edge, counted up from the anchor
      EXPECT_LE(std::abs(bottomAboveAnchor), 4) << name;
      EXPECT_GE(r.offY + r.h - 12, 70) << name << " figure too short";
    }
}

TEST(GameData, SoundsAre16BitPcmAt48kHz) {
  for (const auto& entry : fs::recursive_directory_iterator(kBuild + "/audio")) {
    if (entry.path().extension() != ".wav") continue;
    std::string d = readFile(entry.path().string());
    std::string name = entry.path().filename().string();
    // 44 bytes is the size of a header with the fmt chunk followed directly by the data chunk
    // header.
    ASSERT_GE(d.size(), 44u) << name;
    // Little-endian readers for the header fields.
    auto u16 = [&](size_t i) { return static_cast<uint8_t>(d[i]) | (static_cast<uint8_t>(d[i + 1]) << 8); };
    auto u32 = [&](size_t i) { return static_cast<uint32_t>(u16(i)) | (static_cast<uint32_t>(u16(i + 2)) << 16); };
    EXPECT_EQ(d.substr(0, 4), "RIFF") << name;
    EXPECT_EQ(d.substr(8, 8), "WAVEfmt ") << name;
    // Offsets 20, 22, 24 and 34 hold the format tag, channel count, sample rate and bits per
    // sample; format 1 is integer PCM.
    EXPECT_EQ(u16(20), 1) << name << " not PCM";
    EXPECT_EQ(u32(24), 48000u) << name;
    EXPECT_EQ(u16(34), 16) << name;
    int channels = u16(22);
    // Stereo unless the file name contains "_mono".
    EXPECT_EQ(channels, name.find("_mono") != std::string::npos ? 1 : 2) << name;
    // The data size at offset 40 plus the 44 header bytes must equal the file size, so the data
    // chunk follows fmt directly and nothing trails it.
    EXPECT_EQ(u32(40) + 44, d.size()) << name;
  }
}

TEST(GameData, CoinSeriesCoverTheGameSpan) {
  struct Coin {
    const char* ticker;
    int y, m, d;
  };
  const Coin coins[] = {{"BTC", 2010, 7, 18}, {"ETH", 2015, 7, 30}, {"XMR", 2014, 4, 20},
                        {"LTC", 2011, 10, 14}, {"DOGE", 2013, 12, 8}, {"XCH", 2021, 5, 12}};
  std::vector<std::pair<std::string, long long>> files;
  for (const Coin& c : coins)
    for (const char* kind : {"hash", "price"}) files.push_back({std::string(c.ticker) + kind, daysFromCivil(c.y, c.m, c.d) * 86400 + 36000});
  files.push_back({"DEMOprice", daysFromCivil(2021, 5, 12) * 86400 + 36000});
  // Every series must reach at least midnight at the start of the last day of 2030.
  const long long end = daysFromCivil(2030, 12, 31) * 86400;
  for (const auto& [file, start] : files) {
    std::string text = readFile(kBuild + "/data/" + file + ".csv");
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_EQ(text.find('\r'), std::string::npos) << file;
    long long prev = -1, first = -1;
    for (const std::string& l : lines(text)) {
      // Lines are capped at 98 characters; stoll and stod throw on a malformed number, which fails
      // the test with an exception.
      ASSERT_LE(l.size(), 98u) << file;
      size_t comma = l.find(',');
      ASSERT_NE(comma, std::string::npos) << file << ": " << l;
      EXPECT_EQ(l.find(',', comma + 1), std::string::npos) << file;
      long long t = std::stoll(l.substr(0, comma));
      double v = std::stod(l.substr(comma + 1));
      EXPECT_GT(t, prev) << file;
      EXPECT_GT(v, 0) << file;
      // The search starts at the comma, so only the value part is checked for an 'e'.
      EXPECT_EQ(l.find('e', comma), std::string::npos) << file << " uses exponent notation";
      if (first < 0) first = t;
      prev = t;
    }
    EXPECT_EQ(first, start) << file;
    EXPECT_GE(prev, end) << file;
  }
}

TEST(GameData, FontsHoldThePresetGlyphs) {
  // TTF_Init is called only when SDL_ttf is not already initialised, so an earlier test's setup is
  // reused.
  ASSERT_EQ(TTF_WasInit() ? 0 : TTF_Init(), 0);
  for (const char* file : {"main.ttf", "NotoSans-Regular.ttf"}) {
    TTF_Font* f = TTF_OpenFont((kBuild + "/" + file).c_str(), 16);
    ASSERT_NE(f, nullptr) << file;
    // Each listed code point must be present in both fonts, not merely drawable through a
    // fallback.
    for (Uint32 c : {0x00B0u, 0x25C4u, 0x00B2u, 0x2019u, static_cast<Uint32>('A'), static_cast<Uint32>('\\')})
      EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << file << " lacks U+" << std::hex << c;
    TTF_CloseFont(f);
  }
}

TEST(GameData, NameListsShopListAndModsAreWellFormed) {
  for (const auto& entry : fs::directory_iterator(kBuild + "/data/names")) {
    int names = 0;
    for (const std::string& l : lines(readFile(entry.path().string()))) {
      EXPECT_LE(l.size(), 255u);
      EXPECT_FALSE(l.empty()) << entry.path();
      // No carriage return, tab or trailing blank is allowed in a name.
      EXPECT_TRUE(l.find_first_of("\r\t") == std::string::npos && l.back() != ' ') << entry.path();
      ++names;
    }
    EXPECT_GE(names, 30) << entry.path();
  }
  // The shop list holds none of the keys the shop or the story adds by themselves.
  const std::set<std::string> forbidden = {"solar0", "solar1", "solar2", "quantumfab", "quantumCPU", "quantumGPU", "heap1",
                                           "heap2", "heap3", "caseBlackDesktop", "caseGreenDesktop", "caseBlueDesktop",
                                           "fpga-1", "fpga-2", "ssd-preinstall-linux", "ssd-preinstall-winos"};
  int keys = 0;
  for (const std::string& l : lines(readFile(kBuild + "/data/shop_items.txt"))) {
    if (l.empty() || l[0] == '#') continue;
    EXPECT_EQ(forbidden.count(l), 0u) << l;
    // No shop key may begin with "floortile".
    EXPECT_EQ(l.rfind("floortile", 0), std::string::npos) << l;
    ++keys;
  }
  EXPECT_GT(keys, 20);
  // Every file the copy list names exists; active.txt ships with comments only and is not in the list.
  for (const std::string& l : lines(readFile(kBuild + "/mods/files.txt"))) {
    if (l.empty() || l[0] == '#') continue;
    EXPECT_TRUE(fs::is_regular_file(kBuild + "/mods/" + l)) << l;
    EXPECT_NE(l, "active.txt");
  }
  // active.txt may hold only blank and comment lines.
  for (const std::string& l : lines(readFile(kBuild + "/mods/active.txt"))) EXPECT_TRUE(l.empty() || l[0] == '#') << l;
  std::map<std::string, std::string> coin;
  // Parses key=value lines; a line without '=' becomes both key and value, since npos + 1 wraps to
  // 0.
  for (const std::string& l : lines(readFile(kBuild + "/mods/demo/DMO.txt"))) coin[l.substr(0, l.find('='))] = l.substr(l.find('=') + 1);
  for (const char* key : {"start", "name", "algo", "hashes", "prices", "initialReward", "halvingPeriod"}) EXPECT_TRUE(coin.count(key)) << key;
  // The hashes and prices values are file names relative to the mod's own folder.
  EXPECT_TRUE(fs::is_regular_file(kBuild + "/mods/demo/" + coin["hashes"]));
  EXPECT_TRUE(fs::is_regular_file(kBuild + "/mods/demo/" + coin["prices"]));
}
