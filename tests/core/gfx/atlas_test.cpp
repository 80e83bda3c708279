// Atlas descriptions: the list file, page and region lines, attributes, skipped lines and logged failures.
#include "core/Paths.h"
#include "core/gfx/AssetManager.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/GfxTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// VARNHOLLOW_TEST_DATA_DIR is pasted as a string literal in front of "/gfx/".
const std::string kData = VARNHOLLOW_TEST_DATA_DIR "/gfx/";

// The folder is not emptied on creation; each test that uses it removes it at its end.
std::string tempDir() {
  std::string dir = (std::filesystem::temp_directory_path() / ("gfx-atlas-" + std::to_string(getpid()))).string() + "/";
  std::filesystem::create_directories(dir);
  return dir;
}

bool same(const AtlasImage& a, const AtlasImage& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.offsetX == b.offsetX &&
         a.offsetY == b.offsetY && a.origW == b.origW && a.origH == b.origH;
}
}  // namespace

TEST(Atlas, ListSkipsCommentsAndEmptyLinesAndTrimsTabs) {
  ImageManager images;
  gfxtest::LogMark mark;
  images.loadAtlasList(kData + "main/atlas_list.txt", kData + "main/");
  EXPECT_TRUE(mark.contains("Loading atlas file: test"));
  EXPECT_FALSE(mark.contains("Loading atlas file: [comment"));
  // An atlas in the list that cannot be opened logs an ERROR line with its full path, but the list
  // goes on, and the regions of test still load.
  EXPECT_TRUE(mark.contains("ERROR: Loading atlas " + kData + "main/missing.atlas. Error: "));
  struct Case {
    const char* region;
    AtlasImage expected;
  };
  // Fields follow same()'s order: kind, x, y, w, h, offsetX, offsetY, origW, origH, then texture.
  // Kind 2 marks a stored region and 0 an empty record.
  const Case cases[] = {
      {"red", {2, 0, 0, 16, 16, 0, 0, 16, 16, nullptr}},
      {"green", {2, 16, 0, 16, 16, 2, 1, 20, 18, nullptr}},  // a rotated region is stored as not rotated
      {"blue", {2, 32, 0, 16, 16, 0, 0, 16, 16, nullptr}},
      {"checker", {2, 0, 16, 32, 16, 0, 0, 32, 16, nullptr}},
      {"half", {2, 32, 16, 32, 16, 0, 0, 0, 0, nullptr}},
  };
  // Every region of the list's atlases lies on one page, testpage.png.
  ASSERT_EQ(images.pages.size(), 1u);
  for (const Case& c : cases) EXPECT_TRUE(same(*images.get("testpage.png", c.region), c.expected)) << c.region;
}

TEST(Atlas, MissingListIsFatalButNotACrash) {
  ImageManager images;
  gfxtest::LogMark mark;
  images.loadAtlasList("/nonexistent/atlas_list.txt", "/nonexistent/");
  EXPECT_TRUE(mark.contains("FATAL ERROR: cannot load atlas list. Path = /nonexistent/atlas_list.txt"));
  // get on a page that was never loaded still returns a record, with kind 0, so it can be
  // dereferenced.
  EXPECT_EQ(images.get("pack.png", "logo")->kind, 0);
}

TEST(Atlas, GrammarCases) {
  struct Case {
    const char* name;
    const char* content;
    bool result;
    const char* page;
    const char* region;
    AtlasImage expected;
  };
  // "carry": attributes set under first stay in force for second, which is stored at its index
  // line. "notStoredWithoutIndex": a region without an index line is never stored. ".png" alone
  // names a region, while "a.png" names a page. A missing comma, or a comma right after the colon,
  // fails the file. An unindented size line before any region is not applied. Region names are
  // case-sensitive.
  const Case cases[] = {
      {"example", "pack.png\nlogoWhite\n  rotate: false\n  xy: 2, 4\n  size: 100, 50\n  orig: 100, 50\n  offset: 0, 0\n  index: -1\n",
       true, "pack.png", "logoWhite", {2, 2, 4, 100, 50, 0, 0, 100, 50, nullptr}},
      {"carry", "p.png\nfirst\n  xy: 5, 6\n  size: 7, 8\nsecond\n  index: -1\n", true, "p.png", "second",
       {2, 5, 6, 7, 8, 0, 0, 0, 0, nullptr}},
      {"notStoredWithoutIndex", "p.png\nfirst\n  xy: 5, 6\n", true, "p.png", "first", {0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr}},
      {"dotPngAloneIsRegion", "p.png\n.png\n  xy: 1, 2\n  index: 0\n", true, "p.png", ".png", {2, 1, 2, 0, 0, 0, 0, 0, 0, nullptr}},
      {"fiveCharPage", "a.png\nr\n  xy: 3, 3\n  index: 0\n", true, "a.png", "r", {2, 3, 3, 0, 0, 0, 0, 0, 0, nullptr}},
      {"commaAtSeven", "p.png\nr\n  xy: 1,2\n  index: 0\n", true, "p.png", "r", {2, 1, 2, 0, 0, 0, 0, 0, 0, nullptr}},
      {"noComma", "p.png\nr\n  xy: 1 2\n  index: 0\n", false, "p.png", "r", {0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr}},
      {"commaRightAfterColon", "p.png\nr\n  xy:,1 2\n  index: 0\n", false, "p.png", "r", {0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr}},
      {"crlfAndTrailingBlanks", "p.png\r\nr  \r\n  xy: 9, 8  \r\n  index: 0\r\n", true, "p.png", "r",
       {2, 9, 8, 0, 0, 0, 0, 0, 0, nullptr}},
      {"unindentedHeaderIgnored", "p.png\nsize: 64, 64\nr\n  index: 0\n", true, "p.png", "r", {2, 0, 0, 0, 0, 0, 0, 0, 0, nullptr}},
      {"caseSensitive", "p.png\nRed\n  xy: 1, 1\n  index: 0\n", true, "p.png", "red", {0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr}},
  };
  const std::string dir = tempDir();
  for (const Case& c : cases) {
    ImageManager images;
    const std::string path = dir + c.name + ".atlas";
    gfxtest::writeFile(path, c.content);
    gfxtest::LogMark mark;
    EXPECT_EQ(images.loadAtlasFile(path), c.result) << c.name;
    // A fresh manager per case keeps records from carrying over between cases.
    EXPECT_TRUE(same(*images.get(c.page, c.region), c.expected)) << c.name;
    EXPECT_EQ(mark.contains("ERROR: no comma while parsing .atlas file. Line:"), !c.result) << c.name;
  }
  std::filesystem::remove_all(dir);
}

