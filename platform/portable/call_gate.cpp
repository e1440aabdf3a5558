// The gate's counters: per call, how often it was made, whether and from which call on it fails,
// and how many failures it answered. Everything runs on the one thread that drives the
// simulation.
#include "call_gate.h"

#include "simulation_internal.h"

namespace simulated_windows {
namespace {

constexpr const char* kNames[] = {
#define MEQ_NAME(name, failure) #name,
    MEQ_PLATFORM_CALLS(MEQ_NAME)
#undef MEQ_NAME
};
constexpr bool kFailable[] = {
#define MEQ_FAILABLE(name, failure) internal::failure::kCanFail,
    MEQ_PLATFORM_CALLS(MEQ_FAILABLE)
#undef MEQ_FAILABLE
};
static_assert(sizeof kNames / sizeof kNames[0] == kPlatformCallCount);

struct Arming {
  int64_t failingAt = 0;  // the absolute call number that fails (or from which all fail); 0: none
  FailureMode mode = FailureMode::kOnlyTheNth;
};

struct GateState {
  int64_t calls[kPlatformCallCount] = {};
  int64_t injected[kPlatformCallCount] = {};
  Arming armed[kPlatformCallCount] = {};
};

GateState& Gate() {
  static GateState gate;
  return gate;
}

int IndexOf(PlatformCall call) {
  return static_cast<int>(call);
}

}  // namespace

const char* NameOf(PlatformCall call) {
  return kNames[IndexOf(call)];
}

bool CanFail(PlatformCall call) {
  return kFailable[IndexOf(call)];
}

bool FailCall(PlatformCall call, int64_t n, FailureMode mode) {
  const int index = IndexOf(call);
  Gate().armed[index] = Arming{};
  if (!CanFail(call) || n < 1)
    return false;
  Gate().armed[index] = Arming{Gate().calls[index] + n, mode};
  return true;
}

void StopFailingCalls() {
  for (Arming& arming : Gate().armed)
    arming = Arming{};
}

int64_t Calls(PlatformCall call) {
  return Gate().calls[IndexOf(call)];
}

int64_t InjectedFailures(PlatformCall call) {
  return Gate().injected[IndexOf(call)];
}

int64_t InjectedFailures() {
  int64_t all = 0;
  for (int64_t injected : Gate().injected)
    all += injected;
  return all;
}

namespace internal {

bool CallFails(PlatformCall call) {
  GateState& gate = Gate();
  const int index = IndexOf(call);
  const int64_t number = ++gate.calls[index];
  const Arming& arming = gate.armed[index];
  const bool fails = arming.failingAt != 0 &&
                     (arming.mode == FailureMode::kOnlyTheNth ? number == arming.failingAt
                                                              : number >= arming.failingAt);
  if (fails)
    ++gate.injected[index];
  return fails;
}

void ResetGate() {
  Gate() = GateState{};
}

}  // namespace internal
}  // namespace simulated_windows
