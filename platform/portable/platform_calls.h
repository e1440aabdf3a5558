// The calls of platform.h that the portable backend simulates, each named once, as the Win32
// backend names its system calls in platform/win32/system_calls.h.
//
// Every definition of the backend starts its work with MEQ_PLATFORM_GATE(Name): the gate
// (call_gate.cpp) counts the call and, when a test has armed it, makes it fail as the Win32
// backend's call fails, answering what the list gives:
//   Answers<value>  the call does nothing and answers `value`, the failure the Win32 backend
//                   answers when its system call fails;
//   DoesNothing     a call without a result that, failing, does nothing at all (an enumeration
//                   that lists no window, as EnumThreadWindows failing does);
//   NeverFails      counted only: a release, a predicate and a clock, which have no failure
//                   worth simulating (the Win32 backend does not fail them either).
#pragma once

// clang-format off
#define MEQ_PLATFORM_CALLS(X)                                                                  \
  /* Drawing (GDI) */                                                                           \
  X(CreateSolidBrush, Answers<nullptr>)                                                         \
  X(CreatePen, Answers<nullptr>)                                                                \
  X(SelectObject, Answers<nullptr>)                                                             \
  X(DeleteObject, NeverFails)                                                                   \
  X(RoundRect, Answers<false>)                                                                  \
  X(SetTextColor, Answers<0xFFFFFFFFu>) /* CLR_INVALID */                                       \
  X(DrawTextCp932, Answers<0>)                                                                  \
  X(DrawTextUtf8, Answers<0>)                                                                   \
  X(SaveDC, Answers<0>)                                                                         \
  X(RestoreDC, Answers<false>)                                                                  \
  X(OffsetWindowOrg, Answers<false>)                                                            \
  X(GetClipBox, Answers<platform::ClipRegion::kError>)                                          \
  /* Windows and timers (USER) */                                                               \
  X(EnumerateWindowsOfCurrentThread, DoesNothing)                                               \
  X(GetWindowProperty, Answers<nullptr>)                                                        \
  X(IsWindowOfCurrentThread, Answers<false>)                                                    \
  X(SetTimer, Answers<0>)                                                                       \
  X(KillTimer, Answers<false>)                                                                  \
  X(InvalidateRect, Answers<false>)                                                             \
  X(UpdateWindow, Answers<false>)                                                               \
  /* Code page and clock */                                                                     \
  X(IsDBCSLeadByte, NeverFails)                                                                 \
  X(GetSystemUtcDate, NeverFails)                                                               \
  X(GetLocalDate, Answers<false>)                                                               \
  /* The plug-in's own module */                                                                \
  X(GetModuleFilePath, Answers<false>)                                                          \
  /* Heap */                                                                                    \
  X(HeapAllocate, Answers<nullptr>)                                                             \
  X(HeapRelease, NeverFails)                                                                    \
  /* Files */                                                                                   \
  X(OpenFile, Answers<nullptr>)                                                                 \
  X(CloseFile, NeverFails)                                                                      \
  X(QueryFileAttributes, Answers<false>)                                                        \
  X(OpenFileShared, Answers<nullptr>)                                                           \
  X(SeekFile, Answers<false>)                                                                   \
  X(ReadFileBytes, Answers<0>)                                                                  \
  /* The user's locale: last, so that the failing-calls fuzzer's seeds keep their calls */      \
  X(GetLocaleFirstDayOfWeek, Answers<false>)
// clang-format on
