// Closed-form day counts of the proleptic Gregorian calendar in 64-bit arithmetic: the common
// ground of the day-number conversions, of the range check in CalendarDate::SetDate and of the
// text-buffer sizes. The formulas are those of Neri and Schneider ("Euclidean affine functions
// and applications to calendar algorithms", 2021), on a year that begins on 1 March so that the
// leap day is the last day of its year.
#pragma once

#include <cstdint>
#include <limits>

namespace calendar_detail {

constexpr int64_t kLargestDayNumber = std::numeric_limits<int32_t>::max();

// The calendar repeats every 400 years (146097 days). Moving every 32-bit year up by a whole
// number of such cycles keeps the year non-negative, so the divisions below are unsigned ones.
constexpr int64_t kShiftCycles = 5368710;  // 400 * kShiftCycles > 2^31 + 1
constexpr int64_t kShiftYears = 400 * kShiftCycles;
constexpr int64_t kShiftDays = 146097 * kShiftCycles;

// 1 January of year 1 lies 306 days after 1 March of year 0 (the count below starts there at 0),
// and its day number is 1.
constexpr int64_t kMarchYearZeroOffset = 306;

// The day number of (year, month, day), exact for every date, and free of overflow for every
// 32-bit input. A month below 1 counts no months of the year and a month above 12 all twelve,
// as the year-by-year walk counts them; a day outside its month simply counts on. Years below 1
// continue the calendar backwards (year 0 is a leap year).
constexpr int64_t DayCountFromDate(int32_t year, int32_t month, int32_t day) {
  int64_t fullYear = year;
  uint64_t fullMonth = static_cast<uint32_t>(month);
  if (month < 1) {
    fullMonth = 1;
  } else if (month > 12) {
    fullMonth = 1;
    ++fullYear;
  }
  const uint64_t janFeb = fullMonth <= 2 ? 1 : 0;
  const uint64_t marchYear = static_cast<uint64_t>(fullYear + kShiftYears) - janFeb;
  const uint64_t marchMonth = janFeb != 0 ? fullMonth + 12 : fullMonth;  // 3 = March .. 14 = Feb
  const uint64_t centuries = marchYear / 100;
  const uint64_t daysBeforeYear = 365 * marchYear + marchYear / 4 - centuries + centuries / 4;
  const uint64_t daysBeforeMonth = (979 * marchMonth - 2919) / 32;
  return static_cast<int64_t>(daysBeforeYear + daysBeforeMonth) - kShiftDays -
         kMarchYearZeroOffset + day;
}

struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
};

// The date of a day number of 1 or more (any positive 32-bit value).
constexpr CivilDate CivilFromDayCount(int32_t dayNumber) {
  const uint64_t sinceMarch = static_cast<uint64_t>(dayNumber) + kMarchYearZeroOffset - 1;
  const uint64_t n1 = 4 * sinceMarch + 3;
  const uint64_t centuries = n1 / 146097;
  const uint64_t dayOfCentury = n1 % 146097 / 4;
  const uint64_t n2 = 4 * dayOfCentury + 3;
  const uint64_t u2 = 2939745 * n2;
  const uint64_t yearOfCentury = u2 >> 32;
  const uint64_t dayOfYear = (u2 & 0xffffffffu) / 2939745 / 4;  // 0 = 1 March
  const uint64_t n3 = 2141 * dayOfYear + 197913;
  const uint64_t marchMonth = n3 >> 16;  // 3 = March .. 14 = February
  const uint64_t dayOfMonth = (n3 & 0xffffu) / 2141;
  const uint64_t janFeb = dayOfYear >= 306 ? 1 : 0;
  return CivilDate{static_cast<int32_t>(100 * centuries + yearOfCentury + janFeb),
                   static_cast<int32_t>(janFeb != 0 ? marchMonth - 12 : marchMonth),
                   static_cast<int32_t>(dayOfMonth + 1)};
}

// The day of week of any 64-bit day count, 0 = Sunday to 6 = Saturday (day 1 is a Monday).
constexpr int32_t WeekdayOfDayCount(int64_t dayCount) {
  return static_cast<int32_t>((dayCount % 7 + 7) % 7);
}

// The date of the last 32-bit day number (11 July 5879611): no later date can be held.
constexpr CivilDate kLastDate = CivilFromDayCount(static_cast<int32_t>(kLargestDayNumber));

constexpr bool IsAfterTheLastDate(int32_t year, int32_t month, int32_t day) {
  if (year != kLastDate.year)
    return year > kLastDate.year;
  if (month != kLastDate.month)
    return month > kLastDate.month;
  return day > kLastDate.day;
}

constexpr int32_t DecimalDigitCount(int64_t value) {
  int32_t digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace calendar_detail
