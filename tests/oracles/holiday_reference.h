// The holidays of the calendar's own rules, those of the 2002 holiday law applied to every year,
// for each date of the published years 1970 to 2050: the published holidays of
// published_holidays.h, with the differences that the 2002 rules make on purpose written out
// below as data. Shared by the native tests and the fuzzers (the names come in code page 932
// through cp932_text.h).
//
// The 2002 rules keep most published holidays where the law put them: New Year's Day, Coming of
// Age Day (15 January to 1999, the second Monday from 2000), National Foundation Day, the
// equinox days from 1996 on, Constitution Day, Children's Day, Sports Day (10 October to 1999,
// the second Monday from 2000), Culture Day and Labour Thanksgiving Day. They differ from the law
// where it moved a holiday, made a new one or made a day off once, and in their substitute rule:
//   - five holidays fall on the same date every year (kFixedDays);
//   - the holidays that the law made later, the one-off days and the days between two holidays
//     are none of theirs (kNamesNotKept);
//   - before 1996 the equinox days are 21 March and 23 September, whatever the almanac said;
//   - Sports Day stays in October in 2020 and 2021, when the law moved it for the Olympic Games;
//   - a substitute holiday is the Monday after a Sunday holiday, in every year; it has no code.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/cp932_text.h"
#include "tests/oracles/japanese_texts.h"
#include "tests/oracles/month_colours.h"
#include "tests/oracles/published_holidays.h"

