// Top-level windows in Z order, their enumeration, window properties, invalidation and timers on a
// virtual clock.
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "call_gate.h"
#include "platform.h"
#include "simulated_windows.h"
#include "simulation_internal.h"

namespace simulated_windows {
namespace {

constexpr uint32_t kWmTimer = 0x0113;
constexpr uint32_t kMinimumTimerPeriod = 10;  // USER_TIMER_MINIMUM

struct SimulatedWindow {
  std::thread::id owner;  // a default id belongs to no running thread: "another thread"
  std::vector<std::pair<std::string, void*>> properties;
  std::function<void()> paint;
  bool hasUpdateRegion = false;
};

struct Timer {
  platform::Window window;
  uintptr_t id;
  uint32_t period;
  platform::TimerProc callback;
  uint64_t due;
  uint64_t order;  // timers due at the same time fire in the order they were set
};

struct WindowingState {
  std::vector<std::unique_ptr<SimulatedWindow>> windows;  // live windows
  std::vector<SimulatedWindow*> zOrder;                   // live top-level windows, top first
  // Destroyed windows, kept until the next reset so that their handles are not handed out again
  // by chance; ReuseWindowHandle hands one out on purpose.
  std::vector<std::unique_ptr<SimulatedWindow>> destroyed;
  std::vector<Invalidation> invalidations;
  std::vector<Timer> timers;
  std::vector<TimerEvent> timerEvents;
  uint64_t now = 0;
  uint64_t timerOrder = 0;
  WindowQueries queries{};
  std::function<void()> queryHook;
  bool inQueryHook = false;
};

WindowingState& Windowing() {
  static WindowingState windowing;
  return windowing;
}

SimulatedWindow* Find(platform::Window window) {
  auto* simulated = reinterpret_cast<SimulatedWindow*>(window);
  for (const auto& owned : Windowing().windows) {
    if (owned.get() == simulated)
      return simulated;
  }
  return nullptr;
}

bool OwnedByCallingThread(platform::Window window) {
  SimulatedWindow* simulated = Find(window);
  return simulated != nullptr && simulated->owner == std::this_thread::get_id();
}

platform::Window HandleOf(SimulatedWindow* window) {
  return reinterpret_cast<platform::Window>(window);
}

// What other programs do to their windows before the simulation answers a question about windows.
void RunQueryHook() {
  WindowingState& windowing = Windowing();
  // The hook's own questions, if it asks any, do not run it again.
  if (!windowing.queryHook || windowing.inQueryHook)
    return;
  windowing.inQueryHook = true;
  windowing.queryHook();
  windowing.inQueryHook = false;
}

std::vector<Timer>::iterator FindTimerEntry(platform::Window window, uintptr_t id) {
  auto& timers = Windowing().timers;
  return std::find_if(timers.begin(), timers.end(),
                      [&](const Timer& t) { return t.window == window && t.id == id; });
}

}  // namespace

namespace {

// Makes a fresh or destroyed window live, on top of the Z order.
platform::Window Open(std::unique_ptr<SimulatedWindow> window, Owner owner) {
  WindowingState& windowing = Windowing();
  if (owner == Owner::kCallingThread)
    window->owner = std::this_thread::get_id();
  SimulatedWindow* raw = window.get();
  windowing.windows.push_back(std::move(window));
  windowing.zOrder.insert(windowing.zOrder.begin(), raw);
  return HandleOf(raw);
}

}  // namespace

platform::Window CreateTopLevelWindow(Owner owner) {
  return Open(std::make_unique<SimulatedWindow>(), owner);
}

platform::Window ReuseWindowHandle(platform::Window destroyedWindow, Owner owner) {
  auto& destroyed = Windowing().destroyed;
  auto found = std::find_if(destroyed.begin(), destroyed.end(), [&](const auto& owned) {
    return HandleOf(owned.get()) == destroyedWindow;
  });
  if (found == destroyed.end())
    return nullptr;
  std::unique_ptr<SimulatedWindow> window = std::move(*found);
  destroyed.erase(found);
  return Open(std::move(window), owner);
}

void DestroyWindow(platform::Window window) {
  SimulatedWindow* simulated = Find(window);
  if (simulated == nullptr)
    return;
  WindowingState& windowing = Windowing();
  std::erase(windowing.zOrder, simulated);
  std::erase_if(windowing.timers, [&](const Timer& t) { return t.window == window; });
  auto owned = std::find_if(windowing.windows.begin(), windowing.windows.end(),
                            [&](const auto& live) { return live.get() == simulated; });
  **owned = SimulatedWindow{};  // drops its properties and its paint handler now
  windowing.destroyed.push_back(std::move(*owned));
  windowing.windows.erase(owned);
}

void PlaceWindow(platform::Window window, ZPlace place) {
  SimulatedWindow* simulated = Find(window);
  if (simulated == nullptr)
    return;
  auto& zOrder = Windowing().zOrder;
  std::erase(zOrder, simulated);
  zOrder.insert(place == ZPlace::kTop ? zOrder.begin() : zOrder.end(), simulated);
}

platform::Window TopWindow() {
  RunQueryHook();
  const auto& zOrder = Windowing().zOrder;
  return zOrder.empty() ? nullptr : HandleOf(zOrder.front());
}

platform::Window WindowBelow(platform::Window window) {
  RunQueryHook();
  const auto& zOrder = Windowing().zOrder;
  auto at = std::find(zOrder.begin(), zOrder.end(), Find(window));
  if (at == zOrder.end() || ++at == zOrder.end())
    return nullptr;
  return HandleOf(*at);
}

void SetWindowQueryHook(std::function<void()> hook) {
  Windowing().queryHook = std::move(hook);
}

void SetWindowProperty(platform::Window window, const char* name, void* value) {
  SimulatedWindow* simulated = Find(window);
  if (simulated == nullptr)
    return;
  for (auto& [key, stored] : simulated->properties) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  simulated->properties.emplace_back(name, value);
}

void SetPaintHandler(platform::Window window, std::function<void()> paint) {
  if (SimulatedWindow* simulated = Find(window))
    simulated->paint = std::move(paint);
}

const std::vector<Invalidation>& Invalidations() {
  return Windowing().invalidations;
}

uint64_t Now() {
  return Windowing().now;
}

void Advance(uint64_t milliseconds) {
  WindowingState& windowing = Windowing();
  const uint64_t until = windowing.now + milliseconds;
  for (;;) {
    // The callback may set, reset or kill timers, so the next one is looked up afresh each time.
    auto next = std::min_element(windowing.timers.begin(), windowing.timers.end(),
                                 [](const Timer& a, const Timer& b) {
                                   return a.due != b.due ? a.due < b.due : a.order < b.order;
                                 });
    if (next == windowing.timers.end() || next->due > until)
      break;
    windowing.now = next->due;
    next->due = windowing.now + next->period;
    const Timer fired = *next;
    windowing.timerEvents.push_back(
        {TimerEventKind::kFire, windowing.now, fired.window, fired.id, 0});
    fired.callback(fired.window, kWmTimer, fired.id, static_cast<uint32_t>(windowing.now));
  }
  windowing.now = until;
}

std::optional<TimerInfo> FindTimer(platform::Window window, uintptr_t id) {
  auto found = FindTimerEntry(window, id);
  if (found == Windowing().timers.end())
    return std::nullopt;
  return TimerInfo{found->window, found->id, found->period, found->callback, found->due};
}

size_t RunningTimers() {
  return Windowing().timers.size();
}

const std::vector<TimerEvent>& TimerEvents() {
  return Windowing().timerEvents;
}

WindowQueries CountedWindowQueries() {
  return Windowing().queries;
}

namespace internal {

void ResetWindowsAndTimers() {
  WindowingState& windowing = Windowing();
  // Handles of windows made before the reset name nothing any more.
  windowing.windows.clear();
  windowing.destroyed.clear();
  windowing.zOrder.clear();
  windowing.invalidations.clear();
  windowing.timers.clear();
  windowing.timerEvents.clear();
  windowing.now = 0;
  windowing.queries = {};
  windowing.queryHook = nullptr;
}

}  // namespace internal
}  // namespace simulated_windows

