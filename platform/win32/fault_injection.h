// The fault-injecting test build of the Win32 backend: every call of system_calls.h goes through
// Gate, which counts it per name, fails it when the test has armed that name for this call, and
// notes in a census what the call hands out and takes back (drawing objects, heap blocks, open
// files at each of their stages). The tests read the counts and the census; the shipped DLL
// contains none of this.
#pragma once

#include "windows_headers.h"

#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "system_calls.h"

namespace platform::win32::faults {

// What the census counts. A file that is opened as a handle, made a descriptor and then a stream
// is one kind after the other: each step hands the object it was given on to the next, and the
// release that fits its last kind frees it all.
enum class Resource : int { kDrawingObjects, kHeapBlocks, kFileHandles, kFileDescriptors, kFiles };
constexpr int kResourceKinds = 5;
const char* NameOf(Resource kind);

// --- What a failing call does (the second column of the list) ---
template <auto kFailure>
struct Answers {  // the call is skipped and answers kFailure
  static constexpr bool kCanFail = true;
  static constexpr bool kRunsWhenFailing = false;
  template <typename Result>
  static Result Value() {
    return static_cast<Result>(kFailure);
  }
};
template <auto kFailure>
struct ClosesThenAnswers : Answers<kFailure> {  // the call runs, then answers kFailure
  static constexpr bool kRunsWhenFailing = true;
};
// CreateFile's failure, INVALID_HANDLE_VALUE, is a cast and so no template argument.
struct AnswersInvalidHandle {
  static constexpr bool kCanFail = true;
  static constexpr bool kRunsWhenFailing = false;
  template <typename Result>
  static Result Value() {
    return INVALID_HANDLE_VALUE;
  }
};
struct NeverFails {
  static constexpr bool kCanFail = false;
  static constexpr bool kRunsWhenFailing = true;
  template <typename Result>
  static Result Value() {
    return Result{};
  }
};

// --- What the census notes (the third column) ---
void NoteMade(Resource kind, const void* resource);
void NoteReleased(Resource kind, const void* resource);

// A resource as the census knows it: a handle or pointer by its value, a descriptor by its
// number.
template <typename Value>
const void* Identity(const Value& value) {
  if constexpr (std::is_integral_v<Value>)
    return reinterpret_cast<const void*>(static_cast<intptr_t>(value));
  else
    return static_cast<const void*>(value);
}

// Before runs ahead of the real call, After behind it, told whether the call made its result
// (answered anything but its failure). A release is noted before the call, while the resource
// is still what it names.
struct NoCensus {
  template <typename... Arguments>
  static void Before(const Arguments&...) {}
  template <typename Result, typename... Arguments>
  static void After(bool, const Result&, const Arguments&...) {}
};
template <Resource kKind>
struct Makes : NoCensus {
  template <typename Result, typename... Arguments>
  static void After(bool made, const Result& result, const Arguments&...) {
    if (made)
      NoteMade(kKind, Identity(result));
  }
};
template <Resource kKind>
struct Releases : NoCensus {
  template <typename First, typename... Arguments>
  static void Before(const First& first, const Arguments&...) {
    // Releasing nothing (free(nullptr)) releases nothing.
    if constexpr (std::is_pointer_v<First>) {
      if (first == nullptr)
        return;
    }
    NoteReleased(kKind, Identity(first));
  }
};
// Takes over its first argument, a resource of kind kFrom, and answers it as one of kind kTo;
// when it fails, the caller still owns the argument.
template <Resource kFrom, Resource kTo>
struct HandsOn : NoCensus {
  template <typename Result, typename First, typename... Arguments>
  static void After(bool made, const Result& result, const First& first, const Arguments&...) {
    if (made) {
      NoteReleased(kFrom, Identity(first));
      NoteMade(kTo, Identity(result));
    }
  }
};

// --- The calls ---
enum class SystemCall : int {
#define MEQ_ENUMERATOR(name, failure, ...) name,
  MEQ_WIN32_SYSTEM_CALLS(MEQ_ENUMERATOR)
#undef MEQ_ENUMERATOR
};
#define MEQ_ONE_MORE(name, failure, ...) +1
constexpr int kSystemCallCount = 0 MEQ_WIN32_SYSTEM_CALLS(MEQ_ONE_MORE);
#undef MEQ_ONE_MORE

template <SystemCall call>
struct CallTraits;
#define MEQ_TRAITS(name, failure, ...)  \
  template <>                           \
  struct CallTraits<SystemCall::name> { \
    using Failure = failure;            \
    using Census = __VA_ARGS__;         \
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
      const Result failure = Traits::Failure::template Value<Result>();
      if (failing && !Traits::Failure::kRunsWhenFailing)
        return failure;
      Traits::Census::Before(arguments...);
      const Result result = function(arguments...);
      Traits::Census::After(result != failure, result, arguments...);
      return failing ? failure : result;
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
