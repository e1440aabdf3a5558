// The leap-year rule, the month lengths and the day count of the dates that the conversions'
// formulas (calendar/day_count.h, inline in day_number.h) do not cover.
#include "day_number.h"

bool IsLeapYear(int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month) {
  switch (month) {
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return 31;
    default:
      return 0;  // no such month
  }
}

// A month below 1 counts none of the months of its year and a month above 12 all twelve; the
// year is moved into the first 400 years by whole cycles, whose days are added back. The count
// is exact modulo 2^32 and wraps to 32 bits like the day that is added.
uint32_t calendar_detail::OutOfRangeDayZero(int32_t year, int32_t month) {
  int64_t fullYear = year;
  uint32_t fullMonth = static_cast<uint32_t>(month);
  if (month < 1) {
    fullMonth = 1;
  } else if (month > 12) {
    fullMonth = 1;
    ++fullYear;
  }
  const CycleYear cycle = InFirstCycle(fullYear);
  const uint64_t cycleDays = static_cast<uint64_t>(cycle.cycles * kDaysPerCycle);
  return DayNumberOfDayZero(static_cast<uint32_t>(cycle.cycleYear), fullMonth) +
         static_cast<uint32_t>(cycleDays);
}
