// Puts the year-by-year walk in place of the closed-form day-number conversions, for measuring
// a paint as it would cost with the walk. Linked with -Wl,--wrap for both functions, so every
// call from the calendar's other files lands here.
#include <cstdint>

#include "tests/calendar/year_walk.h"

extern "C" int32_t __wrap__Z17DayNumberFromDateiii(int32_t year, int32_t month, int32_t day) {
  return WalkedDayNumberFromDate(year, month, day);
}

extern "C" void __wrap__Z17DateFromDayNumberiRiS_S_(int32_t dayNumber, int32_t& year,
                                                    int32_t& month, int32_t& day) {
  if (dayNumber < 0) {  // names no date; the walk is defined from day 0 on
    year = month = day = 0;
    return;
  }
  WalkedDateFromDayNumber(dayNumber, year, month, day);
}
