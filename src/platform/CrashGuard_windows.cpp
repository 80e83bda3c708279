// The crash guard on Windows: a structured-exception filter and a terminate hook that return to the frame's continue point.
#ifdef _WIN32
#include "platform/CrashGuard.h"

#include <windows.h>

#include <cstdlib>
#include <exception>
#include <malloc.h>

namespace {

// __builtin_setjmp's buffer: five words, restored without unwinding (as siglongjmp does on POSIX).
void* jumpBuffer[5];
// Read after the jump back: kept in memory, never in a register the jump does not restore.
volatile bool jumpArmed = false;
volatile DWORD faultCode = 0;
std::string faultText;
std::terminate_handler previousTerminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER previousFilter = nullptr;
// Where the continue point's frame ends, and the 32-bit structured-exception chain as it stood there.
char* continueStack = nullptr;
void* continueExceptionList = nullptr;

struct NamedCode {
  DWORD code;
  const char* name;
};
// The faults the guard takes; everything else (C++ throws, debugger and thread-naming notices) goes on.
constexpr NamedCode kFatalExceptions[] = {
    {EXCEPTION_ACCESS_VIOLATION, "EXCEPTION_ACCESS_VIOLATION"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {EXCEPTION_FLT_INEXACT_RESULT, "EXCEPTION_FLT_INEXACT_RESULT"},
    {EXCEPTION_FLT_INVALID_OPERATION, "EXCEPTION_FLT_INVALID_OPERATION"},
    {EXCEPTION_FLT_OVERFLOW, "EXCEPTION_FLT_OVERFLOW"},
    {EXCEPTION_FLT_STACK_CHECK, "EXCEPTION_FLT_STACK_CHECK"},
    {EXCEPTION_FLT_UNDERFLOW, "EXCEPTION_FLT_UNDERFLOW"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {EXCEPTION_IN_PAGE_ERROR, "EXCEPTION_IN_PAGE_ERROR"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {EXCEPTION_INT_OVERFLOW, "EXCEPTION_INT_OVERFLOW"},
    {EXCEPTION_PRIV_INSTRUCTION, "EXCEPTION_PRIV_INSTRUCTION"},
    {EXCEPTION_STACK_OVERFLOW, "EXCEPTION_STACK_OVERFLOW"},
};

const char* fatalName(DWORD code) {
  for (const NamedCode& c : kFatalExceptions)
    if (c.code == code) return c.name;
  return nullptr;
}

// The head of the 32-bit structured-exception chain (fs:[0]); 64-bit Windows finds handlers in tables.
void* exceptionChain() {
  void* head = nullptr;
#if !defined(__x86_64__)
  asm volatile("movl %%fs:0, %0" : "=r"(head));
#endif
  return head;
}

void setExceptionChain([[maybe_unused]] void* head) {
#if !defined(__x86_64__)
  asm volatile("movl %0, %%fs:0" : : "r"(head) : "memory");
#endif
}

// The lowest frame address below the caller: the stack under it is free once the caller jumps back.
__attribute__((noinline)) char* stackBelowCaller() { return static_cast<char*>(__builtin_frame_address(0)); }

[[noreturn]] __attribute__((noinline)) void jumpToContinuePoint() {
  // Handlers registered by frames the jump leaves behind must not stay in the 32-bit chain.
  setExceptionChain(continueExceptionList);
  __builtin_longjmp(jumpBuffer, 1);
}

// Runs when nothing inside the frame handled the exception. The faulting thread resumes in
// jumpToContinuePoint on the free stack below the continue point, outside the exception dispatch, and
// jumps back from there; a stack overflow thus never runs on the exhausted stack.
LONG WINAPI onUnhandledException(EXCEPTION_POINTERS* info) {
  DWORD code = info->ExceptionRecord->ExceptionCode;
  if (!jumpArmed || !fatalName(code)) return previousFilter ? previousFilter(info) : EXCEPTION_CONTINUE_SEARCH;
  jumpArmed = false;
  faultCode = code;
  uintptr_t top = (reinterpret_cast<uintptr_t>(continueStack) - 1024) & ~static_cast<uintptr_t>(15);
  CONTEXT* context = info->ContextRecord;
#if defined(__x86_64__)
  context->Rsp = top - 8;  // as if called: the return address slot below a 16-byte boundary
  context->Rip = reinterpret_cast<DWORD64>(&jumpToContinuePoint);
#else
  context->Esp = top - 4;
  context->Eip = reinterpret_cast<DWORD>(&jumpToContinuePoint);
#endif
  return EXCEPTION_CONTINUE_EXECUTION;
}

// An exception that no handler above takes ends in std::terminate before any unwinding, so this runs
// with the throwing function's frames (and their trace scopes) still in place.
void onTerminate() {
  if (jumpArmed) {
    jumpArmed = false;
    faultText = "unknown exception";
    if (std::exception_ptr e = std::current_exception()) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        faultText = std::string("exception: ") + ex.what();
      } catch (...) {
      }
    }
    jumpToContinuePoint();
  }
  if (previousTerminate) previousTerminate();
  std::abort();
}

// No handler here on purpose: the program has none above the frame loop either, so an exception from a
// frame finds no handler and the terminate hook takes it where it was thrown.
__attribute__((noinline)) bool callFrame(const std::function<bool()>& frame) { return frame(); }

// Room for the filter when the fault is a stack overflow.
void ensureStackReserve() {
  static bool done = false;
  if (done) return;
  done = true;
  ULONG size = 64 * 1024;
  SetThreadStackGuarantee(&size);
}

}  // namespace

FrameFault runGuardedFrame(const std::function<bool()>& frame, bool& result) {
  ensureStackReserve();
  LPTOP_LEVEL_EXCEPTION_FILTER beforeFilter = SetUnhandledExceptionFilter(onUnhandledException);
  if (beforeFilter != onUnhandledException) previousFilter = beforeFilter;
  std::terminate_handler before = std::set_terminate(onTerminate);
  if (before != onTerminate) previousTerminate = before;

  FrameFault fault;
  faultCode = 0;
  faultText.clear();
  continueStack = stackBelowCaller();
  continueExceptionList = exceptionChain();
  if (__builtin_setjmp(jumpBuffer) == 0) {
    jumpArmed = true;
    result = callFrame(frame);
    jumpArmed = false;
  } else {
    fault.happened = true;
    fault.signal = static_cast<int>(faultCode);
    fault.description = faultCode != 0 ? fatalName(faultCode) : faultText;
    result = true;
    // The guard page a stack overflow used up is put back, so the next overflow is caught too.
    if (faultCode == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
  }
  std::set_terminate(before);
  SetUnhandledExceptionFilter(beforeFilter);
  return fault;
}

void passFaultOn(const FrameFault& fault) {
  if (fault.signal != 0) {
    // With the guard's filter gone, the exception takes the platform's own way out.
    RaiseException(static_cast<DWORD>(fault.signal), EXCEPTION_NONCONTINUABLE, 0, nullptr);
  }
  if (previousTerminate) previousTerminate();
  std::abort();
}

#endif  // _WIN32
