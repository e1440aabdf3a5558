// The fault-injecting test build of the Win32 backend: every call of system_calls.h goes through
// Gate, which counts it per name, fails it when the test has armed that name for this call, and
// notes in a census what the call hands out and takes back (drawing objects, heap blocks, open
// files). The tests read the counts and the census; the shipped DLL contains none of this.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "system_calls.h"

namespace platform::win32::faults {

enum class Resource : int { kDrawingObjects, kHeapBlocks, kFiles };
constexpr int kResourceKinds = 3;

// --- What a failing call does (the second column of the list) ---
template <auto kFailure>
struct Answers {  // the call is skipped and answers kFailure
  static constexpr bool kCanFail = true;
  static constexpr bool kRunsWhenFailing = false;
  static constexpr auto kValue = kFailure;
};
template <auto kFailure>
struct ClosesThenAnswers {  // the call runs, then answers kFailure
  static constexpr bool kCanFail = true;
  static constexpr bool kRunsWhenFailing = true;
  static constexpr auto kValue = kFailure;
};
struct NeverFails {
  static constexpr bool kCanFail = false;
  static constexpr bool kRunsWhenFailing = true;
  static constexpr int kValue = 0;
};

// --- What the census notes (the third column) ---
void NoteMade(Resource kind, const void* resource);
void NoteReleased(Resource kind, const void* resource);

// A release is noted before the call, while the resource is still what it names.
struct NoCensus {
  template <typename... Arguments>
  static void Before(const Arguments&...) {}
  template <typename Result>
  static void After(const Result&) {}
};
template <Resource kKind>
struct Makes : NoCensus {
  template <typename Result>
  static void After(const Result& result) {
    NoteMade(kKind, static_cast<const void*>(result));
  }
};
template <Resource kKind>
struct Releases : NoCensus {
  template <typename First, typename... Arguments>
  static void Before(const First& first, const Arguments&...) {
    NoteReleased(kKind, static_cast<const void*>(first));
  }
};

// --- The calls ---
enum class SystemCall : int {
#define MEQ_ENUMERATOR(name, failure, census) name,
  MEQ_WIN32_SYSTEM_CALLS(MEQ_ENUMERATOR)
#undef MEQ_ENUMERATOR
};
#define MEQ_ONE_MORE(name, failure, census) +1
constexpr int kSystemCallCount = 0 MEQ_WIN32_SYSTEM_CALLS(MEQ_ONE_MORE);
#undef MEQ_ONE_MORE

template <SystemCall call>
struct CallTraits;
#define MEQ_TRAITS(name, failure, census) \
  template <>                             \
  struct CallTraits<SystemCall::name> {   \
    using Failure = failure;              \
    using Census = census;                \
  };
MEQ_WIN32_SYSTEM_CALLS(MEQ_TRAITS)
#undef MEQ_TRAITS

const char* NameOf(SystemCall call);
bool CanFail(SystemCall call);

// Counts one call; answers whether this one is to fail.
bool CountCall(SystemCall call);

// The gate of one call: a callable that takes the call's arguments and either answers the
// failure or forwards to the real function.
template <SystemCall call, typename FunctionPointer>
auto Gate(FunctionPointer function) {
  return [function](auto... arguments) {
    using Traits = CallTraits<call>;
    using Result = decltype(function(arguments...));
    const bool failing = CountCall(call);
    if constexpr (std::is_void_v<Result>) {
      Traits::Census::Before(arguments...);
      function(arguments...);
    } else {
      if (failing && !Traits::Failure::kRunsWhenFailing)
        return static_cast<Result>(Traits::Failure::kValue);
      Traits::Census::Before(arguments...);
      const Result result = function(arguments...);
      Traits::Census::After(result);
      return failing ? static_cast<Result>(Traits::Failure::kValue) : result;
    }
  };
}

// --- For the tests ---
enum class FailureMode { kOnlyTheNth, kFromTheNthOn };

// From now on, the n-th call of `call` (counted from 1) fails, or every call from the n-th on.
// Every count starts again at 0. False, and nothing armed, for a call that never fails.
bool Arm(SystemCall call, int64_t n, FailureMode mode);
// No call fails any more; every count starts again at 0.
void Disarm();
// Calls of `call` since the last Arm or Disarm.
int64_t Calls(SystemCall call);
// Failures answered since the last Arm or Disarm.
int64_t InjectedFailures();

// Resources of a kind handed out through the gate and not yet taken back.
int64_t Live(Resource kind);
// Releases, through the gate, of resources that the gate never handed out.
int64_t ForeignReleases(Resource kind);

}  // namespace platform::win32::faults
