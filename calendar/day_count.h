// The two day-count formulas of the proleptic Gregorian calendar, from a year and month to a day
// number and from a day number to a date, and what follows from them: the last date a 32-bit day
// number names and the size of the longest year in text. Both count on a year that begins on
// 1 March, so that the leap day is the last day of its year and the months from March on have a
// fixed pattern of lengths. Each intermediate value carries its range over the whole domain of
// its formula; every value stays within its unsigned type, so no step overflows or wraps, but
// where adding all ones takes 1 off or adding a two's complement subtracts, and where the day 0 of
// a month of year 0 lies below day number 0.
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

// All ones (-1) for January and February, which count with the year before; else 0: the sign of
// month - 3, for a month 1 to 12.
constexpr uint32_t JanuaryOrFebruary(uint32_t month) {
  return static_cast<uint32_t>(static_cast<int32_t>(month - 3) >> 31);
}

// The year of a month counted from 1 March: the year before for January and February (all ones
// take 1 off).
constexpr uint32_t MarchYear(uint32_t year, uint32_t month) {
  return year + JanuaryOrFebruary(month);
}

// The days from 1 March to the 1st of each month 1 to 12, in a year that begins on 1 March: the
// values of Neri and Schneider's (979 * m - 2919) / 32 for m = 3 (March) to 14 (February).
inline constexpr uint16_t kDaysFromMarchToMonth[13] = {0,   306, 337, 0,   31,  61, 92,
                                                       122, 153, 184, 214, 245, 275};
static_assert([] {
  for (uint32_t month = 1; month <= 12; ++month) {
    const uint32_t fromMarch = month < 3 ? month + 12 : month;
    if (kDaysFromMarchToMonth[month] != (979 * fromMarch - 2919) / 32)
      return false;
  }
  return true;
}());

// The day number of day 0 of a month, the day before its 1st: the day number of (year, month,
// day) is this plus day. The formula is Neri and Schneider's ("Euclidean affine functions and
// applications to calendar algorithms", 2021), with their month term looked up in
// kDaysFromMarchToMonth, which takes fewer instructions than working it out. Domain: month 1 to
// 12 of a year whose MarchYear is 0 to kLastYearOfTheDayNumbers: the years 1 to
// kLastYearOfTheDayNumbers, and beside them March to December of year 0 and January and February
// of the year after the last. Range: 0 (the day before 1 January of year 1) to 2147483851 (day 0
// of February 5879612), which exceeds the 32-bit day numbers for the months after July of the last
// year but still fits 32 unsigned bits, also with any day of the month added; for March to
// December of year 0, before day number 0, 306 to 31 below 0, which the last subtraction wraps
// to 32 bits (exact modulo 2^32, as the count of the dates outside the domain is).
constexpr uint32_t DayNumberOfDayZero(uint32_t year, uint32_t month) {
  const uint32_t marchYear = MarchYear(year, month);  // [0, 5879611]
  const uint32_t centuries = marchYear / 100;         // [0, 58796]
  const uint32_t julianDays =  // [0, 2147488914]: 365 * marchYear + marchYear / 4
      static_cast<uint32_t>(uint64_t{marchYear} * 1461 / 4);
  const uint32_t daysBeforeYear = julianDays - centuries + centuries / 4;  // [0, 2147483820]
  const uint32_t daysBeforeMonth = kDaysFromMarchToMonth[month];           // [0, 337]
  const uint32_t sinceMarchOfYearZero = daysBeforeYear + daysBeforeMonth;  // [0, 2147484157]
  // [0, 2147483851], or [2^32 - 306, 2^32 - 31] for March to December of year 0.
  return sinceMarchOfYearZero - kDaysFromMarchOfYearZero;
}

struct CivilDate {
  int32_t year;
  int32_t month;
  int32_t day;
};

