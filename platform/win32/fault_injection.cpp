// The counters and the census behind the fault-injecting gate. Compiled only into the Windows
// fault tests; everything runs on the one thread that calls the plug-in.
#include "fault_injection.h"

#include <set>

namespace platform::win32::faults {

namespace {

constexpr const char* kNames[] = {
#define MEQ_NAME(name, failure, ...) #name,
    MEQ_WIN32_SYSTEM_CALLS(MEQ_NAME)
#undef MEQ_NAME
};
constexpr bool kFailable[] = {
#define MEQ_FAILABLE(name, failure, ...) failure::kCanFail,
    MEQ_WIN32_SYSTEM_CALLS(MEQ_FAILABLE)
#undef MEQ_FAILABLE
};
static_assert(sizeof kNames / sizeof kNames[0] == kSystemCallCount);
constexpr const char* kResourceNames[] = {"drawing objects", "heap blocks", "file handles",
                                          "file descriptors", "files"};
static_assert(sizeof kResourceNames / sizeof kResourceNames[0] == kResourceKinds);

struct Counters {
  int64_t calls[kSystemCallCount] = {};
  int armed = -1;  // the armed call, or -1
  int64_t failingFrom = 0;
  FailureMode mode = FailureMode::kOnlyTheNth;
  int64_t injected = 0;
};
Counters counters;

struct Census {
  std::set<const void*> live[kResourceKinds];
  int64_t foreign[kResourceKinds] = {};
};
Census census;

int IndexOf(SystemCall call) {
  return static_cast<int>(call);
}

}  // namespace

const char* NameOf(SystemCall call) {
  return kNames[IndexOf(call)];
}

const char* NameOf(Resource kind) {
  return kResourceNames[static_cast<int>(kind)];
}

bool CanFail(SystemCall call) {
  return kFailable[IndexOf(call)];
}

bool CountCall(SystemCall call) {
  const int index = IndexOf(call);
  const int64_t number = ++counters.calls[index];
  if (index != counters.armed)
    return false;
  const bool fails = counters.mode == FailureMode::kOnlyTheNth ? number == counters.failingFrom
                                                               : number >= counters.failingFrom;
  if (fails)
    ++counters.injected;
  return fails;
}

bool Arm(SystemCall call, int64_t n, FailureMode mode) {
  Disarm();
  if (!CanFail(call) || n < 1)
    return false;
  counters.armed = IndexOf(call);
  counters.failingFrom = n;
  counters.mode = mode;
  return true;
}

void Disarm() {
  counters = Counters{};
}

int64_t Calls(SystemCall call) {
  return counters.calls[IndexOf(call)];
}

int64_t InjectedFailures() {
  return counters.injected;
}

void NoteMade(Resource kind, const void* resource) {
  census.live[static_cast<int>(kind)].insert(resource);
}

void NoteReleased(Resource kind, const void* resource) {
  const int index = static_cast<int>(kind);
  if (census.live[index].erase(resource) == 0)
    ++census.foreign[index];
}

int64_t Live(Resource kind) {
  return static_cast<int64_t>(census.live[static_cast<int>(kind)].size());
}

int64_t ForeignReleases(Resource kind) {
  return census.foreign[static_cast<int>(kind)];
}

}  // namespace platform::win32::faults
