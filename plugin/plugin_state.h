// The plug-in's process-wide variables, alive from load to unload and used by the host's UI
// thread only (every export, the load and unload notifications and the timer callback run there).
#pragma once

#include <cstdint>

#include "calendar/days_of_month.h"
#include "platform/platform.h"

class MonthGrid;

struct PluginState {
  char* targetPath;  // owned copy of the registered path; null when none
  // The registered month and the month shown (MonthSerial, month_shown.h), 0 when the registered
  // name gives none; they differ only while the settings show today's month. The month shown is
  // set by ShowMonth alone, with its grid and memo path.
  int32_t registeredMonth;
  int32_t shownMonth;
  MonthGrid* monthGrid;       // owned grid of the month shown; null when no month is recognised
  const char* memoPath;       // the memo of the month shown: targetPath or otherMonthPath
  char* otherMonthPath;       // owned: the registered path named for another month; null until one
  int32_t firstPaintPending;  // the next paint with a grid is the first since load/registration
  int32_t firstTimerPeriod;   // the refresh timer still runs with its first period
  platform::Window hostWindow;  // the balloon window the timer runs on; null when none is known
  platform::Rect memoRect;      // memo text area of the latest paint: what the next tick repaints
  int32_t memoScrollOffset;     // memo lines skipped at the top
  int32_t timerActive;          // a refresh timer was started on hostWindow
  platform::Module moduleInstance;
  // What the latest whole paint showed beyond the month itself, and whether the calendar has
  // changed since (the settings or the memo's marks, found by a paint of the memo alone): then
  // the next tick repaints the whole content rectangle of the latest paint, not the memo alone.
  platform::Rect contentRect;
  bool calendarStale;
  int32_t paintedToday;         // the day number framed as today; 0 when none was
  DaysOfMonth paintedMemoDays;  // the days marked for the memo's lines
};

// The values a freshly mapped image holds, before the load notification runs.
constexpr PluginState kInitialPluginState{
    .targetPath = nullptr,
    .registeredMonth = 0,
    .shownMonth = 0,
    .monthGrid = nullptr,
    .memoPath = nullptr,
    .otherMonthPath = nullptr,
    .firstPaintPending = 1,
    .firstTimerPeriod = 0,
    .hostWindow = nullptr,
    .memoRect = {0, 0, 0, 0},
    .memoScrollOffset = 0,
    .timerActive = 0,
    .moduleInstance = nullptr,
    .contentRect = {0, 0, 0, 0},
    .calendarStale = false,
    .paintedToday = 0,
    .paintedMemoDays = {},
};

// Constant-initialised: no constructor runs, so the state is in place before DllMain.
extern PluginState pluginState;

// Releases the path copies and destroys the month grid, leaving them null and no month shown
// (month_shown.cpp, beside what sets them).
void ReleaseRegistration();
