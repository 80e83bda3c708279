// The crash guard around one frame: C++ exceptions and fatal signals both come back as a fault to report.
#pragma once

#include <functional>
#include <string>

struct FrameFault {
  bool happened = false;
  int signal = 0;           // the fatal signal, 0 for an exception
  std::string description;  // the exception's text or the signal's name
};

// Runs the frame; a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or an exception leaving it
// returns to here with the fault filled in. An exception that nothing above the frame handles is taken
// where it was thrown, before the stack unwinds, so the call trace still shows the function that failed
// (the program has no handler above its frame loop; a caller that has one gets its exception instead).
// The frame's own objects are not destroyed after a fault.
FrameFault runGuardedFrame(const std::function<bool()>& frame, bool& result);

// Passes a fault on to the platform's handling: the process ends with the signal, or aborts.
[[noreturn]] void passFaultOn(const FrameFault& fault);
