// Puts the year-by-year walk in place of the closed-form day-number conversions, for measuring
// a paint as it would cost with the walk. The conversions are inline functions of
// calendar/day_number.h (their formulas in calendar/day_count.h); paint_bench_walk compiles the
// calendar without inlining, so that each conversion is a call of the function's weak out-of-line
// copy, and these strong definitions of the same two symbols take its place at link time.
#include <cstdint>

#include "tests/oracles/year_walk.h"

extern "C" int32_t _Z17DayNumberFromDateiii(int32_t year, int32_t month, int32_t day) {
  return WalkedDayNumberFromDate(year, month, day);
}

extern "C" void _Z17DateFromDayNumberiRiS_S_(int32_t dayNumber, int32_t& year, int32_t& month,
                                             int32_t& day) {
  if (dayNumber < 0) {  // names no date; the walk is defined from day 0 on
    year = month = day = 0;
    return;
  }
  WalkedDateFromDayNumber(dayNumber, year, month, day);
}
