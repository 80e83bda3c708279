// The crash guard around one frame: C++ exceptions and fatal signals or structured exceptions come back as a fault.
#pragma once

#include <functional>
#include <string>

struct FrameFault {
  bool happened = false;
  int signal = 0;           // the fatal signal (Windows: the exception code), 0 for a C++ exception
  std::string description;  // the C++ exception's text, or the signal's or exception code's name
};

// Runs the frame; a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT; on Windows a structured
// exception such as an access violation, which a filter takes when nothing inside the frame handles it)
// or an exception leaving it returns to here with the fault filled in. An exception that nothing above
// the frame handles is taken where it was thrown, before the stack unwinds, so the call trace still shows the function that failed
// (the program has no handler above its frame loop; a caller that has one gets its exception instead).
// The frame's own objects are not destroyed after a fault.
FrameFault runGuardedFrame(const std::function<bool()>& frame, bool& result);

// Passes a fault on to the platform's handling: the process ends with the signal (Windows: the structured
// exception is raised again with no filter of ours), or aborts.
[[noreturn]] void passFaultOn(const FrameFault& fault);
