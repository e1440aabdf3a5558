// The host's balloon window as the plug-in knows it: the property that marks it and the refresh
// timer that the plug-in runs on it. Registration and unload stop that timer; the painting layer
// above starts and re-times it (painting/refresh_timer.h).
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr uintptr_t kRefreshTimerId = 1;

constexpr char kBalloonWindowProperty[] = "__QWA_FUKIDASHI_TAG";

// A window is the host's balloon while it belongs to the calling thread and carries the balloon
// property with a non-null value.
bool IsHostBalloonWindow(platform::Window window);

// Stops timer 1 on pluginState.hostWindow when one was started there and that window is still
// the balloon (the result of KillTimer is ignored).
void StopRefreshTimer();
