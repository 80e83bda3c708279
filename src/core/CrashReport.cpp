// The crash report: both trace rings into the log and a report file, then the crash screen.
// It opens no trace scope of its own, so the report shows the program as it was at the fault.
#include "core/CrashReport.h"

#include "core/CircularLog.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "platform/Files.h"
#include "platform/LocalTime.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace {
constexpr int kHandledFaults = 50;

std::vector<std::string> walkRing(TraceRing& ring) {
  std::vector<std::string> texts;
  for (int i = 0; i < TraceRing::kSlots; ++i) {
    std::optional<std::string> text = formatTraceEntry(ring);
    if (!text) break;
    texts.push_back(std::move(*text));
  }
  return texts;
}

void report(FILE* file, const std::string& text) {
  gAppLog.log(text);
  if (file) {
    std::fputs(text.c_str(), file);
    std::fputs("\n", file);
  }
}
}  // namespace

std::string crashReportFileName(int64_t seconds) {
  std::tm local{};
  if (!localTimeOf(seconds, local)) {
    local = std::tm{};
    local.tm_mday = 1;
    local.tm_year = 1000;
  }
  char name[48];
  snprintf(name, sizeof name, "crash-%04d-%02d-%02d-%02d%02d%02d.txt", local.tm_year + 1900, local.tm_mon + 1,
           local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return name;
}

bool writeCrashDump(int& crashCounter, const CrashReportContext& context) {
  if (crashCounter <= 0) return false;
  crashCounter -= 1;
  if (crashCounter < kHandledFaults - 1) return true;

  // Walk the rings first: whatever the report itself calls must not show up in it.
  std::vector<std::string> stack = walkRing(gCallStack);
  std::vector<std::string> history = walkRing(gCallHistory);

  int64_t now = context.clock ? context.clock() : wallClockSeconds();
  std::string folder = context.folder.empty() ? getUserDir() : context.folder;
  // Without a per-user folder the report goes to the log only.
  FILE* file = folder.empty() ? nullptr : fopenUtf8(folder + crashReportFileName(now), "a+");
  if (file) {
    std::fprintf(file, "Game version %d.%d.%d\n", VARNHOLLOW_VERSION_MAJOR, VARNHOLLOW_VERSION_MINOR,
                 VARNHOLLOW_VERSION_PATCH);
    std::fputs("Stack:\n", file);
  }
  gAppLog.makeRoomForCrashReport();
  gAppLog.log("CRASH!!! " + std::string(53, '*'));
  gAppLog.log("Stack:");
  for (const std::string& text : stack) report(file, text);
  std::string where = stack.empty() ? std::string() : stack.front();

  gAppLog.log("Most recent function calls: " + std::string(39, '='));
  if (file) std::fputs("---- recent function calls -----\n", file);
  for (const std::string& text : history) report(file, text);
  gAppLog.log("-------------------- crash dump complete ---------------------");

  bool laidOut = context.setCrashMessage && context.setCrashMessage(where);
  if (file) std::fclose(file);
  if (!laidOut) return false;
  if (context.showCrashScreen) context.showCrashScreen();
  return true;
}