namespace platform {

void EnumerateWindowsOfCurrentThread(WindowVisitor visit, void* context) {
  MEQ_PLATFORM_GATE(EnumerateWindowsOfCurrentThread);
  auto& windowing = simulated_windows::Windowing();
  ++windowing.queries.enumerations;
  // The thread's windows as they are now, highest first; what happens to windows afterwards does
  // not change the list. A listed window that is destroyed before its turn is left out.
  std::vector<simulated_windows::SimulatedWindow*> listed;
  for (simulated_windows::SimulatedWindow* window : windowing.zOrder) {
    if (window->owner == std::this_thread::get_id())
      listed.push_back(window);
  }
  for (simulated_windows::SimulatedWindow* window : listed) {
    simulated_windows::RunQueryHook();
    const Window handle = simulated_windows::HandleOf(window);
    if (simulated_windows::Find(handle) == nullptr)
      continue;
    ++windowing.queries.windowsListed;
    if (!visit(handle, context))
      return;
  }
}

void* GetWindowProperty(Window window, const char* name) {
  MEQ_PLATFORM_GATE(GetWindowProperty);
  simulated_windows::RunQueryHook();
  ++simulated_windows::Windowing().queries.propertyReads;
  simulated_windows::SimulatedWindow* simulated = simulated_windows::Find(window);
  if (simulated == nullptr || name == nullptr)
    return nullptr;
  for (const auto& [key, value] : simulated->properties) {
    if (key == name)
      return value;
  }
  return nullptr;
}

bool IsWindowOfCurrentThread(Window window) {
  MEQ_PLATFORM_GATE(IsWindowOfCurrentThread);
  simulated_windows::RunQueryHook();
  ++simulated_windows::Windowing().queries.ownerChecks;
  return simulated_windows::OwnedByCallingThread(window);
}

uintptr_t SetTimer(Window window, uintptr_t timerId, uint32_t periodMs, TimerProc callback) {
  MEQ_PLATFORM_GATE(SetTimer);
  // Windows binds a window's timers to the thread that owns the window.
  if (!simulated_windows::OwnedByCallingThread(window) || callback == nullptr)
    return 0;
  auto& windowing = simulated_windows::Windowing();
  const uint32_t period = std::max(periodMs, simulated_windows::kMinimumTimerPeriod);
  windowing.timerEvents.push_back(
      {simulated_windows::TimerEventKind::kSet, windowing.now, window, timerId, period});
  auto found = simulated_windows::FindTimerEntry(window, timerId);
  if (found != windowing.timers.end()) {
    // Setting a running timer again replaces its period and callback and starts it over.
    found->period = period;
    found->callback = callback;
    found->due = windowing.now + period;
  } else {
    windowing.timers.push_back(
        {window, timerId, period, callback, windowing.now + period, windowing.timerOrder++});
  }
  return timerId;
}

bool KillTimer(Window window, uintptr_t timerId) {
  MEQ_PLATFORM_GATE(KillTimer);
  auto& windowing = simulated_windows::Windowing();
  auto found = simulated_windows::FindTimerEntry(window, timerId);
  windowing.timerEvents.push_back(
      {simulated_windows::TimerEventKind::kKill, windowing.now, window, timerId, 0});
  if (found == windowing.timers.end())
    return false;
  windowing.timers.erase(found);
  return true;
}

bool InvalidateRect(Window window, const Rect* rect, bool erase) {
  MEQ_PLATFORM_GATE(InvalidateRect);
  simulated_windows::SimulatedWindow* simulated = simulated_windows::Find(window);
  if (simulated == nullptr)
    return false;
  simulated_windows::Windowing().invalidations.push_back(
      {window, rect != nullptr ? *rect : Rect{0, 0, 0, 0}, erase});
  simulated->hasUpdateRegion = true;
  return true;
}

bool UpdateWindow(Window window) {
  MEQ_PLATFORM_GATE(UpdateWindow);
  simulated_windows::SimulatedWindow* simulated = simulated_windows::Find(window);
  if (simulated == nullptr)
    return false;
  if (!simulated->hasUpdateRegion)
    return true;
  simulated->hasUpdateRegion = false;
  // The paint runs before UpdateWindow returns, nested in whatever called it.
  if (simulated->paint) {
    std::function<void()> paint = simulated->paint;
    paint();
  }
  return true;
}

}  // namespace platform
