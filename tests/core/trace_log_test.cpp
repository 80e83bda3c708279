// The trace rings and the program log's ring: counting repeats, wrapping and walking newest first; the log
// file's size limit.
#include "core/CircularLog.h"
#include "core/Trace.h"
#include "platform/PlatformLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {
// Reading every entry with formatTraceEntry empties the history, and resetting both rings gives
// each test a stack and a history whose index starts at 0 with no counts left over.
void drainRings() {
  while (formatTraceEntry(gCallHistory)) {}
  gCallStack = TraceRing{};
  gCallHistory = TraceRing{};
}
// Each level opens a scope through the same TRACE place, so n levels push n stack entries, while
// the history counts them as repeats: recurse(2) leaves one entry with count 2.
void recurse(int n) {
  TRACE("recurse");
  if (n > 1) recurse(n - 1);
}
}  // namespace

// Five scopes in a row at f.cpp:10 fold into one history entry counted 5. B::b takes a new slot,
// and A::a then takes a third because it no longer repeats the newest entry. Reading walks newest
// first.
TEST(Trace, ImmediateRepeatCountsUpAndOtherPlacesTakeSlots) {
  drainRings();
  static const char* file = "f.cpp";
  for (int i = 0; i < 5; ++i) TraceScope s(file, 10, "A::a");
  { TraceScope b(file, 20, "B::b"); }
  { TraceScope a(file, 10, "A::a"); }
  EXPECT_EQ(*formatTraceEntry(gCallHistory), "f.cpp:10 A::a");
  EXPECT_EQ(*formatTraceEntry(gCallHistory), "f.cpp:20 B::b");
  EXPECT_EQ(*formatTraceEntry(gCallHistory), "f.cpp:10 A::a 5 times.");
  EXPECT_FALSE(formatTraceEntry(gCallHistory).has_value());
  // The three reads step the history index back to 0. The stack index is 0 because every scope has
  // closed.
  EXPECT_EQ(gCallHistory.index, 0);
  EXPECT_EQ(gCallStack.index, 0);
}

TEST(Trace, StackWrapsAfterAThousandOpenScopes) {
  drainRings();
  // Opening kSlots nested scopes fills every stack slot, so the index wraps around to 0.
  recurse(TraceRing::kSlots);
  EXPECT_EQ(gCallStack.index, 0);
  {
    static const char* file = "g.cpp";
    // This is a ring that is wrapped with its index at 0. One scope that opens and closes on it
    // must bring the index back to 0. Restoring the copy afterwards lets drainRings reset the
    // state left by the recursion.
    TraceRing saved = gCallStack;
    gCallStack.index = 0;
    gCallStack.wrapped = true;
    { TraceScope s(file, 1, "x"); }
    EXPECT_EQ(gCallStack.index, 0);
    gCallStack = saved;
  }
  drainRings();
}

TEST(Trace, AWorkerThatTurnedTracingOffLeavesTheMainThreadsRingsAlone) {
  drainRings();
  static const char* file = "h.cpp";
  TraceScope outer(file, 5, "Main::outer");
  TraceRing stackBefore = gCallStack;
  TraceRing historyBefore = gCallHistory;
  // gTraceOffOnThisThread is set only on the worker. The main thread still reads false afterwards,
  // so its scopes keep tracing.
  std::thread worker([] {
    gTraceOffOnThisThread = true;
    recurse(3);
    { TraceScope s(file, 7, "Worker::job"); }
  });
  worker.join();
  EXPECT_EQ(gCallStack.index, stackBefore.index);
  EXPECT_EQ(gCallHistory.index, historyBefore.index);
  // The newest open stack slot is index - 1, and it still holds the outer scope of the main
  // thread.
  EXPECT_STREQ(gCallStack.entries[gCallStack.index - 1].name, "Main::outer");
  // The main thread still traces.
  EXPECT_FALSE(gTraceOffOnThisThread);
  recurse(2);
  const TraceEntry& newest = gCallHistory.entries[gCallHistory.index - 1];
  EXPECT_STREQ(newest.name, "recurse");
  EXPECT_EQ(newest.count, 2);
}

TEST(CircularLog, RingWrapsAfterHundredLinesAndLimitsCount) {
  CircularLog log;
  // An empty log has no last line. -1 is returned and is not a valid index.
  EXPECT_EQ(log.getLastIndex(), -1);
  EXPECT_FALSE(log.isValidIndex(log.getLastIndex()));
  // The comma runs both calls on each pass: the text is written, then committed as one line.
  for (int i = 0; i < 100; ++i) log << "line " << i, log.commitLine();
  EXPECT_EQ(log.writeIndex, 0);
  EXPECT_TRUE(log.wrapped);
  EXPECT_EQ(log.getLastIndex(), 99);
  int read = 0;
  // Walking back from the last index while isValidIndex holds visits 99 of the 100 lines.
  for (int i = log.getLastIndex(); log.isValidIndex(i); i = log.getPreviousIndex(i)) ++read;
  EXPECT_EQ(read, 99);
  // logLimited counts each text and stops at its limit: 150 calls with a limit of 100 record 100.
  for (int i = 0; i < 150; ++i) log.logLimited("again", 100);
  log.logLimited("other", 1);
  EXPECT_EQ(log.counters["again"], 100);
  EXPECT_EQ(log.counters["other"], 1);
}

TEST(CircularLog, WhatThePlatformReportsReachesTheProgramLog) {
  platformLog("ERROR: cannot start nothing: reported from below");
  EXPECT_EQ(gAppLog.lines[gAppLog.getLastIndex()], "ERROR: cannot start nothing: reported from below");
}

TEST(CircularLog, TheFileStopsAtItsLimitWithALineThatSaysSoAndACrashReportStillReachesIt) {
  // The process id in the name keeps parallel test runs from writing the same file.
  const std::string path = ::testing::TempDir() + "vh-full-log-" + std::to_string(::getpid()) + ".log";
  auto fileSize = [&] {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1L;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    return size;
  };
  CircularLog log;
  // The limit is set before openFile.
  log.fileLimit = 1000;
  log.openFile(path);
  ASSERT_NE(log.file, nullptr);
  const std::string repeated = "ERROR: the same trouble, again and again and again";  // 50 bytes and a line end
  // 10000 lines of 51 bytes come to about 510000 bytes, far past the 1000-byte limit.
  for (int i = 0; i < 10000; ++i) log.log(repeated);
  EXPECT_LE(log.fileBytes, 1000);
  EXPECT_TRUE(log.fileFull);
  // The 200 spare bytes allow for the line that announces the limit.
  EXPECT_LE(fileSize(), 1000 + 200) << "the file grew past its limit";
  EXPECT_EQ(log.lines[log.getLastIndex()], repeated) << "the ring still takes every line";
  const long full = fileSize();
  // After makeRoomForCrashReport, a line logged on a full file is still written. The file then
  // ends with the limit notice followed by the crash line.
  log.makeRoomForCrashReport();
  log.log("CRASH!!! here");
  log.closeFile();
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[lines.size() - 2].find("full.log reached its size limit"), std::string::npos);
  EXPECT_EQ(lines.back(), "CRASH!!! here");
  EXPECT_GT(fileSize(), full);
  std::remove(path.c_str());
}
