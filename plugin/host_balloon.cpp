#include "plugin/host_balloon.h"

#include "plugin/plugin_state.h"

bool IsHostBalloonWindow(platform::Window window) {
  // Any program can set the property, so only a window of the host's own thread (the thread that
  // calls the plug-in) is taken. A handle that no longer names a window belongs to no thread, and
  // one that the system has handed to an unmarked window lacks the property: both fail here.
  return window != nullptr && platform::IsWindowOfCurrentThread(window) &&
         platform::GetWindowProperty(window, kBalloonWindowProperty) != nullptr;
}

void StopRefreshTimer() {
  // Only on the window that the timer was started on. A closed balloon took its timer with it,
  // and its handle may by now name another window, whose timer 1 is not the plug-in's.
  if (pluginState.timerActive == 1 && IsHostBalloonWindow(pluginState.hostWindow))
    platform::KillTimer(pluginState.hostWindow, kRefreshTimerId);
}
