// The year-by-year walk, the plain definition of day numbers that the closed-form conversions must
// reproduce: each call walks the years one by one from year 1, applying the leap-year rule on
// each step, and the months from January. The rules are its own: every fourth year is a leap
// year, but not every hundredth, yet every four-hundredth; the months have the lengths of the
// table below, February one day more in a leap year. Months outside 1 to 12 have no days. Shared
// by the tests and the conversion benchmark.
#pragma once

#include <cstdint>

inline bool WalkedIsLeapYear(int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline int32_t WalkedYearLength(int32_t year) {
  return WalkedIsLeapYear(year) ? 366 : 365;
}

inline int32_t WalkedDaysInMonth(int32_t year, int32_t month) {
  constexpr int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && WalkedIsLeapYear(year) ? 29 : kLengths[month - 1];
}

inline int32_t WalkedDayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  int32_t dayNumber = 365 * (year - 1);
  for (int32_t y = 1; y <= year - 1; ++y) {
    if (WalkedIsLeapYear(y))
      dayNumber += 1;
  }
  for (int32_t m = 1; m <= month - 1; ++m) {
    dayNumber += WalkedDaysInMonth(year, m);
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
  while (throughPreviousMonth + WalkedDaysInMonth(y, m) < dayOfYear) {
    throughPreviousMonth += WalkedDaysInMonth(y, m);
    ++m;
  }
  year = y;
  month = m;
  day = dayOfYear - throughPreviousMonth;
}
