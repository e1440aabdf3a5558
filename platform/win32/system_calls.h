// The system and C runtime calls that the Win32 backend makes, each named once.
//
// The backend writes every such call as MEQ_SYSTEM_CALL(Name)(arguments). In the DLL the macro
// is `::Name`: the code is the plain forward, with nothing in between. The fault-injecting test
// build of the backend (MEQ_WIN32_FAULT_INJECTION, which only the Windows fault tests define; they
// link the backend statically) sends each call through a gate (fault_injection.h) that counts it,
// can make it fail as the system reports a failure, and keeps a census of what it hands out.
//
// Adding a call to the backend is one line below: its name; what it answers when it fails
// (Answers<value>; ClosesThenAnswers<value> for a release that frees its object even when it
// reports an error; AnswersInvalidHandle for CreateFile; NeverFails for a call without a failure
// worth injecting); and what the census counts (Makes<kind> for a resource the call hands out,
// Releases<kind> for one that it takes back as its first argument, HandsOn<from, to> for one
// that it takes over as its first argument and answers as a resource of another kind, NoCensus).
#pragma once

// clang-format off
#define MEQ_WIN32_SYSTEM_CALLS(X)                                                         \
  /* Drawing (GDI) */                                                                      \
  X(CreateSolidBrush, Answers<nullptr>, Makes<Resource::kDrawingObjects>)                  \
  X(CreatePen, Answers<nullptr>, Makes<Resource::kDrawingObjects>)                         \
  X(SelectObject, Answers<nullptr>, NoCensus)                                              \
  /* A deletion that fails leaves the object: there is no second way to free it. */        \
  X(DeleteObject, NeverFails, Releases<Resource::kDrawingObjects>)                         \
  X(RoundRect, Answers<FALSE>, NoCensus)                                                   \
  X(SetTextColor, Answers<CLR_INVALID>, NoCensus)                                          \
  X(SaveDC, Answers<0>, NoCensus)                                                          \
  X(RestoreDC, Answers<FALSE>, NoCensus)                                                   \
  X(OffsetWindowOrgEx, Answers<FALSE>, NoCensus)                                           \
  X(GetClipBox, Answers<ERROR>, NoCensus)                                                  \
  /* Code-page-932 text */                                                                 \
  X(IsDBCSLeadByteEx, NeverFails, NoCensus)                                                \
  X(MultiByteToWideChar, Answers<0>, NoCensus)                                             \
  X(DrawTextA, Answers<0>, NoCensus)                                                       \
  X(DrawTextW, Answers<0>, NoCensus)                                                       \
  /* Windows and timers (USER) */                                                          \
  /* A failing enumeration lists no window. */                                             \
  X(EnumThreadWindows, Answers<FALSE>, NoCensus)                                           \
  X(GetPropA, Answers<nullptr>, NoCensus)                                                  \
  X(GetWindowThreadProcessId, Answers<0>, NoCensus)                                        \
  X(GetCurrentThreadId, NeverFails, NoCensus)                                              \
  X(SetTimer, Answers<0>, NoCensus)                                                        \
  X(KillTimer, Answers<FALSE>, NoCensus)                                                   \
  X(InvalidateRect, Answers<FALSE>, NoCensus)                                              \
  X(UpdateWindow, Answers<FALSE>, NoCensus)                                                \
  /* Code page and clock: a predicate and a call without a result */                      \
  X(IsDBCSLeadByte, NeverFails, NoCensus)                                                  \
  X(GetSystemTime, NeverFails, NoCensus)                                                   \
  X(SystemTimeToTzSpecificLocalTime, Answers<FALSE>, NoCensus)                             \
  /* The user's locale */                                                                  \
  X(GetLocaleInfoW, Answers<0>, NoCensus)                                                  \
  /* The C runtime's heap and files */                                                     \
  X(malloc, Answers<nullptr>, Makes<Resource::kHeapBlocks>)                                \
  X(free, NeverFails, Releases<Resource::kHeapBlocks>)                                     \
  X(fopen, Answers<nullptr>, Makes<Resource::kFiles>)                                      \
  X(fclose, ClosesThenAnswers<EOF>, Releases<Resource::kFiles>)                            \
  /* The memo file: looked at, then opened as a handle, which a descriptor and then a */  \
  /* stream take over, so that fclose closes all three */                                 \
  X(GetFileAttributesExW, Answers<FALSE>, NoCensus)                                        \
  X(CreateFileW, AnswersInvalidHandle, Makes<Resource::kFileHandles>)                      \
  X(_open_osfhandle, Answers<-1>,                                                          \
    HandsOn<Resource::kFileHandles, Resource::kFileDescriptors>)                           \
  X(_fdopen, Answers<nullptr>, HandsOn<Resource::kFileDescriptors, Resource::kFiles>)      \
  X(CloseHandle, ClosesThenAnswers<FALSE>, Releases<Resource::kFileHandles>)               \
  X(_close, ClosesThenAnswers<-1>, Releases<Resource::kFileDescriptors>)                   \
  X(_fseeki64, Answers<-1>, NoCensus)                                                      \
  X(fread, Answers<0>, NoCensus)                                                           \
  /* The plug-in's own path, for the settings file beside it */                           \
  X(GetModuleFileNameW, Answers<0>, NoCensus)                                              \
  X(WideCharToMultiByte, Answers<0>, NoCensus)
// clang-format on

#ifdef MEQ_WIN32_FAULT_INJECTION
#include "fault_injection.h"
#define MEQ_SYSTEM_CALL(name) \
  (::platform::win32::faults::Gate<::platform::win32::faults::SystemCall::name>(&::name))
#else
#define MEQ_SYSTEM_CALL(name) ::name
#endif
