// The holiday rules against the published calendar: the equinox days of 1996 to 2050, and every
// date of 1970 to 2050 as the 2002 rules make it of the published holidays (holiday_reference.h).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

#include "calendar/calendar_date.h"
#include "tests/calendar/date_matchers.h"
#include "tests/oracles/holiday_reference.h"
#include "tests/oracles/published_holidays.h"

namespace {

TEST(PublishedCalendar, EquinoxDaysOf1996To2050) {
  int32_t years = 0;
  for (const EquinoxDays& row : kEquinoxDays1996To2050) {
    SCOPED_TRACE(row.year);
    ASSERT_EQ(row.year, 1996 + years) << "one row a year, in order";
    ++years;
    for (int32_t day = 1; day <= 31; ++day) {
      EXPECT_EQ(CalendarDate(row.year, 3, day).HolidayCode() == VernalEquinoxDay,
                day == row.vernalDayOfMarch)
          << "March " << day;
    }
    for (int32_t day = 1; day <= 30; ++day) {
      EXPECT_EQ(CalendarDate(row.year, 9, day).HolidayCode() == AutumnalEquinoxDay,
                day == row.autumnalDayOfSeptember)
          << "September " << day;
    }
  }
  EXPECT_EQ(years, 55);
}

using Ymd = std::tuple<int32_t, int32_t, int32_t>;

// The holiday code, the name and the substitute-holiday rule of every date of 1970 to 2050, as
// the 2002 rules make them of the published calendar.
TEST(PublishedCalendar, EveryDateOf1970To2050ByThe2002Rules) {
  std::map<int32_t, int32_t> codes;
  int32_t substitutes = 0;
  const int32_t dates = reference::ForEveryDate(
      kFirstPublishedYear, kLastPublishedYear, [&](int32_t y, int32_t m, int32_t d) {
        SCOPED_TRACE(testing::Message() << y << "-" << m << "-" << d);
        CalendarDate date(y, m, d);
        const reference::Holiday2002 expected = reference::HolidayOf2002(y, m, d);
        EXPECT_EQ(date.HolidayCode(), expected.code);
        char name[kHolidayNameBufferSize];
        EXPECT_STREQ(date.HolidayName(name), reference::HolidayName2002(expected.code));
        EXPECT_EQ(IsSubstituteHoliday(date), expected.substitute);
        ++codes[expected.code];
        substitutes += expected.substitute;
      });
  EXPECT_EQ(dates, 29585);
  // Each of the fifteen holidays once a year.
  for (int32_t code = reference::kNewYearsDay; code <= reference::kMarineDay; ++code)
    EXPECT_EQ(codes[code], 81) << "code " << code;
  EXPECT_GT(substitutes, 100);
}

// Where the 2002 rules were the law, 1996 to 2002, they give the published calendar but for two
// days: the 2002 rules keep 4 May a Citizens' Holiday whatever its day of week, where the law
// made it none on a Sunday (1997) and a substitute holiday for Constitution Day on Sunday the
// 3rd (1998). On the day cells only the second shows: a Sunday is red anyway.
TEST(PublishedCalendar, The2002RulesAsPublishedIn1996To2002) {
  enum class Kind { kNone, kHoliday, kSubstitute };
  std::map<Ymd, Kind> published;
  for (const PublishedHoliday& holiday : kPublishedHolidays) {
    if (holiday.year >= 1996 && holiday.year <= 2002)
      published[{holiday.year, holiday.month, holiday.day}] =
          holiday.kind == PublishedKind::kSubstitute ? Kind::kSubstitute : Kind::kHoliday;
  }
  ASSERT_EQ(published.size(), 119u);
  const std::map<Ymd, Kind> kIntendedDifferences = {{{1997, 5, 4}, Kind::kHoliday},
                                                    {{1998, 5, 4}, Kind::kHoliday}};
  int32_t dates = 0;
  int32_t substitutes = 0;
  reference::ForEveryDate(
      kFirstPublishedYear, kLastPublishedYear, [&](int32_t y, int32_t m, int32_t d) {
        if (y < 1996 || y > 2002)
          return;
        const Ymd ymd{y, m, d};
        const auto found = published.find(ymd);
        Kind expected = found == published.end() ? Kind::kNone : found->second;
        const auto difference = kIntendedDifferences.find(ymd);
        if (difference != kIntendedDifferences.end())
          expected = difference->second;
        const reference::Holiday2002 holiday = reference::HolidayOf2002(y, m, d);
        const Kind got = holiday.code != reference::kNoHoliday ? Kind::kHoliday
                         : holiday.substitute                  ? Kind::kSubstitute
                                                               : Kind::kNone;
        EXPECT_EQ(got, expected) << y << "-" << m << "-" << d;
        ++dates;
        substitutes += got == Kind::kSubstitute;
      });
  EXPECT_EQ(dates, 2557);  // 1996 and 2000 are leap years
  // Of the 16 published substitute holidays, 4 May 1998 is a holiday of its own.
  EXPECT_EQ(substitutes, 15);
}

// Every published name is one that the 2002 rules keep or one that they do not have.
TEST(PublishedCalendar, TheHolidayReferenceKnowsEveryPublishedName) {
  for (const PublishedHoliday& holiday : kPublishedHolidays) {
    if (holiday.kind != PublishedKind::kNational)
      continue;
    int32_t kept = 0;
    for (const reference::KeptName& name : reference::kKeptNames)
      kept += std::strcmp(name.published, holiday.name) == 0;
    for (const char* name : reference::kNamesNotKept)
      kept += std::strcmp(name, holiday.name) == 0;
    EXPECT_EQ(kept, 1) << holiday.name;
  }
}

}  // namespace