namespace reference {

// The holiday codes of the plug-in's interface.
enum HolidayCode2002 : int32_t {
  kNoHoliday = 0,
  kNewYearsDay = 1,
  kComingOfAgeDay = 2,
  kNationalFoundationDay = 3,
  kVernalEquinoxDay = 4,
  kGreeneryDay = 5,
  kConstitutionDay = 6,
  kCitizensHoliday = 7,
  kChildrensDay = 8,
  kRespectForTheAgedDay = 9,
  kAutumnalEquinoxDay = 10,
  kSportsDay = 11,
  kCultureDay = 12,
  kLaborThanksgivingDay = 13,
  kEmperorsBirthday = 14,
  kMarineDay = 15,
};

// The published names of the holidays that the 2002 rules keep on their published days.
struct KeptName {
  const char* published;  // UTF-8
  int32_t code;
};
inline constexpr KeptName kKeptNames[] = {
    {"元日", kNewYearsDay},
    {"成人の日", kComingOfAgeDay},
    {"建国記念の日", kNationalFoundationDay},
    {"春分の日", kVernalEquinoxDay},  // from 1996; see kEquinoxDaysBefore1996
    {"憲法記念日", kConstitutionDay},
    {"こどもの日", kChildrensDay},
    {"秋分の日", kAutumnalEquinoxDay},  // from 1996
    {"体育の日", kSportsDay},
    {"体育の日（スポーツの日）", kSportsDay},  // 2019, the last year of the old name
    {"スポーツの日", kSportsDay},              // the new name, from 2020
    {"文化の日", kCultureDay},
    {"勤労感謝の日", kLaborThanksgivingDay},
};

// The published national holidays that are none of the 2002 rules' on their published days.
inline constexpr const char* kNamesNotKept[] = {
    "天皇誕生日",        // 29 April to 1988, 23 December 1989 to 2018, 23 February from 2020
    "みどりの日",        // 29 April 1989 to 2006, 4 May from 2007
    "昭和の日",          // 29 April from 2007
    "海の日",            // 20 July 1996 to 2002, the third Monday from 2003
    "敬老の日",          // 15 September to 2002, the third Monday from 2003
    "山の日",            // from 2016
    "大喪の礼",          // 24 February 1989
    "即位礼正殿の儀",    // 12 November 1990
    "結婚の儀",          // 9 June 1993
    "休日（祝日扱い）",  // 1 May and 22 October 2019
};

// The 2002 rules' holidays on one date in every year.
struct FixedDay {
  int32_t month, day;
  int32_t code;
};
inline constexpr FixedDay kFixedDays[] = {
    {4, 29, kGreeneryDay},          {5, 4, kCitizensHoliday},    {7, 20, kMarineDay},
    {9, 15, kRespectForTheAgedDay}, {12, 23, kEmperorsBirthday},
};

// Before 1996 the 2002 rules have the vernal equinox on 21 March and the autumnal one on
// 23 September.
inline constexpr int32_t kFirstYearOfTheEquinoxTable = 1996;
inline constexpr FixedDay kEquinoxDaysBefore1996[] = {
    {3, 21, kVernalEquinoxDay},
    {9, 23, kAutumnalEquinoxDay},
};

// Single published days that the 2002 rules leave where the law had them before the move.
struct MovedDay {
  int32_t year;
  int32_t publishedMonth, publishedDay;  // not a holiday of the 2002 rules
  int32_t month, day;                    // the 2002 rules' day of the holiday instead
  int32_t code;
};
inline constexpr MovedDay kMovedDays[] = {
    {2020, 7, 24, 10, 12, kSportsDay},  // the second Monday of October 2020
    {2021, 7, 23, 10, 11, kSportsDay},  // the second Monday of October 2021
};

struct Holiday2002 {
  int32_t code;     // kNoHoliday for a substitute holiday
  bool substitute;  // the Monday after a Sunday holiday
};

namespace holiday_detail {

inline bool KeptCode(const char* name, int32_t* code) {
  for (const KeptName& kept : kKeptNames) {
    if (std::strcmp(kept.published, name) == 0) {
      *code = kept.code;
      return true;
    }
  }
  return false;
}

inline bool NotKept(const char* name) {
  for (const char* dropped : kNamesNotKept) {
    if (std::strcmp(dropped, name) == 0)
      return true;
  }
  return false;
}

inline bool IsMovedAway(const PublishedHoliday& holiday) {
  for (const MovedDay& moved : kMovedDays) {
    if (moved.year == holiday.year && moved.publishedMonth == holiday.month &&
        moved.publishedDay == holiday.day)
      return true;
  }
  return false;
}

// Every holiday of the 2002 rules in the published years, by day number. Stops the program when
// the published table holds a name that neither list accounts for, or two holidays meet on one
// date: the reference would be wrong, not the code it judges.
inline std::map<int64_t, int32_t> MakeHolidays() {
  std::map<int64_t, int32_t> holidays;
  const auto add = [&holidays](int64_t year, int32_t month, int32_t day, int32_t code) {
    if (!holidays.emplace(*DayNumber(year, month, day), code).second)
      std::abort();
  };
  for (const PublishedHoliday& holiday : kPublishedHolidays) {
    if (holiday.kind != PublishedKind::kNational)
      continue;  // substitutes and days between holidays: the rules' own, below
    int32_t code = kNoHoliday;
    if (!KeptCode(holiday.name, &code)) {
      if (!NotKept(holiday.name))
        std::abort();
      continue;
    }
    const bool equinox = code == kVernalEquinoxDay || code == kAutumnalEquinoxDay;
    if ((equinox && holiday.year < kFirstYearOfTheEquinoxTable) || IsMovedAway(holiday))
      continue;
    add(holiday.year, holiday.month, holiday.day, code);
  }
  for (int32_t year = kFirstPublishedYear; year <= kLastPublishedYear; ++year) {
    for (const FixedDay& fixed : kFixedDays)
      add(year, fixed.month, fixed.day, fixed.code);
    if (year < kFirstYearOfTheEquinoxTable) {
      for (const FixedDay& equinox : kEquinoxDaysBefore1996)
        add(year, equinox.month, equinox.day, equinox.code);
    }
  }
  for (const MovedDay& moved : kMovedDays)
    add(moved.year, moved.month, moved.day, moved.code);
  return holidays;
}

inline const std::map<int64_t, int32_t>& Holidays() {
  static const std::map<int64_t, int32_t> holidays = MakeHolidays();
  return holidays;
}

inline int32_t CodeOf(int64_t dayNumber) {
  const auto found = Holidays().find(dayNumber);
  return found == Holidays().end() ? kNoHoliday : found->second;
}

}  // namespace holiday_detail

inline bool IsInHolidayTable(int64_t year) {
  return year >= kFirstPublishedYear && year <= kLastPublishedYear;
}

// What the 2002 rules make of a valid date of the published years.
inline Holiday2002 HolidayOf2002(int64_t year, int32_t month, int32_t day) {
  const int64_t dayNumber = *DayNumber(year, month, day);
  const int32_t code = holiday_detail::CodeOf(dayNumber);
  const bool monday = FromDayNumber(dayNumber).dayOfWeek == 1;
  return {code, monday && holiday_detail::CodeOf(dayNumber - 1) != kNoHoliday};
}

// The 2002 rules' name of a code in code page 932, "" for kNoHoliday and for codes outside 1 to
// 15: the readable names of japanese_texts.h, converted once.
inline const char* HolidayName2002(int32_t code) {
  static_assert(japanese::kLastHolidayCode2002 == kMarineDay);
  static const std::array<std::string, kMarineDay + 1> names = [] {
    std::array<std::string, kMarineDay + 1> converted;
    for (int32_t each = 0; each <= kMarineDay; ++each)
      converted[static_cast<size_t>(each)] = Cp932(japanese::kHolidayNames2002[each]);
    return converted;
  }();
  return code >= 1 && code <= kMarineDay ? names[static_cast<size_t>(code)].c_str() : "";
}

// The colour of a day cell with no day off of the user's and the 2002 rules in force: red for a
// holiday, green for a substitute holiday, else red on Sundays, blue on Saturdays, white.
inline DayColour DayCellColour2002(int64_t year, int32_t month, int32_t day) {
  const Holiday2002 holiday = HolidayOf2002(year, month, day);
  if (holiday.code != kNoHoliday)
    return DayColour::kRed;
  if (holiday.substitute)
    return DayColour::kGreen;
  return WeekdayColourOf(Weekday(year, month, day));
}

}  // namespace reference
