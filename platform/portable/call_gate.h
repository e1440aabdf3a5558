// The gate that every call of platform.h passes in the portable backend: MEQ_PLATFORM_GATE(Name)
// counts the call and, when the test armed it, answers the call's failure from the list of
// platform_calls.h instead of doing its work. Only the backend's own files include this.
#pragma once

#include <type_traits>

#include "platform.h"
#include "simulated_windows.h"

namespace simulated_windows::internal {

// --- What a failing call answers (the second column of the list) ---
template <auto kFailure>
struct Answers {
  static constexpr bool kCanFail = true;
  template <typename Result>
  static Result Value() {
    return static_cast<Result>(kFailure);
  }
};
struct DoesNothing {
  static constexpr bool kCanFail = true;
  template <typename Result>
  static Result Value() {
    static_assert(std::is_void_v<Result>, "only a call without a result can fail by doing nothing");
  }
};
struct NeverFails {
  static constexpr bool kCanFail = false;
  template <typename Result>
  static Result Value() {
    if constexpr (!std::is_void_v<Result>)
      return Result{};
  }
};

template <PlatformCall call>
struct CallTraits;
#define MEQ_TRAITS(name, failure)         \
  template <>                             \
  struct CallTraits<PlatformCall::name> { \
    using Failure = failure;              \
  };
MEQ_PLATFORM_CALLS(MEQ_TRAITS)
#undef MEQ_TRAITS

template <typename Function>
struct ResultOf;
template <typename Result, typename... Arguments>
struct ResultOf<Result(Arguments...)> {
  using Type = Result;
};

// Counts one call; answers whether this one is to fail.
bool CallFails(PlatformCall call);

}  // namespace simulated_windows::internal

#define MEQ_PLATFORM_GATE(name)                                                             \
  do {                                                                                      \
    using Gated =                                                                           \
        ::simulated_windows::internal::CallTraits<::simulated_windows::PlatformCall::name>; \
    if (::simulated_windows::internal::CallFails(::simulated_windows::PlatformCall::name))  \
      return Gated::Failure::template Value<                                                \
          ::simulated_windows::internal::ResultOf<decltype(::platform::name)>::Type>();     \
  } while (false)
