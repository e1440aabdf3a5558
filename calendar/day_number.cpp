// The leap-year rule, the month lengths and the conversions between dates and day numbers.
// The conversions are closed formulas (calendar/day_count.h): no table, no cache, no walk.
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

int32_t DayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  // The common case, a month 1 to 12 of a year a valid date can hold, in 32-bit arithmetic
  // without a branch on the month: the same formula as DayCountFromDate, whose year needs no
  // shift here and whose sums stay below 2^32 (365 * 5879611 < 2^31). Every other input takes
  // the 64-bit form. Past the last 32-bit day number the count wraps (unsigned arithmetic).
  const uint32_t m = static_cast<uint32_t>(month);
  const uint32_t y = static_cast<uint32_t>(year);
  if (m - 1u < 12u && y - 1u < static_cast<uint32_t>(kLargestValidYear)) {
    const uint32_t janFeb = m < 3 ? 1u : 0u;
    const uint32_t marchYear = y - janFeb;
    const uint32_t marchMonth = m + 12u * janFeb;
    const uint32_t centuries = marchYear / 100;
    const uint32_t count = 365 * marchYear + marchYear / 4 - centuries + centuries / 4 +
                           (979 * marchMonth - 2919) / 32 + static_cast<uint32_t>(day) -
                           static_cast<uint32_t>(calendar_detail::kMarchYearZeroOffset);
    return static_cast<int32_t>(count);
  }
  return static_cast<int32_t>(
      static_cast<uint32_t>(calendar_detail::DayCountFromDate(year, month, day)));
}

void DateFromDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  if (dayNumber < 1) {
    // Day 0 is where the year-by-year walk stops at once: year 1, month 1, day 0. A negative
    // number names no date at all.
    const bool dayZero = dayNumber == 0;
    year = dayZero ? 1 : 0;
    month = dayZero ? 1 : 0;
    day = 0;
    return;
  }
  const calendar_detail::CivilDate date = calendar_detail::CivilFromDayCount(dayNumber);
  year = date.year;
  month = date.month;
  day = date.day;
}
