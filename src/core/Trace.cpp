// Call tracing: fixed rings of pointers to literal texts, no allocation on the hot path.
#include "core/Trace.h"

TraceRing gCallStack;
TraceRing gCallHistory;
thread_local bool gTraceOffOnThisThread = false;

// Each entered scope goes into both rings. In the history, a repeat of the previous entry's file
// and line only raises its count; on the call stack it takes the top slot, which the destructor
// gives back.
TraceScope::TraceScope(const char* file, int line, const char* name) {
  if (gTraceOffOnThisThread) return;
  TraceRing& h = gCallHistory;
  // The slot just before index, wrapping to the last one when index is 0.
  TraceEntry& previous = h.entries[h.index == 0 ? TraceRing::kSlots - 1 : h.index - 1];
  if (previous.file == file && previous.line == line) {
    previous.count += 1;
  } else {
    h.entries[h.index] = TraceEntry{line, file, name, 1};
    if (++h.index >= TraceRing::kSlots) {
      h.index = 0;
      h.wrapped = true;
    }
  }
  TraceRing& s = gCallStack;
  TraceEntry& top = s.entries[s.index];
  top.line = line;
  top.file = file;
  top.name = name;
  if (++s.index >= TraceRing::kSlots) {
    s.index = 0;
    s.wrapped = true;
  }
}

TraceScope::~TraceScope() {
  if (gTraceOffOnThisThread) return;
  TraceRing& s = gCallStack;
  s.index -= 1;
  // Below 0 after a wrap goes to the last slot; without a wrap it stays at 0.
  if (s.index < 0) {
    if (s.wrapped) {
      s.index = TraceRing::kSlots - 1;
      s.wrapped = false;
    } else {
      s.index = 0;
    }
  }
}

std::optional<std::string> formatTraceEntry(TraceRing& ring) {
  // Each call takes the newest entry off the ring by moving its index back, so repeated calls list
  // entries newest first until nullopt.
  ring.index -= 1;
  if (ring.index < 0) {
    if (!ring.wrapped) {
      ring.index = 0;
      return std::nullopt;
    }
    ring.index = TraceRing::kSlots - 1;
    ring.wrapped = false;
  }
  const TraceEntry& e = ring.entries[ring.index];
  std::string text = e.file ? e.file : "";
  text += ':';
  text += std::to_string(e.line);
  text += ' ';
  text += e.name ? e.name : "";
  if (e.count > 1) {
    text += ' ';
    text += std::to_string(e.count);
    text += " times.";
  }
  return text;
}
