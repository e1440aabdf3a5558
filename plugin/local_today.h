// Today as the calendar frames it: the date in the system's own time zone.
#pragma once

#include <cstdint>

#include "calendar/day_number.h"
#include "platform/platform.h"

// The day number of today's local date; 0 when the system cannot say it or says no date of the
// years 1 to 9999.
inline int32_t LocalTodayDayNumber() {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  if (!platform::GetLocalDate(year, month, day))
    return 0;
  if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month))
    return 0;
  return DayNumberFromDate(year, month, day);
}
