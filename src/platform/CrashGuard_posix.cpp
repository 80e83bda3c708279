// The crash guard on POSIX: signal handlers and a terminate hook that jump back to the frame's continue point.
#ifndef _WIN32
#include "platform/CrashGuard.h"

#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

sigjmp_buf* activeJump = nullptr;
volatile sig_atomic_t faultSignal = 0;
std::string faultText;
std::terminate_handler previousTerminate = nullptr;

void onFatalSignal(int sig) {
  if (activeJump) {
    faultSignal = sig;
    sigjmp_buf* jump = activeJump;
    activeJump = nullptr;
    siglongjmp(*jump, 1);
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// An exception that no handler above takes ends in std::terminate before any unwinding, so this runs
// with the throwing function's frames (and their trace scopes) still in place.
void onTerminate() {
  if (activeJump) {
    faultText = "unknown exception";
    if (std::exception_ptr e = std::current_exception()) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        faultText = std::string("exception: ") + ex.what();
      } catch (...) {
      }
    }
    sigjmp_buf* jump = activeJump;
    activeJump = nullptr;
    siglongjmp(*jump, 2);
  }
  if (previousTerminate) previousTerminate();
  std::abort();
}

// No handler here on purpose: the program has none above the frame loop either, so an exception from a
// frame finds no handler and the terminate hook takes it where it was thrown.
bool callFrame(const std::function<bool()>& frame) { return frame(); }

void ensureAlternateStack() {
  static std::vector<char> stack;
  if (!stack.empty()) return;
  stack.resize(64 * 1024);
  stack_t ss{};
  ss.ss_sp = stack.data();
  ss.ss_size = stack.size();
  sigaltstack(&ss, nullptr);
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

}  // namespace

FrameFault runGuardedFrame(const std::function<bool()>& frame, bool& result) {
  ensureAlternateStack();
  struct sigaction action{};
  action.sa_handler = onFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  struct sigaction previous[std::size(kFatalSignals)];
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &action, &previous[i]);
  std::terminate_handler before = std::set_terminate(onTerminate);
  if (before != onTerminate) previousTerminate = before;

  FrameFault fault;
  sigjmp_buf jump;
  int how = sigsetjmp(jump, 1);
  if (how == 0) {
    faultSignal = 0;
    activeJump = &jump;
    result = callFrame(frame);
    activeJump = nullptr;
  } else {
    fault.happened = true;
    fault.signal = how == 1 ? static_cast<int>(faultSignal) : 0;
    fault.description = how == 1 ? signalName(fault.signal) : faultText;
    result = true;
  }
  std::set_terminate(before);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &previous[i], nullptr);
  return fault;
}

void passFaultOn(const FrameFault& fault) {
  if (fault.signal != 0) {
    std::signal(fault.signal, SIG_DFL);
    std::raise(fault.signal);
  }
  if (previousTerminate) previousTerminate();
  std::abort();
}

#endif  // !_WIN32
