// Coins' data files read ahead on a worker: the same points and the same log lines as a load on the spot.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "objects/coins/Coin.h"
#include "objects/coins/CoinDataAhead.h"

namespace {

// The lines logged after the marker line.
std::vector<std::string> logLinesAfter(const std::string& marker) {
  std::vector<std::string> lines;
  for (int i = gAppLog.getLastIndex(); gAppLog.isValidIndex(i) && gAppLog.lines[i] != marker; i = gAppLog.getPreviousIndex(i))
    lines.insert(lines.begin(), gAppLog.lines[i]);
  return lines;
}

std::vector<std::pair<double, double>> pointsOf(const TimeSeries& series) {
  std::vector<std::pair<double, double>> out;
  for (const TimeSeriesPoint& p : series.getPoints()) out.push_back({p.time, p.value});
  return out;
}

// Files of names no other test asks for, so that nothing has parsed them before.
class CoinDataAhead : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* ticker : {"AHEADTEST", "SPOTTEST"}) {
      write(std::string(ticker) + "hash.csv", "1000,5\n2000,6\n");
      // The second line's value cannot be read (0), and a line without a comma ends the data early.
      write(std::string(ticker) + "price.csv", "1000,1.25\n2000,oops\n3000,2.5\nend\n4000,9\n");
    }
  }
  void TearDown() override {
    for (const std::string& path : written) std::remove(path.c_str());
  }
  void write(const std::string& name, const std::string& text) {
    const std::string path = getDataDir("data/") + name;
    std::ofstream(path, std::ios::binary) << text;
    written.push_back(path);
  }
  std::vector<std::string> written;
};

TEST_F(CoinDataAhead, ParsedOnAWorkerTheyMatchALoadOnTheSpot) {
  readCoinDataFilesAhead({"AHEADTESThash.csv", "AHEADTESTprice.csv", "../outside.csv"});
  gAppLog.log("-- ahead");
  Coin ahead;
  ahead.loadHistoricData("AHEADTEST", 0, 0);
  std::vector<std::string> aheadLines = logLinesAfter("-- ahead");
  gAppLog.log("-- spot");
  Coin spot;
  spot.loadHistoricData("SPOTTEST", 0, 0);
  std::vector<std::string> spotLines = logLinesAfter("-- spot");

  EXPECT_EQ(pointsOf(ahead.hashRates), (std::vector<std::pair<double, double>>{{1000, 5}, {2000, 6}}));
  EXPECT_EQ(pointsOf(ahead.prices), (std::vector<std::pair<double, double>>{{1000, 1.25}, {2000, 0}, {3000, 2.5}}));
  EXPECT_EQ(pointsOf(ahead.hashRates), pointsOf(spot.hashRates));
  EXPECT_EQ(pointsOf(ahead.prices), pointsOf(spot.prices));
  // Logged when the coin asks, as the load on the spot logs them: the success and the early end.
  ASSERT_EQ(aheadLines.size(), 2u);
  ASSERT_EQ(spotLines.size(), 2u);
  for (size_t i = 0; i < aheadLines.size(); i++) {
    std::string expected = spotLines[i];
    for (size_t at; (at = expected.find("SPOTTEST")) != std::string::npos;) expected.replace(at, 8, "AHEADTEST");
    EXPECT_EQ(aheadLines[i], expected);
  }
  EXPECT_NE(aheadLines[0].find("INFO: Loaded 2 items from "), std::string::npos) << aheadLines[0];
  EXPECT_NE(aheadLines[1].find("(line without a comma after 3 items)"), std::string::npos) << aheadLines[1];

  // A second coin of the same files takes the kept points and logs nothing more.
  gAppLog.log("-- again");
  Coin again;
  again.loadHistoricData("AHEADTEST", 0, 0);
  EXPECT_TRUE(logLinesAfter("-- again").empty());
  EXPECT_EQ(pointsOf(again.prices), pointsOf(ahead.prices));
}

}  // namespace
