// Time series: cursor lookups, interpolation, and the CSV reader with its edge cases and folder checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/CircularLog.h"
#include "objects/catalogue/SafePath.h"
#include "objects/catalogue/TimeSeries.h"

namespace fs = std::filesystem;

namespace {

// Reads the newest line of the shared application log, so each check must follow the load it
// inspects with no other logging in between.
std::string lastLogLine() { return gAppLog.lines[gAppLog.getLastIndex()]; }

// Each test gets its own temporary folder, named by the process id and the test name, so parallel
// runs and separate tests never share files; TearDown deletes the folder and everything written
// into it.
class CsvFiles : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vh-csv-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string write(const std::string& name, const std::string& text) {
    std::string path = (folder / name).string();
    // Binary mode keeps "\r\n" exactly as written; the unnamed stream is destroyed at the end of
    // the statement, which flushes and closes the file before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  fs::path folder;
};

}  // namespace

// Between (10, 1) and (20, 3) the value at 15 is 1 + (15 - 10) / 10 * 2 = 2, and at 17.5 it is
// 2.5; before the first point the first value is given, and past the last point the lookup fails
// and leaves the output untouched at -1.
TEST(TimeSeries, InterpolatesBetweenPointsAndGivesNothingAtTheEnd) {
  TimeSeries series;
  series.addValue(10, 1.0);
  series.addValue(20, 3.0);
  struct Case {
    double time;
    bool found;
    double value;
  };
  const Case cases[] = {{5, true, 1.0}, {10, true, 1.0}, {15, true, 2.0}, {17.5, true, 2.5}, {25, false, -1}};
  for (const Case& c : cases) {
    // Each case works on a copy, so the cursor left by one lookup cannot steer the next.
    TimeSeries fresh = series;
    double value = -1;
    EXPECT_EQ(fresh.getInterpolatedValue(c.time, &value), c.found) << c.time;
    EXPECT_DOUBLE_EQ(value, c.value) << c.time;
  }
  TimeSeries fresh = series;
  double value = -1;
  EXPECT_TRUE(fresh.getInterpolatedValue(20, &value));  // fresh cursor: the segment before the last point
  EXPECT_DOUBLE_EQ(value, 3.0);
  EXPECT_TRUE(fresh.getInterpolatedValue(12, nullptr));  // no out value: still tells whether one exists
}

// With fewer than two points there is no segment, so every lookup fails and the caller's value
// stays 7.
TEST(TimeSeries, EmptyAndSinglePointSeriesGiveNoValue) {
  TimeSeries empty;
  double value = 7;
  EXPECT_FALSE(empty.getInterpolatedValue(0, &value));
  TimeSeries single;
  single.addValue(100, 4);
  for (double time : {0.0, 100.0, 1000.0}) EXPECT_FALSE(single.getInterpolatedValue(time, &value));
  EXPECT_EQ(value, 7);
}

// Points are (0, 0), (10, 100) … (90, 900): 95 lies past the end and leaves the cursor at 9, then
// 15 moves it back to segment 1 (value 150), and 72 moves it forward to segment 7 (value 720).
TEST(TimeSeries, CursorFollowsLookupsForwardAndBack) {
  TimeSeries series;
  for (int i = 0; i < 10; i++) series.addValue(i * 10.0, i * 100.0);
  double value = 0;
  EXPECT_FALSE(series.getInterpolatedValue(95, &value));
  EXPECT_EQ(series.cursor, 9u);
  EXPECT_TRUE(series.getInterpolatedValue(15, &value));
  EXPECT_DOUBLE_EQ(value, 150);
  EXPECT_EQ(series.cursor, 1u);
  EXPECT_TRUE(series.getInterpolatedValue(72, &value));
  EXPECT_DOUBLE_EQ(value, 720);
  EXPECT_EQ(series.cursor, 7u);
  series.cursor = 500;  // a stale cursor past the end is pulled back
  // Time 5 lies between (0, 0) and (10, 100), so it gives 50 even after the stale cursor.
  EXPECT_TRUE(series.getInterpolatedValue(5, &value));
  EXPECT_DOUBLE_EQ(value, 50);
}

// getValue does not interpolate: 15 gives the value at 10, a time before the first point gives the
// first value, and past the last point it fails without writing.
TEST(TimeSeries, StepLookupGivesThePointAtOrBeforeUntilTheLast) {
  TimeSeries series;
  series.addValue(10, 1);
  series.addValue(20, 3);
  double value = 0;
  EXPECT_TRUE(series.getValue(15, &value));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(series.getValue(5, &value));
  EXPECT_EQ(value, 1);
  value = -1;
  EXPECT_FALSE(series.getValue(25, &value));
  EXPECT_EQ(value, -1);
  TimeSeries empty;
  EXPECT_FALSE(empty.getValue(0, &value));
}

