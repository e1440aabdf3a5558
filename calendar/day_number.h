// The day numbers of the calendar model and the rules they rest on: the leap-year rule, the
// month lengths, the day of week of a day number and the conversions between a date and its day
// number (the formulas are in day_count.h; the dates they do not cover are counted in
// day_number.cpp).
#pragma once

#include <cstdint>

#include "day_count.h"

// The leap-year rule of the whole calendar model: divisible by 4 and not by 100, or by 400.
bool IsLeapYear(int32_t year);

// The month lengths of the whole calendar model: 28 to 31 for a month 1 to 12. Any other month
// has no days and gives 0, so that no day of it passes a check against its length.
int32_t DaysInMonth(int32_t year, int32_t month);

namespace calendar_detail {
// The day number of day 0 of any month of any year, exact modulo 2^32: for the months outside
// the domain of DayNumberOfDayZero (day_count.h). Cold: no valid date comes here, so that the
// compiler keeps the call out of the way of the formula's straight path.
[[gnu::cold]] uint32_t OutOfRangeDayZero(int32_t year, int32_t month);
}  // namespace calendar_detail

// The day of week of a day number of 0 or more, 0 = Sunday to 6 = Saturday: day 1, 1 January of
// year 1, is a Monday, and the days of week repeat every seven day numbers.
inline int32_t DayOfWeekOfDayNumber(int32_t dayNumber) {
  return dayNumber % 7;
}
constexpr int32_t kSunday = 0;
constexpr int32_t kMonday = 1;
constexpr int32_t kSaturday = 6;

// The two conversions are inline, so that a caller pays no call: the month grid and every holiday
// lookup convert a date per cell.

// Day number 1 is 1 January of year 1. Meant for valid dates and checks nothing; it never
// overflows: a date past the last 32-bit day number gives its count wrapped to 32 bits (SetDate
// refuses such dates), a month below 1 counts none of the months of its year and a month above 12
// all twelve, and a day outside its month counts on from the month's first day.
inline int32_t DayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  const uint32_t y = static_cast<uint32_t>(year);
  const uint32_t m = static_cast<uint32_t>(month);
  const uint32_t d = static_cast<uint32_t>(day);
  // The domain of the formula, checked on the year that it counts with.
  if (m - 1u < 12u && calendar_detail::MarchYear(y, m) <= calendar_detail::kLastYearOfTheDayNumbers)
      [[likely]]
    return static_cast<int32_t>(calendar_detail::DayNumberOfDayZero(y, m) + d);
  return static_cast<int32_t>(calendar_detail::OutOfRangeDayZero(year, month) + d);
}

// The date of a day number. Day number 0 gives year 1, month 1, day 0 (the day before 1 January
// of year 1). A negative day number names no date and gives year, month and day 0.
inline void DateFromDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  if (dayNumber < 1) [[unlikely]] {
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
