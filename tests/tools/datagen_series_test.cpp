// The generated coin series and name lists read through the game's own readers without an error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "platform/Files.h"
#include "objects/catalogue/CatalogueTestSupport.h"
#include "objects/catalogue/TimeSeries.h"

namespace fs = std::filesystem;

namespace {
// Lines committed to the log since the mark that report a problem.
int errorLinesSince(int mark) {
  // Walks backwards from the newest log entry until it reaches the mark or an invalid index, so
  // the line at the mark itself is never counted. When nothing was logged since the mark, the
  // newest index equals the mark and the result is 0. rfind("ERROR", 0) == 0 is a prefix test: it
  // counts only lines that begin with ERROR.
  int errors = 0;
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i) && i != mark; i = gAppLog.getPreviousIndex(i))
    if (gAppLog.lines[i].rfind("ERROR", 0) == 0) ++errors;
  return errors;
}
}  // namespace

TEST(GameDataReaders, EveryCoinSeriesLoadsCompleteAndInTimeOrder) {
  fs::path data = fs::path(VARNHOLLOW_BUILD_DIR) / "data";
  // The whole test is skipped rather than failed when the generated data folder is absent.
  if (!fs::exists(data / "DEMOprice.csv")) GTEST_SKIP() << "the data set was not generated";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().extension() != ".csv") continue;
    TimeSeries series;
    // The mark is taken just before each load, so an error logged while reading one file is
    // counted against that file only.
    int mark = gAppLog.getLastIndex();
    // The file is resolved through getDataDir rather than the absolute path, so the game's own
    // path lookup is exercised too.
    EXPECT_TRUE(series.loadCSV(getDataDir("data/" + entry.path().filename().string()), 0, 0)) << entry.path();
    EXPECT_EQ(errorLinesSince(mark), 0) << entry.path();
    ASSERT_GT(series.points.size(), 100u) << entry.path();
    // Strictly increasing: two points with the same time fail the check, as does any step back in
    // time.
    for (size_t i = 1; i < series.points.size(); ++i)
      ASSERT_LT(series.points[i - 1].time, series.points[i].time) << entry.path() << " point " << i;
    for (const TimeSeriesPoint& p : series.points) ASSERT_GT(p.value, 0) << entry.path();
    ++files;
  }
  // Six coins with a hash and a price series each, plus the DEMO price series, make the 13 files
  // expected here.
  EXPECT_GE(files, 13);
}

TEST(GameDataReaders, NameListsAndShopListReadAsTextFiles) {
  fs::path data = fs::path(VARNHOLLOW_BUILD_DIR) / "data";
  if (!fs::exists(data / "shop_items.txt")) GTEST_SKIP() << "the data set was not generated";
  char buffer[1000];
  int lists = 0;
  for (const auto& entry : fs::directory_iterator(data / "names")) {
    // The callback accepts every line; only the count that loadTextFile returns is checked, and it
    // must exceed 10 for each list.
    int lines = loadTextFile(entry.path().string(), buffer, sizeof buffer, true, [](const std::string&) { return true; },
                             fileLimits::kNameList);
    EXPECT_GT(lines, 10) << entry.path();
    ++lists;
  }
  EXPECT_GE(lists, 3);
  // Each shop key is checked inside the callback: a key with a blank or tab in it fails.
  int items = loadTextFile((data / "shop_items.txt").string(), buffer, 512, true, [](const std::string& line) {
    EXPECT_EQ(line.find_first_of(" \t"), std::string::npos) << line;
    return true;
  }, fileLimits::kModList);
  EXPECT_GT(items, 10);
}

TEST(GameDataReaders, EveryShopListEntryNamesACatalogueType) {
  fs::path list = fs::path(VARNHOLLOW_BUILD_DIR) / "data" / "shop_items.txt";
  if (!fs::exists(list)) GTEST_SKIP() << "the data set was not generated";
  ObjectRegistry& registry = catalogue_test::builtRegistry();
  char buffer[512];
  // Every id in the shop list must resolve in the fully built registry; a null lookup means the
  // list names a type the catalogue does not define.
  loadTextFile(list.string(), buffer, sizeof buffer, true, [&](const std::string& id) {
    EXPECT_NE(registry.get(id), nullptr) << id;
    return true;
  }, fileLimits::kModList);
}
