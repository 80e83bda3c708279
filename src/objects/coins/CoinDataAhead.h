// The coins' data files read ahead on a worker once the first menu frame is shown, for the first game's coin market.
#pragma once

#include <string>
#include <vector>

#include "objects/catalogue/TimeSeries.h"

// Starts parsing these files of the data folder on a worker (nothing when a read-ahead is already
// waiting to be taken). The first coin that loads one of them takes its points instead of reading it.
void readCoinDataFilesAhead(const std::vector<std::string>& names);
// The same for every built-in coin's hash-rate and price files: the program calls it right after the first
// menu frame, so that the game screen's market, which reads them when a game starts, does not read them on
// the main thread.
void readBuiltInCoinDataAhead();
// The points of a file read ahead and the lines its load logs, waiting for the worker; false when the file
// was not asked for or was taken already. Main thread only.
bool takeCoinDataFileAhead(const std::string& name, std::vector<TimeSeriesPoint>& points,
                           std::vector<std::string>& logLines);
