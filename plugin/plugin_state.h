// The plug-in's process-wide variables, alive from load to unload and used by the host's UI
// thread only (every export, the load and unload notifications and the timer callback run there).
#pragma once

#include <cstdint>

#include "platform/platform.h"

class MonthGrid;

struct PluginState {
  char* targetPath;             // owned copy of the registered path; null when none
  MonthGrid* monthGrid;         // owned grid of the registered month; null when not recognised
  int32_t firstPaintPending;    // the next paint with a grid is the first since load/registration
  int32_t firstTimerPeriod;     // the refresh timer still runs with its first period
  platform::Window hostWindow;  // the balloon window the timer runs on; null when none is known
  platform::Rect memoRect;      // memo text area of the latest paint: what the next tick repaints
  int32_t memoScrollOffset;     // memo lines skipped at the top
  int32_t timerActive;          // a refresh timer was started on hostWindow
  platform::Module moduleInstance;
};

// The values a freshly mapped image holds, before the load notification runs.
constexpr PluginState kInitialPluginState{
    .targetPath = nullptr,
    .monthGrid = nullptr,
    .firstPaintPending = 1,
    .firstTimerPeriod = 0,
    .hostWindow = nullptr,
    .memoRect = {0, 0, 0, 0},
    .memoScrollOffset = 0,
    .timerActive = 0,
    .moduleInstance = nullptr,
};

// Constant-initialised: no constructor runs, so the state is in place before DllMain.
extern PluginState pluginState;

// Releases the path copy and destroys the month grid, leaving both null.
void ReleaseRegistration();
