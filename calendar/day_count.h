// The two day-count formulas of the proleptic Gregorian calendar, from a year and month to a day
// number and from a day number to a date, and what follows from them: the last date a 32-bit day
// number names and the size of the longest year in text. The formulas are those of Neri and
// Schneider ("Euclidean affine functions and applications to calendar algorithms", 2021): they
// count on a year that begins on 1 March, so that the leap day is the last day of its year and
// the months from March on have a fixed pattern of lengths. Each intermediate value carries its
// range over the whole domain of its formula; every value stays within its unsigned type, so no
// step overflows or wraps.
#pragma once

#include <cstdint>
#include <limits>

namespace calendar_detail {

constexpr int64_t kLargestDayNumber = std::numeric_limits<int32_t>::max();

// 1 January of year 1, day number 1, lies 306 days after 1 March of year 0.
constexpr uint32_t kDaysFromMarchOfYearZero = 306;

// The year of the last 32-bit day number, 2147483647 (11 July 5879611).
constexpr uint32_t kLastYearOfTheDayNumbers = 5879611;

// The Gregorian calendar repeats every 400 years, which are 146097 days: 20871 whole weeks.
constexpr int64_t kYearsPerCycle = 400;
constexpr int64_t kDaysPerCycle = 146097;

// The day number of day 0 of a month, the day before its 1st: the day number of (year, month,
// day) is this plus day. Domain: year 1 to kLastYearOfTheDayNumbers, month 1 to 12. Range: 0
// (the day before 1 January of year 1) to 2147483789 (day 0 of December 5879611), which exceeds
// the 32-bit day numbers for the months after July of the last year but still fits 32 unsigned
// bits, also with any day of the month added.
constexpr uint32_t DayNumberOfDayZero(uint32_t year, uint32_t month) {
  const uint32_t janFeb = month < 3 ? 1 : 0;        // [0, 1]: counts with the year before
  const uint32_t marchYear = year - janFeb;         // [0, 5879611]
  const uint32_t marchMonth = month + 12 * janFeb;  // [3, 14]: 3 = March .. 14 = February
  const uint32_t centuries = marchYear / 100;       // [0, 58796]
  const uint32_t daysBeforeYear =                   // [0, 2147483820]
      365 * marchYear + marchYear / 4 - centuries + centuries / 4;
  const uint32_t daysBeforeMonth = (979 * marchMonth - 2919) / 32;         // [0, 337]
  const uint32_t sinceMarchOfYearZero = daysBeforeYear + daysBeforeMonth;  // [306, 2147484095]
  return sinceMarchOfYearZero - kDaysFromMarchOfYearZero;                  // [0, 2147483789]
}

struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
};

// The date of a day number. Domain: 1 to 2147483647. The 64-bit steps are those whose values
// exceed 32 bits.
constexpr CivilDate CivilFromDayNumber(uint32_t dayNumber) {
  const uint64_t sinceMarch =
      uint64_t{dayNumber} + kDaysFromMarchOfYearZero - 1;                // [306, 2147483952]
  const uint64_t n1 = 4 * sinceMarch + 3;                                // [1227, 8589935811]
  const uint32_t centuries = static_cast<uint32_t>(n1 / 146097);         // [0, 58796]
  const uint32_t dayOfCentury = static_cast<uint32_t>(n1 % 146097 / 4);  // [0, 36524]
  const uint32_t n2 = 4 * dayOfCentury + 3;                              // [3, 146099]
  const uint64_t u2 = uint64_t{2939745} * n2;                            // [8819235, 429493804755]
  const uint32_t yearOfCentury = static_cast<uint32_t>(u2 >> 32);        // [0, 99]
  const uint32_t dayOfYear = static_cast<uint32_t>(u2 & 0xffffffffu) / 2939745 / 4;  // [0, 365]
  const uint32_t n3 = 2141 * dayOfYear + 197913;      // [197913, 979378]
  const uint32_t marchMonth = n3 >> 16;               // [3, 14]: 3 = March .. 14 = February
  const uint32_t dayOfMonth = (n3 & 0xffffu) / 2141;  // [0, 30]
  const uint32_t janFeb = dayOfYear >= 306 ? 1 : 0;   // [0, 1]: January and February
  return CivilDate{static_cast<int32_t>(100 * centuries + yearOfCentury + janFeb),  // [1, 5879611]
                   static_cast<int32_t>(marchMonth - 12 * janFeb),                  // [1, 12]
                   static_cast<int32_t>(dayOfMonth + 1)};                           // [1, 31]
}

constexpr CivilDate kLastDate = CivilFromDayNumber(static_cast<uint32_t>(kLargestDayNumber));
static_assert(kLastDate.year == kLastYearOfTheDayNumbers && kLastDate.month == 7 &&
              kLastDate.day == 11);
static_assert(DayNumberOfDayZero(kLastYearOfTheDayNumbers, 7) + 11 == kLargestDayNumber);

constexpr bool IsAfterTheLastDate(int32_t year, int32_t month, int32_t day) {
  if (year != kLastDate.year)
    return year > kLastDate.year;
  if (month != kLastDate.month)
    return month > kLastDate.month;
  return day > kLastDate.day;
}

// A year as a year of the first 400 years, which have the same dates on the same days of week,
// and the number of whole cycles between the two: year = cycleYear + 400 * cycles.
struct CycleYear {
  int32_t cycleYear;  // 1 to 400
  int64_t cycles;
};

constexpr CycleYear InFirstCycle(int64_t year) {
  const int64_t cycleYear = ((year - 1) % kYearsPerCycle + kYearsPerCycle) % kYearsPerCycle + 1;
  return CycleYear{static_cast<int32_t>(cycleYear), (year - cycleYear) / kYearsPerCycle};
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
