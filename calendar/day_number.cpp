// The leap-year rule, the month lengths and the conversions between dates and day numbers. Both
// conversions are the closed formulas of calendar/day_count.h, a few multiplications and shifts
// whatever the year: the month grid and every holiday lookup convert a date per cell.
#include "calendar_date.h"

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

namespace {

using calendar_detail::DayNumberOfDayZero;

// What no valid date has: a month outside 1 to 12 or a year outside 1 to the last year of the
// day numbers. A month below 1 counts none of the months of its year and a month above 12 all
// twelve; the year is moved into the first 400 years by whole cycles, whose days are added back.
// The count is exact modulo 2^32 and wraps to 32 bits like the day that is added.
uint32_t OutOfRangeDayZero(int32_t year, int32_t month) {
  int64_t fullYear = year;
  uint32_t fullMonth = static_cast<uint32_t>(month);
  if (month < 1) {
    fullMonth = 1;
  } else if (month > 12) {
    fullMonth = 1;
    ++fullYear;
  }
  const calendar_detail::CycleYear cycle = calendar_detail::InFirstCycle(fullYear);
  const uint64_t cycleDays = static_cast<uint64_t>(cycle.cycles * calendar_detail::kDaysPerCycle);
  return DayNumberOfDayZero(static_cast<uint32_t>(cycle.cycleYear), fullMonth) +
         static_cast<uint32_t>(cycleDays);
}

}  // namespace

int32_t DayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  const uint32_t y = static_cast<uint32_t>(year);
  const uint32_t m = static_cast<uint32_t>(month);
  const bool inTheFormulasDomain =
      m - 1u < 12u && y - 1u < calendar_detail::kLastYearOfTheDayNumbers;
  const uint32_t dayZero =
      inTheFormulasDomain ? DayNumberOfDayZero(y, m) : OutOfRangeDayZero(year, month);
  // A date past the last 32-bit day number gives its count wrapped to 32 bits (SetDate refuses
  // such dates); so does a day outside its month, which simply counts on.
  return static_cast<int32_t>(dayZero + static_cast<uint32_t>(day));
}

void DateFromDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  if (dayNumber < 1) {
    // Day 0 is the day before 1 January of year 1: year 1, month 1, day 0. A negative number
    // names no date at all.
    const bool dayZero = dayNumber == 0;
    year = dayZero ? 1 : 0;
    month = dayZero ? 1 : 0;
    day = 0;
    return;
  }
  const calendar_detail::CivilDate date =
      calendar_detail::CivilFromDayNumber(static_cast<uint32_t>(dayNumber));
  year = date.year;
  month = date.month;
  day = date.day;
}
