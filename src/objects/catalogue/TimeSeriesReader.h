// A time series' CSV file read without the log or the call trace, for worker threads.
#pragma once

#include <string>
#include <vector>

#include "objects/catalogue/TimeSeries.h"

// Appends the file's points to the series as TimeSeries::loadCSV does, and the same result; the lines
// loadCSV would log go to logLines instead. Any thread may call it.
bool readTimeSeriesCSV(TimeSeries& series, const std::string& path, double minTime, double offset,
                       std::vector<std::string>& logLines);