TEST(Atlas, NoCommaStopsTheRestButKeepsEarlierRegions) {
  const std::string dir = tempDir();
  // b's "size: 3" has no comma. Parsing stops there, so a, stored before it, stays, while b and c
  // are never stored.
  gfxtest::writeFile(dir + "stop.atlas", "p.png\na\n  xy: 1, 1\n  index: 0\nb\n  size: 3\n  index: 0\nc\n  index: 0\n");
  ImageManager images;
  gfxtest::LogMark mark;
  EXPECT_FALSE(images.loadAtlasFile(dir + "stop.atlas"));
  // The error line quotes the offending line as written, indentation included.
  EXPECT_TRUE(mark.contains("  size: 3"));
  EXPECT_EQ(images.get("p.png", "a")->kind, 2);
  EXPECT_EQ(images.get("p.png", "b")->kind, 0);
  EXPECT_EQ(images.get("p.png", "c")->kind, 0);
  std::filesystem::remove_all(dir);
}

TEST(Atlas, TwoAtlasesOfOnePageMergeAndLaterRecordsWin) {
  const std::string dir = tempDir();
  gfxtest::writeFile(dir + "one.atlas", "p.png\na\n  xy: 1, 1\n  index: 0\nb\n  xy: 2, 2\n  index: 0\n");
  gfxtest::writeFile(dir + "two.atlas", "p.png\nb\n  xy: 5, 5\n  index: 0\nc\n  xy: 3, 3\n  index: 0\n");
  ImageManager images;
  EXPECT_TRUE(images.loadAtlasFile(dir + "one.atlas"));
  EXPECT_TRUE(images.loadAtlasFile(dir + "two.atlas"));
  // Loading two files of the same page merges them: three regions, with two.atlas's b at x 5
  // replacing one.atlas's.
  EXPECT_EQ(images.pages["p.png"].size(), 3u);
  EXPECT_EQ(images.get("p.png", "b")->x, 5);
  std::filesystem::remove_all(dir);
}

TEST(Atlas, LookupOfMissingNameInsertsAnEmptyRecordWithThePageTexture) {
  gfxtest::Canvas canvas(8, 8);
  AssetManager assets(canvas.renderer, false);
  // The texture is registered as main/testpage.png, while the atlas names its page testpage.png.
  // The non-null texture below shows that getAtlasImage links the two.
  assets.loadAndRegisterTexture("main/testpage.png", kData + "main/testpage.png", false);
  assets.imageManager.loadAtlasFile(kData + "main/test.atlas");
  AtlasImage* missing = assets.getAtlasImage("testpage.png", "nothing");
  EXPECT_EQ(missing->kind, 0);
  EXPECT_EQ(missing->w, 0);
  EXPECT_NE(missing->texture, nullptr);
  // The empty record is inserted, not just returned: a later get gives back the same pointer.
  EXPECT_EQ(assets.imageManager.get("testpage.png", "nothing"), missing);
  AtlasImage* red = assets.getAtlasImage("testpage.png", "red");
  EXPECT_EQ(red->kind, 2);
  EXPECT_EQ(red->texture, missing->texture);
}

TEST(Atlas, TheGeneratedDataSetLoadsAndEveryPageDraws) {
  // Skipped when the generated data set is absent.
  if (!std::filesystem::exists(getDataDir("gfx/main/atlas_list.txt"))) GTEST_SKIP() << "no generated data set";
  gfxtest::Canvas canvas(64, 64);
  AssetManager assets(canvas.renderer, false);
  gfxtest::LogMark mark;
  assets.imageManager.initData();
  // Any logged line containing ERROR fails the test.
  for (const std::string& line : mark.lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
  ASSERT_FALSE(assets.imageManager.pages.empty());
  for (const auto& [page, regions] : assets.imageManager.pages) {
    ASSERT_FALSE(regions.empty()) << page;
    // Only the first region of each page, in map order, is drawn. That is enough to show that each
    // page has a texture SDL accepts.
    const std::string region = regions.begin()->first;
    AtlasImage* img = assets.getAtlasImage(page, region);
    EXPECT_EQ(img->kind, 2) << page << " " << region;
    EXPECT_NE(img->texture, nullptr) << page;
    SDL_Rect src{img->x, img->y, img->w, img->h};
    SDL_Rect dst{0, 0, 64, 64};
    // SDL_RenderCopy returns 0 on success.
    EXPECT_EQ(SDL_RenderCopy(canvas.renderer, img->texture, &src, &dst), 0);
  }
}
