// The year-by-year walk, the plain definition of day numbers that the closed-form conversions must
// reproduce: each call walks the years one by one from year 1, applying the leap-year rule on
// each step, and the months from January. Shared by the tests and the conversion benchmark.
#pragma once

#include <cstdint>

#include "calendar/calendar_date.h"

inline int32_t WalkedYearLength(int32_t year) {
  return IsLeapYear(year) ? 366 : 365;
}

inline int32_t WalkedDayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  int32_t dayNumber = 365 * (year - 1);
  for (int32_t y = 1; y <= year - 1; ++y) {
    if (IsLeapYear(y))
      dayNumber += 1;
  }
  for (int32_t m = 1; m <= month - 1; ++m) {
    dayNumber += DaysInMonth(year, m);
  }
  return dayNumber + day;
}

inline void WalkedDateFromDayNumber(int32_t dayNumber, int32_t& year, int32_t& month,
                                    int32_t& day) {
  int32_t y = 1;
  int32_t throughPreviousYear = 0;
  while (throughPreviousYear + WalkedYearLength(y) < dayNumber) {
    throughPreviousYear += WalkedYearLength(y);
    ++y;
  }
  const int32_t dayOfYear = dayNumber - throughPreviousYear;
  int32_t m = 1;
  int32_t throughPreviousMonth = 0;
  while (throughPreviousMonth + DaysInMonth(y, m) < dayOfYear) {
    throughPreviousMonth += DaysInMonth(y, m);
    ++m;
  }
  year = y;
  month = m;
  day = dayOfYear - throughPreviousMonth;
}
