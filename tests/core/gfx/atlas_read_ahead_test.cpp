// Atlases read ahead of need: the same records and log lines as reading them in place, and no take-over of a failed read.
#include "core/gfx/GfxTestSupport.h"
#include "core/gfx/ImageManager.h"
#include "core/gfx/Prefetch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gives each process its own folder under the system temp directory, named by pid. It is wiped on
// construction so files left by an earlier run with the same pid cannot leak into a case, and
// removed again on destruction.
struct TempFolder {
  std::string dir;
  TempFolder() {
    dir = (std::filesystem::temp_directory_path() / ("gfx-atlas-ahead-" + std::to_string(getpid()))).string() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() { std::filesystem::remove_all(dir); }
};

// Compares every field of the record except the texture pointer.
bool same(const AtlasImage& a, const AtlasImage& b) {
  return a.kind == b.kind && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.offsetX == b.offsetX &&
         a.offsetY == b.offsetY && a.origW == b.origW && a.origH == b.origH;
}

// Every page and region of both, with equal records.
::testing::AssertionResult samePages(const AtlasPages& a, const AtlasPages& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << "page count " << a.size() << " vs " << b.size();
  for (const auto& [page, regions] : a) {
    auto other = b.find(page);
    if (other == b.end()) return ::testing::AssertionFailure() << "missing page " << page;
    if (regions.size() != other->second.size()) return ::testing::AssertionFailure() << "regions of " << page;
    for (const auto& [region, image] : regions) {
      auto o = other->second.find(region);
      if (o == other->second.end() || !same(image, o->second))
        return ::testing::AssertionFailure() << "region " << page << "/" << region;
    }
  }
  return ::testing::AssertionSuccess();
}

// Two atlases; the second one gives a region of the first one's page again, which must win.
void writeAtlases(const std::string& dir) {
  gfxtest::writeFile(dir + "list.txt", "first\n[a comment\n\nsecond\t\n");
  gfxtest::writeFile(dir + "first.atlas",
                     "p.png\nsize: 64, 64\nr1\n  xy: 1, 2\n  size: 3, 4\n  index: -1\nr2\n  xy: 5, 6\n  index: -1\n");
  gfxtest::writeFile(dir + "second.atlas",
                     "p.png\nr2\n  xy: 7, 8\n  orig: 9, 10\n  index: -1\nq.png\ns\n  offset: 1, 1\n  index: 0\n");
}

}  // namespace

TEST(AtlasReadAhead, ACompleteReadGivesTheRecordsAndLogLinesOfLoadingInPlace) {
  TempFolder temp;
  writeAtlases(temp.dir);
  ImageManager inPlace;
  // The mark is taken just before loading, so inPlaceLines holds only the lines of this load.
  gfxtest::LogMark inPlaceMark;
  inPlace.loadAtlasList(temp.dir + "list.txt", temp.dir);
  std::vector<std::string> inPlaceLines = inPlaceMark.lines();
  ASSERT_EQ(inPlace.get("p.png", "r2")->x, 7);

  AtlasListRead read = readAtlasListQuietly(temp.dir + "list.txt", temp.dir);
  ASSERT_TRUE(read.complete);
  EXPECT_EQ(read.names, (std::vector<std::string>{"first", "second"}));
  ImageManager adopted;
  gfxtest::LogMark adoptedMark;
  ASSERT_TRUE(adopted.adoptAtlasList(std::move(read)));
  EXPECT_EQ(adoptedMark.lines(), inPlaceLines);
  EXPECT_TRUE(samePages(adopted.pages, inPlace.pages));

  // Into a manager that already holds records: the read ones replace those of the same page and region.
  gfxtest::writeFile(temp.dir + "earlier.atlas", "p.png\nr1\n  xy: 40, 40\n  index: 0\nr9\n  xy: 9, 9\n  index: 0\n");
  // Both managers first load earlier.atlas; one then loads the list in place and the other adopts
  // a read of it. The two must end with equal pages: r1 replaced by first.atlas's record and r9
  // kept.
  ImageManager before, beforeAdopted;
  before.loadAtlasFile(temp.dir + "earlier.atlas");
  before.loadAtlasList(temp.dir + "list.txt", temp.dir);
  beforeAdopted.loadAtlasFile(temp.dir + "earlier.atlas");
  ASSERT_TRUE(beforeAdopted.adoptAtlasList(readAtlasListQuietly(temp.dir + "list.txt", temp.dir)));
  EXPECT_TRUE(samePages(beforeAdopted.pages, before.pages));
  // r9 exists only in earlier.atlas, so adopting merges into an existing page rather than
  // replacing the page whole.
  EXPECT_EQ(beforeAdopted.get("p.png", "r9")->x, 9);
}

TEST(AtlasReadAhead, AFailedReadIsNotTakenOver) {
  struct Case {
    const char* name;
    const char* list;
    const char* secondAtlas;  // nullptr: no such file
  };
  // Each case breaks a different step: no list file, a listed atlas that does not exist, and a
  // second atlas whose xy line has no comma.
  const Case cases[] = {
      {"missingList", nullptr, "p.png\nr\n  index: 0\n"},
      {"missingAtlas", "first\nsecond\n", nullptr},
      {"malformedAtlas", "first\nsecond\n", "p.png\nr\n  xy: 1 2\n  index: 0\n"},
  };
  for (const Case& c : cases) {
    TempFolder temp;
    writeAtlases(temp.dir);
    // Both files are removed after writeAtlases, so each case starts from first.atlas alone and
    // writes only what the case supplies.
    std::filesystem::remove(temp.dir + "list.txt");
    std::filesystem::remove(temp.dir + "second.atlas");
    if (c.list) gfxtest::writeFile(temp.dir + "list.txt", c.list);
    if (c.secondAtlas) gfxtest::writeFile(temp.dir + "second.atlas", c.secondAtlas);
    AtlasListRead read = readAtlasListQuietly(temp.dir + "list.txt", temp.dir);
    EXPECT_FALSE(read.complete) << c.name;
    ImageManager images;
    gfxtest::LogMark mark;
    EXPECT_FALSE(images.adoptAtlasList(std::move(read))) << c.name;
    EXPECT_TRUE(images.pages.empty()) << c.name;
    // A refused read logs nothing at adoption, so a manager that turns it down stays exactly as it
    // was.
    EXPECT_TRUE(mark.lines().empty()) << c.name;
  }
}

TEST(AtlasReadAhead, TheGamesAtlasesThroughThePrefetchMatchLoadingInPlace) {
  ImageManager inPlace;
  gfxtest::LogMark inPlaceMark;
  inPlace.initData();
  std::vector<std::string> inPlaceLines = inPlaceMark.lines();
  ASSERT_FALSE(inPlace.pages.empty());

  Prefetch prefetch;
  // Queues the game's main list before the manager exists. initData is then given the prefetch,
  // and its pages and log lines must match the in-place load.
  prefetch.atlasList(ImageManager::mainListPath(), ImageManager::mainFolder());
  ImageManager ahead;
  gfxtest::LogMark aheadMark;
  ahead.initData(&prefetch);
  EXPECT_EQ(aheadMark.lines(), inPlaceLines);
  EXPECT_TRUE(samePages(ahead.pages, inPlace.pages));
  AtlasListRead again;
  // A second take of the same path fails, so the prefetch hands out each read once.
  EXPECT_FALSE(prefetch.takeAtlasList(ImageManager::mainListPath(), again));  // taken once
}