// The date of a day number, counted backwards from a day past the last one: the method of Joffe
// ("A very fast 64-bit date algorithm", 2025), here with every product within 64 bits, which the
// 32-bit day numbers allow. Domain: 1 to 2147483647.
//
// Counted from 29 February 5880000, the last day of a 400-year cycle, the years run backwards
// from a leap day, so that no step needs an offset:
// - Centuries. Going back from the end of a cycle, the first century has 36525 days and the three
//   before it 36524 each, so floor(daysBack / 36524.25) is the number of century starts passed.
// - The Julian count. Each century year not divisible by 400 lacks a leap day; adding one day for
//   each century passed and taking one off for each fourth gives the count of a calendar with a
//   leap day in every fourth year, in which floor(4 * julian / 1461) whole years have passed.
// - The year and the part of it gone by. kEndYear - 4 * julian / 1461, in 41-bit fixed point,
//   has the March-based year (from 1 March) as its integer part, and as its fraction g the part
//   of that year gone by: 1461 * g = 4 * dayOfYear + 1 + (3 - year % 4) - e, day 0 = 1 March.
//   kYearRate is 2^43 / 1461 rounded down, and kYearRounding adds back a little more than that
//   loses over the whole domain, so that e lies between 0 and 0.2 and the year is exact.
// - Month and day. 2141 * 1461 / 4 * g, plus 512 * (year % 4) for the quarter days, plus
//   kMonthAndDayOffset, is 2141 * dayOfYear + 197698 to 197873: Neri and Schneider's
//   month-and-day value (the inverse of their month term), whose month (bits 16 up, 3 = March .. 14
//   = February) and day (low 16 bits / 2141) come out right for any offset from 197657 to 197913.
// The century count and the day of the month are exact divisions by multiplication over their
// whole ranges; the exhaustive test of every day number checks the whole.
constexpr uint32_t kEndYear = 400u * 14700u;                 // 5880000
constexpr uint32_t kEndDayNumber = 146097u * 14700u - 306u;  // 2147625594: 29 February 5880000
constexpr uint64_t kCenturyRate = ((uint64_t{1} << 50) + 146096) / 146097;  // rounded up
constexpr uint64_t kYearRate = (uint64_t{1} << 43) / 1461;                  // rounded down
constexpr uint64_t kYearRounding = 290000000;
constexpr uint64_t kDayOfYearRate = 2141 * 1461;
constexpr uint32_t kMonthAndDayOffset = 195731;
constexpr uint32_t kDayRate = ((1u << 26) + 2140) / 2141;  // rounded up
constexpr uint32_t kMarchMonthOfJanuary = 13;
// Day 0 of March 5880000 is 29 February; the date-to-number formula holds there too, just past its
// domain, within 32 bits.
static_assert(DayNumberOfDayZero(kEndYear, 3) == kEndDayNumber);

// The month 1 to 12 of a month 3 (March) to 14 (February) of a year that begins on 1 March:
// marchMonth - 12 from January on, looked up rather than worked out, which saves the
// conversion three instructions.
inline constexpr uint8_t kMonthOfMarchMonth[15] = {0, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2};
static_assert([] {
  for (uint32_t marchMonth = 3; marchMonth <= 14; ++marchMonth) {
    if (kMonthOfMarchMonth[marchMonth] != (marchMonth > 12 ? marchMonth - 12 : marchMonth))
      return false;
  }
  return true;
}());

constexpr CivilDate CivilFromDayNumber(uint32_t dayNumber) {
  const uint32_t daysBack = kEndDayNumber - dayNumber;  // [141947, 2147625593]
  const uint32_t centuries = static_cast<uint32_t>(daysBack * kCenturyRate >> 48);  // [3, 58799]
  const uint32_t julian = daysBack + centuries - centuries / 4;  // [141950, 2147669693]
  // kEndYear less 4 * julian / 1461, the product subtracted by adding its two's complement.
  const uint64_t yearAndPart =  // [1848323038157, 12929402118533395550]
      ((uint64_t{kEndYear} << 41) - kYearRounding) + julian * (0 - kYearRate);
  const uint32_t marchYear = static_cast<uint32_t>(yearAndPart >> 41);  // [0, 5879611]
  const uint32_t yearPart = static_cast<uint32_t>(yearAndPart >> 9);    // [2373376, 4294966494]
  const uint32_t leapPosition = static_cast<uint32_t>(yearAndPart >> 32) & 0x600;  // [0, 1536]
  const uint32_t scaledDay =
      static_cast<uint32_t>(yearPart * kDayOfYearRate >> 34);                  // [432, 782000]
  const uint32_t monthAndDay = scaledDay + leapPosition + kMonthAndDayOffset;  // [197699, 979267]
  const uint32_t marchMonth = monthAndDay >> 16;  // [3, 14]: 3 = March .. 14 = February
  const uint32_t dayOfMonth = (monthAndDay & 0xffffu) * kDayRate >> 26;  // [0, 30]
  // 1 from January (13 << 16) on: bit 20 of the sum, without a comparison.
  const uint32_t janFeb =
      (monthAndDay + (1u << 20) - (kMarchMonthOfJanuary << 16)) >> 20;    // [0, 1]
  return CivilDate{static_cast<int32_t>(marchYear + janFeb),              // [1, 5879611]
                   static_cast<int32_t>(kMonthOfMarchMonth[marchMonth]),  // [1, 12]
                   static_cast<int32_t>(dayOfMonth + 1)};                 // [1, 31]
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
