// Call tracing: the call stack and recent-call rings that the crash report prints.
#pragma once

#include <optional>
#include <string>

struct TraceEntry {
  int line = -1;
  const char* file = nullptr;
  const char* name = nullptr;
  int count = 0;
};

struct TraceRing {
  static constexpr int kSlots = 1000;
  TraceEntry entries[kSlots];
  int index = 0;
  bool wrapped = false;
};

extern TraceRing gCallStack;
extern TraceRing gCallHistory;

// The rings belong to the main thread. A worker thread sets this for itself before it calls traced code;
// its calls then stay out of the rings.
extern thread_local bool gTraceOffOnThisThread;

// Opened at the top of a function; pushes the call stack and records the call in the history.
class TraceScope {
public:
  TraceScope(const char* file, int line, const char* name);
  ~TraceScope();
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;
};

// Text of the newest entry not yet walked ("file:line name[ N times.]"); moves the walk one step back.
std::optional<std::string> formatTraceEntry(TraceRing& ring);

#define TRACE(name) TraceScope traceScope_(__FILE__, __LINE__, name)
