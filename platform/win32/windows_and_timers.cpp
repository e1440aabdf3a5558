// Windows, properties and timers: straight forwards to USER.
#include "win32_handles.h"

namespace platform {

using win32::FromNative;
using win32::ToNative;

namespace {

// TimerProc is declared so that the system can call it directly as a TIMERPROC: the same
// calling convention and parameters of the same size and kind, the window handle aside, which
// is the opaque stand-in for HWND.
static_assert(std::is_same_v<TIMERPROC, void(MEQ_CALLBACK*)(HWND, UINT, UINT_PTR, DWORD)>,
              "TIMERPROC is not what MEQ_CALLBACK declares");
static_assert(std::is_same_v<TimerProc, void(MEQ_CALLBACK*)(Window, UINT, UINT_PTR, uint32_t)>,
              "platform::TimerProc does not match TIMERPROC");
static_assert(sizeof(DWORD) == sizeof(uint32_t) && std::is_unsigned_v<DWORD>);
static_assert(sizeof(Window) == sizeof(HWND));

TIMERPROC ToNative(TimerProc callback) {
  return reinterpret_cast<TIMERPROC>(callback);
}

// The visitor and its context, which the system hands back to VisitWindow with every window.
struct Enumeration {
  WindowVisitor visit;
  void* context;
};

BOOL CALLBACK VisitWindow(HWND window, LPARAM enumeration) {
  const auto* caller = reinterpret_cast<const Enumeration*>(enumeration);
  return caller->visit(FromNative(window), caller->context) ? TRUE : FALSE;
}

}  // namespace

void EnumerateWindowsOfCurrentThread(WindowVisitor visit, void* context) {
  Enumeration enumeration{visit, context};
  const DWORD thread = MEQ_SYSTEM_CALL(GetCurrentThreadId)();
  MEQ_SYSTEM_CALL(EnumThreadWindows)(thread, &VisitWindow, reinterpret_cast<LPARAM>(&enumeration));
}

void* GetWindowProperty(Window window, const char* name) {
  return static_cast<void*>(MEQ_SYSTEM_CALL(GetPropA)(ToNative(window), name));
}

bool IsWindowOfCurrentThread(Window window) {
  return MEQ_SYSTEM_CALL(GetWindowThreadProcessId)(ToNative(window), nullptr) ==
         MEQ_SYSTEM_CALL(GetCurrentThreadId)();
}

uintptr_t SetTimer(Window window, uintptr_t timerId, uint32_t periodMs, TimerProc callback) {
  return MEQ_SYSTEM_CALL(SetTimer)(ToNative(window), timerId, periodMs, ToNative(callback));
}

bool KillTimer(Window window, uintptr_t timerId) {
  return MEQ_SYSTEM_CALL(KillTimer)(ToNative(window), timerId) != FALSE;
}

bool InvalidateRect(Window window, const Rect* rect, bool erase) {
  return MEQ_SYSTEM_CALL(InvalidateRect)(ToNative(window), ToNative(rect), erase ? TRUE : FALSE) !=
         FALSE;
}

bool UpdateWindow(Window window) {
  return MEQ_SYSTEM_CALL(UpdateWindow)(ToNative(window)) != FALSE;
}

}  // namespace platform