TEST_F(CsvFiles, ReadsPointsWithOffsetAndMinimumTime) {
  std::string path = write("a.csv", "700,250.5\n");
  struct Case {
    double minTime, offset;
    size_t count;
    double time;
  };
  // The minimum is compared after the offset is added and a point equal to it is kept: 700 + 100 =
  // 800 passes a minimum of 800, while 700 alone is dropped.
  const Case cases[] = {{0, 0, 1, 700}, {800, 0, 0, 0}, {0, 100, 1, 800}, {800, 100, 1, 800}};
  for (const Case& c : cases) {
    TimeSeries series;
    EXPECT_TRUE(series.loadCSV(path, c.minTime, c.offset));
    ASSERT_EQ(series.points.size(), c.count);
    if (c.count) {
      EXPECT_EQ(series.points[0].time, c.time);
      EXPECT_EQ(series.points[0].value, 250.5);
    }
  }
}

TEST_F(CsvFiles, ColumnsParseLikeStreams) {
  // The time keeps only its whole part (700.9 becomes 700), spaces and CR are skipped, unreadable
  // fields ("abc,xyz") still count as a point with 0, and extra columns or trailing units ("3kg")
  // are ignored.
  std::string path = write("b.csv", "700.9,1\r\n800, 7.5 \r\nabc,xyz\n900,2,extra\n  1000\t,3kg\n");
  TimeSeries series;
  ASSERT_TRUE(series.loadCSV(path, 0, 0));
  ASSERT_EQ(series.points.size(), 5u);
  const double times[] = {700, 800, 0, 900, 1000};
  const double values[] = {1, 7.5, 0, 2, 3};
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(series.points[i].time, times[i]) << i;
    EXPECT_EQ(series.points[i].value, values[i]) << i;
  }
}

// The logged count is the size of the whole series after the load, so loading b onto a's two
// points reports 3, not 1.
TEST_F(CsvFiles, CountInTheLogIsTheWholeSeries) {
  std::string a = write("a.csv", "1,1\n2,2\n");
  std::string b = write("b.csv", "3,3\n");
  TimeSeries series;
  ASSERT_TRUE(series.loadCSV(a, 0, 0));
  EXPECT_EQ(lastLogLine(), "INFO: Loaded 2 items from " + a);
  ASSERT_TRUE(series.loadCSV(b, 0, 0));
  EXPECT_EQ(lastLogLine(), "INFO: Loaded 3 items from " + b);
}

// A missing file returns false and logs an error, and the point added before the call stays.
TEST_F(CsvFiles, MissingFileFailsAndLeavesTheSeries) {
  TimeSeries series;
  series.addValue(1, 1);
  std::string path = (folder / "none.csv").string();
  EXPECT_FALSE(series.loadCSV(path, 0, 0));
  EXPECT_EQ(lastLogLine(), "ERROR: failed to load file: " + path);
  EXPECT_EQ(series.points.size(), 1u);
}

// Blank lines at the end, including CR-only and space-only lines, finish the data without an
// error; an empty file loads as a success with no points.
TEST_F(CsvFiles, TrailingBlankLinesEndTheDataCleanly) {
  TimeSeries series;
  EXPECT_TRUE(series.loadCSV(write("c.csv", "1,1\n2,2\n\n\r\n  \n"), 0, 0));
  EXPECT_EQ(series.points.size(), 2u);
  TimeSeries empty;
  EXPECT_TRUE(empty.loadCSV(write("e.csv", ""), 0, 0));
  EXPECT_TRUE(empty.points.empty());
}

// A line without a comma stops the reading; when data follows it the file was cut short, which is a failure.
TEST_F(CsvFiles, FileCutShortIsReportedAsAFailure) {
  struct Case {
    const char* text;
    // The number of points read before the line that stopped the reading.
    size_t kept;
  };
  const Case cases[] = {
      {"1,1\n2;2\n3,3\n", 1},   // a semicolon where the comma belongs
      {"1,1\n\n3,3\n", 1},      // a blank line in the middle
      {"time value\n1,1\n", 0}, // a first line without a comma
      {"1,1\n2,2\nend\n", 2},   // a trailing text line
  };
  for (const Case& c : cases) {
    TimeSeries series;
    std::string path = write("cut.csv", c.text);
    EXPECT_FALSE(series.loadCSV(path, 0, 0)) << c.text;
    EXPECT_EQ(series.points.size(), c.kept) << c.text;
    // rfind at position 0 only checks that the line begins with the error text, so a reason
    // appended after the path is allowed.
    EXPECT_EQ(lastLogLine().rfind("ERROR: failed to load file: " + path, 0), 0u) << lastLogLine();
  }
}

