// The coins' data files read ahead on a worker once the first menu frame is shown, for the first game's coin market.
#include "objects/coins/CoinDataAhead.h"

#include <future>
#include <map>
#include <string>

#include "core/Paths.h"
#include "core/Trace.h"
#include "objects/coins/CoinMarket.h"
#include "objects/catalogue/SafePath.h"
#include "objects/catalogue/TimeSeriesReader.h"

namespace {

// One file parsed on the worker: its points and the lines its load logs once it is taken.
struct ParsedFile {
  std::vector<TimeSeriesPoint> points;
  std::vector<std::string> logLines;
};
using ParsedFiles = std::map<std::string, ParsedFile>;

// The worker's result until the first request; then the files not yet taken.
struct ReadAhead {
  std::future<ParsedFiles> worker;
  ParsedFiles parsed;
};
ReadAhead& readAhead() {
  static ReadAhead state;
  return state;
}

}  // namespace

void readCoinDataFilesAhead(const std::vector<std::string>& names) {
  TRACE("readCoinDataFilesAhead");
  if (readAhead().worker.valid()) return;
  // The folder is asked for here: its first answer is made on the main thread.
  const std::string folder = getDataDir("data");
  readAhead().worker = std::async(std::launch::async, [folder, names] {
    gTraceOffOnThisThread = true;
    ParsedFiles parsed;
    for (const std::string& name : names) {
      std::string path;
      // Only names inside the data folder; any other is left to the usual load and its message.
      if (parsed.count(name) || !pathInsideFolder(folder, name, path)) continue;
      TimeSeries series;
      ParsedFile& file = parsed[name];
      readTimeSeriesCSV(series, path, 0, 0, file.logLines);
      file.points = std::move(series.points);
    }
    return parsed;
  });
}

void readBuiltInCoinDataAhead() {
  TRACE("readBuiltInCoinDataAhead");
  std::vector<std::string> names;
  for (const BuiltInCoin& coin : kBuiltInCoins) {
    names.push_back(std::string(coin.ticker) + "hash.csv");
    names.push_back(std::string(coin.ticker) + "price.csv");
  }
  readCoinDataFilesAhead(names);
}

bool takeCoinDataFileAhead(const std::string& name, std::vector<TimeSeriesPoint>& points,
                           std::vector<std::string>& logLines) {
  TRACE("takeCoinDataFileAhead");
  ReadAhead& ahead = readAhead();
  if (ahead.worker.valid()) {
    ParsedFiles parsed = ahead.worker.get();
    for (auto& [file, read] : parsed) ahead.parsed[file] = std::move(read);
  }
  auto it = ahead.parsed.find(name);
  if (it == ahead.parsed.end()) return false;
  points = std::move(it->second.points);
  logLines = std::move(it->second.logLines);
  ahead.parsed.erase(it);
  return true;
}
