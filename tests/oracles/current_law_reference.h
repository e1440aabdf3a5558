// The public holidays of Japan as the holiday law and its special acts make them on each date, for
// the tests and the fuzzers: the published holidays of published_holidays.h for the years it
// holds, 1970 to 2050, the holidays of early_law_holidays.h for 1948 to 1969, and after 2050 the
// law's rules written out here, one rule to a line. Before the law's first day, 20 July 1948, no
// day is a holiday.
//
// From 2051 on the law stands as it has since 2020: the fixed days 1 January, 11 February,
// 23 February, 29 April, 3, 4 and 5 May, 11 August, 3 and 23 November; the second Monday of
// January and of October, the third Monday of July and of September; the two equinox days. A
// national holiday on a Sunday makes the first following day that is no national holiday a
// substitute holiday; a day that is neither but lies between two national holidays is a holiday
// too.
//
// The equinox days are those of the mean tropical year of 365.242194 days counted from an
// instant of a base year, through the calendar's own leap years (std::chrono's): from 1980 for
// the years before 2100, from 2100 on from 2100. For 2051 to 2150 that is the standard
// approximation floor(C + 0.242194 (y - 1980) - leap days) with its constants for 1980-2099 and
// 2100-2150; after 2150 it goes on through the century years that are no leap years, each moving
// the day one later in its month.
#pragma once

#include <cstdint>
#include <map>

#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/early_law_holidays.h"
#include "tests/oracles/month_colours.h"
#include "tests/oracles/published_holidays.h"

namespace reference {

enum class LawDay {
  kOrdinary,
  kNational,         // a national holiday, the one-off days included
  kBetweenHolidays,  // a day between two national holidays
  kSubstitute,       // in lieu of a national holiday on a Sunday
};

namespace current_law_detail {

// Each equinox in its base year, in millionths of a day: the day of the month that the
// approximation takes the floor of.
struct EquinoxBase {
  int64_t baseYear;
  int64_t march;
  int64_t september;
};
// 1980-2099: 20.8431 and 23.2488; 2100-2150: 21.8510 and 24.2488 in the formula, which in 2100
// itself, 120 years and 30 leap days after 1980, are 21.8510 + 0.242194 * 120 - 30 and
// 24.2488 + 0.242194 * 120 - 30.
inline constexpr EquinoxBase kFrom1980{1980, 20843100, 23248800};
inline constexpr EquinoxBase kFrom2100{2100, 20914280, 23312080};
inline constexpr int64_t kMeanYear = 365242194;  // millionths of a day
inline constexpr int64_t kMillion = 1000000;

inline int32_t EquinoxDay(int64_t year, int32_t month) {
  const EquinoxBase& base = year < 2100 ? kFrom1980 : kFrom2100;
  const int64_t sinceBase = *DayNumber(year, month, 1) - *DayNumber(base.baseYear, month, 1);
  const int64_t instant = (month == 3 ? base.march : base.september) +
                          kMeanYear * (year - base.baseYear) - kMillion * sinceBase;
  return static_cast<int32_t>(FloorDivide(instant, kMillion));
}

// The n-th Monday of a month, as a day of the month.
inline int32_t NthMonday(int64_t year, int32_t month, int32_t n) {
  const int32_t firstWeekday = Weekday(year, month, 1);
  return 1 + (8 - firstWeekday) % 7 + 7 * (n - 1);
}

inline bool IsNationalByRuleFrom2051(int64_t year, int32_t month, int32_t day) {
  switch (month) {
    case 1:
      return day == 1 || day == NthMonday(year, 1, 2);
    case 2:
      return day == 11 || day == 23;
    case 3:
      return day == EquinoxDay(year, 3);
    case 4:
      return day == 29;
    case 5:
      return day >= 3 && day <= 5;
    case 7:
      return day == NthMonday(year, 7, 3);
    case 8:
      return day == 11;
    case 9:
      return day == NthMonday(year, 9, 3) || day == EquinoxDay(year, 9);
    case 10:
      return day == NthMonday(year, 10, 2);
    case 11:
      return day == 3 || day == 23;
    default:
      return false;
  }
}

inline const std::map<int64_t, LawDay>& PublishedDays() {
  static const std::map<int64_t, LawDay> days = [] {
    std::map<int64_t, LawDay> made;
    for (const PublishedHoliday& holiday : kPublishedHolidays) {
      made[*DayNumber(holiday.year, holiday.month, holiday.day)] =
          holiday.kind == PublishedKind::kSubstitute        ? LawDay::kSubstitute
          : holiday.kind == PublishedKind::kBetweenHolidays ? LawDay::kBetweenHolidays
                                                            : LawDay::kNational;
    }
    return made;
  }();
  return days;
}

inline bool InPublishedYears(int64_t year) {
  return year >= kFirstPublishedYear && year <= kLastPublishedYear;
}

// Whether the date of a day number is a national holiday: from the published table in its
// years, by the rules elsewhere.
inline bool IsNational(int64_t dayNumber) {
  const Date date = FromDayNumber(dayNumber);
  if (InPublishedYears(date.year)) {
    const auto found = PublishedDays().find(dayNumber);
    return found != PublishedDays().end() && found->second == LawDay::kNational;
  }
  if (date.year < 1948 ||
      (date.year == 1948 && (date.month < 7 || (date.month == 7 && date.day < 20))))
    return false;
  if (date.year < kFirstPublishedYear)
    return IsEarlyLawHoliday(date.year, date.month, date.day);
  return IsNationalByRuleFrom2051(date.year, date.month, date.day);
}

}  // namespace current_law_detail

// What the law makes of a date (a valid one of any year).
inline LawDay LawDayOf(int64_t year, int32_t month, int32_t day) {
  using namespace current_law_detail;
  const int64_t dayNumber = *DayNumber(year, month, day);
  if (InPublishedYears(year)) {
    const auto found = PublishedDays().find(dayNumber);
    return found == PublishedDays().end() ? LawDay::kOrdinary : found->second;
  }
  if (IsNational(dayNumber))
    return LawDay::kNational;
  if (year < kFirstPublishedYear)
    return LawDay::kOrdinary;  // neither substitutes nor days between two holidays yet
  // The first day after a run of national holidays that holds a Sunday.
  for (int64_t before = dayNumber - 1; IsNational(before); --before) {
    if (FromDayNumber(before).dayOfWeek == 0)
      return LawDay::kSubstitute;
  }
  if (IsNational(dayNumber - 1) && IsNational(dayNumber + 1))
    return LawDay::kBetweenHolidays;
  return LawDay::kOrdinary;
}

// The colour of a day cell under the current law with no day off of the user's: red for a
// holiday of any kind, green for a substitute holiday, else red on Sundays, blue on Saturdays,
// white.
inline DayColour DayCellColourCurrentLaw(int64_t year, int32_t month, int32_t day) {
  switch (LawDayOf(year, month, day)) {
    case LawDay::kNational:
    case LawDay::kBetweenHolidays:
      return DayColour::kRed;
    case LawDay::kSubstitute:
      return DayColour::kGreen;
    case LawDay::kOrdinary:
      break;
  }
  return WeekdayColourOf(Weekday(year, month, day));
}

}  // namespace reference
