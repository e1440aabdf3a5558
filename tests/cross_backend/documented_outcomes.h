// What a failing system call may change besides what the same step does without the fault: the
// documented outcomes, for each group of calls that fail alike. The fault sweep fails on any
// other outcome, for any call; docs/bad-input.md lists the same outcomes for its readers.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct Documented {
  std::vector<std::string> calls;
  std::vector<std::string> outcomes;
};
inline const std::vector<Documented> kDocumentedOutcomes = {
    // Registration: the path copy, the grid, the companion file's name and its open.
    {{"malloc"},
     {"result 0; no companion files; next paint: the message", "result 0; next paint: the message",
      "no companion files"}},
    {{"fopen"}, {"no companion files"}},
    // The memo file cannot be looked at or opened (its path's conversion included): no line at
    // that paint, the memo keeps its place.
    {{"malloc", "MultiByteToWideChar", "GetFileAttributesExW", "CreateFileW", "_open_osfhandle",
      "_fdopen"},
     {"memo did not move on", "memo kept its place"}},
    // It opens but cannot be read: an empty memo, kept until the file changes.
    {{"_fseeki64", "fread"}, {"memo empty"}},
    // The known balloon fails its check, or the lookup fails: the balloon is looked up again at
    // once, and the timer restarted with its first period; or, when that fails too, the balloon
    // is forgotten until the next paint.
    {{"GetPropA", "GetWindowThreadProcessId"}, {"balloon forgotten", "timer restarted"}},
    {{"EnumThreadWindows"}, {"balloon forgotten"}},
    {{"InvalidateRect", "UpdateWindow"}, {"no paint; memo kept its place"}},
    {{"SetTextColor"}, {"text colour yellow", "text colour the host's"}},
    // A restore fails (a cell's, or the panels'): the system keeps that saved state on the device
    // context's stack, where nothing can take it off; what the cell changed is undone one by one.
    {{"RestoreDC"}, {"saved states left"}},
};

inline bool IsDocumented(const std::string& call, const std::string& outcome) {
  for (const Documented& group : kDocumentedOutcomes) {
    if (std::find(group.calls.begin(), group.calls.end(), call) != group.calls.end() &&
        std::find(group.outcomes.begin(), group.outcomes.end(), outcome) != group.outcomes.end())
      return true;
  }
  return false;
}