// Whole lines are read whatever their length up to the cap: a line that fills a small read buffer exactly
// (98 characters, or 97 before CR LF) must not be taken for two lines.
TEST_F(CsvFiles, LongLinesAreReadWhole) {
  struct Case {
    size_t length;  // characters before the line end
    const char* end;
  };
  // Lengths of 97 and 98, with LF and with CRLF, sit at the buffer edge; 99, 200 and 4096 run up
  // to the cap; the last case has no line end, so the long line ends the file.
  const Case cases[] = {{97, "\n"}, {98, "\n"}, {97, "\r\n"}, {98, "\r\n"}, {99, "\n"}, {200, "\n"}, {4096, "\n"}, {98, ""}};
  for (const Case& c : cases) {
    // "5," and a value padded with leading zeros to the length: 0...0250.5
    std::string value = std::string(c.length - 2 - 5, '0') + "250.5";
    // For length 98 the value is 91 zeros plus "250.5", which with "5," makes 98 characters; a
    // "6,6" line follows only when the long line has an end.
    std::string text = "4,4\n5," + value + c.end + (std::string(c.end).empty() ? "" : "6,6\n");
    TimeSeries series;
    std::string path = write("long.csv", text);
    EXPECT_TRUE(series.loadCSV(path, 0, 0)) << c.length << " " << lastLogLine();
    ASSERT_EQ(series.points.size(), std::string(c.end).empty() ? 2u : 3u) << c.length;
    EXPECT_EQ(series.points[1].time, 5);
    EXPECT_DOUBLE_EQ(series.points[1].value, 250.5) << c.length;
  }
}

TEST_F(CsvFiles, LineBeyondTheCapFailsAndKeepsWhatCameBefore) {
  // The 5000-character line is past the 4096 cap, so only "4,4" is kept and "6,6" is never read.
  std::string path = write("huge.csv", "4,4\n5," + std::string(5000, '1') + "\n6,6\n");
  TimeSeries series;
  EXPECT_FALSE(series.loadCSV(path, 0, 0));
  ASSERT_EQ(series.points.size(), 1u);
  EXPECT_EQ(lastLogLine(), "ERROR: failed to load file: " + path + " (line longer than 4096 characters after 1 items)");
}

TEST_F(CsvFiles, NamesFromModsStayInsideTheirFolder) {
  write("prices.csv", "1,2\n");
  fs::create_directories(folder / "sub");
  write("sub/hash.csv", "1,2\n");
  // The outside file sits in the parent of the test folder, so a link to it leads out of the
  // folder.
  std::string outside = (folder.parent_path() / ("vh-outside-" + std::to_string(::getpid()) + ".csv")).string();
  std::ofstream(outside) << "1,2\n";
  // Systems that cannot make links (Wine, Windows without the privilege) leave that case out.
  std::error_code linkError;
  // The error_code overload does not throw, so a system without links only sets linkError.
  fs::create_symlink(outside, folder / "link.csv", linkError);

  struct Case {
    const char* name;
    bool loads;
  };
  // Plain relative names load; parent steps (also with a backslash), absolute paths, a drive
  // letter, the empty name and a link leading outside are refused.
  const Case cases[] = {
      {"prices.csv", true},   {"sub/hash.csv", true},       {"./prices.csv", true},
      {"../x.csv", false},    {"sub/../../x.csv", false},   {"/etc/passwd", false},
      {"", false},            {"link.csv", false},          {"..\\x.csv", false},
      {"C:/x.csv", false},
  };
  for (const Case& c : cases) {
    if (linkError && std::string(c.name) == "link.csv") continue;
    TimeSeries series;
    EXPECT_EQ(series.loadCSVInFolder(folder.string(), c.name, 0, 0), c.loads) << c.name;
    // A refused name loads nothing, so the series stays empty.
    EXPECT_EQ(series.points.size(), c.loads ? 1u : 0u) << c.name;
  }
  fs::remove(outside);
}

// On refusal the output string is left as it was; on success it is the folder, a slash and the
// name, even when the folder does not exist.
TEST(SafePath, JoinsOnlyRelativeNamesWithoutParentSteps) {
  std::string out = "unchanged";
  EXPECT_FALSE(pathInsideFolder("/tmp/mods/demo", "../other/prices.csv", out));
  EXPECT_EQ(out, "unchanged");
  EXPECT_TRUE(pathInsideFolder("/nonexistent/mods/demo", "data/prices.csv", out));
  EXPECT_EQ(out, "/nonexistent/mods/demo/data/prices.csv");
}
