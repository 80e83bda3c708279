// The crash report: the crash guard's decision for one fault inside a frame, and the report file it writes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the report needs from the application around it.
struct CrashReportContext {
  // Lays out the crash screen's message naming where the fault happened; false when it could not.
  std::function<bool(const std::string& where)> setCrashMessage;
  // Makes the crash screen the current screen.
  std::function<void()> showCrashScreen;
  // The folder that takes the report file (with a trailing separator); the per-user folder when empty.
  std::string folder;
  // The time the report is dated with; the wall clock when empty.
  std::function<int64_t()> clock;
};

// Called for a fault in the frame loop. The counter starts at 50 each configuration cycle: the first
// fault writes the report (log and "crash-<date>-<time>.txt") and shows the crash screen, the next 49
// are handled silently, and the one after those is passed on. Returns true when the fault is handled.
bool writeCrashDump(int& crashCounter, const CrashReportContext& context);

// The report file name for a wall-clock time: "crash-YYYY-MM-DD-HHMMSS.txt" in local time.
std::string crashReportFileName(int64_t seconds);
