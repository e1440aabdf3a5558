// The month that the calendar and the memo show, and the memo file of that month. The registered
// file's name gives a month; while the settings ask for today's month, the month shown follows
// the local date instead, and its memo is the file beside the registered one whose name has that
// month's YYYYMM. The month shown is set here alone, and the paint, the memo reader and the
// companion files read it from pluginState (shownMonth, monthGrid, memoPath).
#pragma once

#include <cstdint>

#include "plugin/plugin_state.h"
#include "plugin/settings.h"

// A month as one number, year * 12 + month - 1: 12 (January of year 1) to 119999 (December 9999);
// 0 for none.
constexpr int32_t MonthSerial(int32_t year, int32_t month) {
  return year * 12 + month - 1;
}

// The month that the settings ask for: the registered one, or with month=current the month of
// today, `todaysMonth` (0 when the local date could not be read, or lay outside the years 1 to
// 9999, and then the month shown stays as it is).
inline int32_t WantedMonth(const BalloonSettings& settings, int32_t todaysMonth) {
  if (settings.monthShown != MonthShown::kToday)
    return pluginState.registeredMonth;
  return todaysMonth != 0 ? todaysMonth : pluginState.shownMonth;
}

// Makes `serial` the month shown: its grid, its memo path, the memo back at its first line, and
// the files of the two months after it, created when missing. False, and nothing changed, when
// it is shown already or its memo path cannot be had (memory is short; the next paint tries
// again). Before a grid exists (at registration) the grid is made; false when that fails.
bool ShowMonth(int32_t serial);
