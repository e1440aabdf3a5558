// What a failing system call may change besides what the same step does without the fault: the
// documented outcomes, for each group of calls that fail alike. The fault sweeps of both backends
// fail on any other outcome, for any call; docs/bad-input.md lists the same outcomes for its
// readers.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Each group names its calls twice: the Win32 backend's system calls, which the Windows sweep
// fails, and the calls of platform.h that the backends make them for, which the native sweep
// fails on the simulated host.
struct Documented {
  std::vector<std::string> calls;          // system calls of the Win32 backend
  std::vector<std::string> platformCalls;  // calls of platform.h
  std::vector<std::string> outcomes;
};
inline const std::vector<Documented> kDocumentedOutcomes = {
    // Registration: the path copy, the grid, the companion file's name and its open.
    {{"malloc"},
     {"HeapAllocate"},
     {"result 0; no companion files; next paint: the message", "result 0; next paint: the message",
      "no companion files"}},
    {{"fopen"}, {"OpenFile"}, {"no companion files"}},
    // The memo file cannot be looked at or opened (its path's conversion included): no line at
    // that paint, the memo keeps its place.
    {{"malloc", "MultiByteToWideChar", "GetFileAttributesExW", "CreateFileW", "_open_osfhandle",
      "_fdopen"},
     {"QueryFileAttributes", "OpenFileShared"},
     {"memo did not move on", "memo kept its place"}},
    // It opens but cannot be read: an empty memo, kept until the file changes.
    {{"_fseeki64", "fread"}, {"SeekFile", "ReadFileBytes"}, {"memo empty"}},
    // The known balloon fails its check, or the lookup fails: the balloon is looked up again at
    // once, and the timer restarted with its first period; or, when that fails too, the balloon
    // is forgotten until the next paint.
    {{"GetPropA", "GetWindowThreadProcessId"},
     {"GetWindowProperty", "IsWindowOfCurrentThread"},
     {"balloon forgotten", "timer restarted"}},
    {{"EnumThreadWindows"}, {"EnumerateWindowsOfCurrentThread"}, {"balloon forgotten"}},
    {{"InvalidateRect", "UpdateWindow"},
     {"InvalidateRect", "UpdateWindow"},
     {"no paint; memo kept its place"}},
    {{"SetTextColor"}, {"SetTextColor"}, {"text colour yellow", "text colour the host's"}},
    // A restore fails (a cell's, or the panels'): the system keeps that saved state on the device
    // context's stack, where nothing can take it off; what the cell changed is undone one by one.
    {{"RestoreDC"}, {"RestoreDC"}, {"saved states left"}},
};

// Whether the outcome is documented for the call: a system call of the Win32 backend, or with
// kPlatformCall a call of platform.h.
enum class CallKind { kSystemCall, kPlatformCall };
inline bool IsDocumented(const std::string& call, const std::string& outcome,
                         CallKind kind = CallKind::kSystemCall) {
  for (const Documented& group : kDocumentedOutcomes) {
    const std::vector<std::string>& calls =
        kind == CallKind::kSystemCall ? group.calls : group.platformCalls;
    if (std::find(calls.begin(), calls.end(), call) != calls.end() &&
        std::find(group.outcomes.begin(), group.outcomes.end(), outcome) != group.outcomes.end())
      return true;
  }
  return false;
}
