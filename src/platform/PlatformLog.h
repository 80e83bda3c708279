// Lines the platform layer reports (a program it could not start, a refused target), handed up to the program log.
#pragma once

#include <string>

// Receives each reported line. The program log above installs itself here when it is made; while
// nothing is installed the lines go to stderr. A plain function pointer, so it is set before any
// constructor runs.
using PlatformLogSink = void (*)(const std::string& line);
extern PlatformLogSink gPlatformLogSink;

// Reports one line through the sink.
void platformLog(const std::string& line);
