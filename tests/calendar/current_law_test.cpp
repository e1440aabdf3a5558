// The holidays of the current law against the published calendar of 1970 to 2050, against a
// table written from the law for 1948 to 1969, and the rules where the two tables end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "calendar/current_law.h"
#include "tests/calendar/date_matchers.h"
#include "tests/oracles/early_law_holidays.h"
#include "tests/oracles/published_holidays.h"

namespace {

using Ymd = std::tuple<int32_t, int32_t, int32_t>;

const char* NameOf(CurrentLawDay day) {
  switch (day) {
    case CurrentLawDay::kOrdinaryDay:
      return "no holiday";
    case CurrentLawDay::kNationalHoliday:
      return "a national holiday";
    case CurrentLawDay::kCitizensHoliday:
      return "a day between two holidays";
    case CurrentLawDay::kSubstituteHoliday:
      return "a substitute holiday";
  }
  return "?";
}

CurrentLawDay LawDayOf(int32_t year, int32_t month, int32_t day) {
  return CurrentLawDayOf(static_cast<int32_t>(ChronoDayNumber(year, month, day)));
}

CurrentLawDay FromPublished(PublishedKind kind) {
  switch (kind) {
    case PublishedKind::kSubstitute:
      return CurrentLawDay::kSubstituteHoliday;
    case PublishedKind::kBetweenHolidays:
      return CurrentLawDay::kCitizensHoliday;
    case PublishedKind::kNational:
      break;
  }
  return CurrentLawDay::kNationalHoliday;
}

TEST(CurrentLaw, EveryDateOf1970To2050AsPublished) {
  std::map<Ymd, const PublishedHoliday*> published;
  for (const PublishedHoliday& holiday : kPublishedHolidays)
    published[{holiday.year, holiday.month, holiday.day}] = &holiday;
  ASSERT_EQ(published.size(), 1329u);

  std::map<CurrentLawDay, int32_t> counted;
  const int32_t dates = reference::ForEveryDate(
      kFirstPublishedYear, kLastPublishedYear, [&](int32_t y, int32_t m, int32_t d) {
        const auto found = published.find({y, m, d});
        const CurrentLawDay expected = found == published.end()
                                           ? CurrentLawDay::kOrdinaryDay
                                           : FromPublished(found->second->kind);
        const CurrentLawDay got = LawDayOf(y, m, d);
        EXPECT_EQ(got, expected) << y << "-" << m << "-" << d << ": " << NameOf(got)
                                 << ", published: "
                                 << (found == published.end() ? "none" : found->second->name);
        ++counted[got];
      });
  EXPECT_EQ(dates, 29585);
  EXPECT_EQ(counted[CurrentLawDay::kSubstituteHoliday], 133);
  EXPECT_EQ(counted[CurrentLawDay::kCitizensHoliday], 24);
}

// From the law's first day to the end of 1969, against the holidays of those years written from
// the law and the almanac.
TEST(CurrentLaw, EveryDateOf1948To1969ByTheLaw) {
  int32_t listed = 0;
  int32_t found = 0;
  reference::ForEveryDate(
      reference::kFirstEarlyYear, reference::kLastEarlyYear, [&](int32_t y, int32_t m, int32_t d) {
        const bool holiday = reference::IsEarlyLawHoliday(y, m, d);
        const CurrentLawDay got = LawDayOf(y, m, d);
        EXPECT_EQ(got, holiday ? CurrentLawDay::kNationalHoliday : CurrentLawDay::kOrdinaryDay)
            << y << "-" << m << "-" << d << ": " << NameOf(got);
        listed += holiday;
        found += got != CurrentLawDay::kOrdinaryDay;
      });
  // 1948: 3; 1949 to 1969: 9 a year, 2 more from 1966, 1 more from 1967; the wedding
  ASSERT_EQ(listed, 3 + 21 * 9 + 4 * 2 + 3 * 1 + 1);
  EXPECT_EQ(found, listed);
}

TEST(CurrentLaw, NoHolidayBeforeTheLaw) {
  // Whatever the 2002 rules say of these dates, the law did not exist yet.
  reference::ForEveryDate(1947, 1948, [](int32_t y, int32_t m, int32_t d) {
    if (std::make_tuple(y, m, d) < std::make_tuple(1948, 7, 20)) {
      EXPECT_EQ(LawDayOf(y, m, d), CurrentLawDay::kOrdinaryDay) << y << "-" << m << "-" << d;
    }
  });
  for (int32_t year : {1, 2, 100, 1000, 1899, 1900, 1947}) {
    for (auto [month, day] : {std::pair{1, 1}, {3, 21}, {4, 29}, {5, 3}, {11, 3}})
      EXPECT_EQ(LawDayOf(year, month, day), CurrentLawDay::kOrdinaryDay) << year;
  }
  EXPECT_EQ(CurrentLawDayOf(0), CurrentLawDay::kOrdinaryDay);
  EXPECT_EQ(CurrentLawDayOf(-1), CurrentLawDay::kOrdinaryDay);
}

// The rules go on after the published years: the third and second Mondays, the substitute that
// moves on past a holiday, the day between two holidays, and the first day of each rule.
TEST(CurrentLaw, RulesBeyondThePublishedYears) {
  const struct {
    int32_t year, month, day;
    CurrentLawDay expected;
  } cases[] = {
      {2051, 1, 9, CurrentLawDay::kNationalHoliday},    // Coming of Age Day, second Monday
      {2051, 2, 23, CurrentLawDay::kNationalHoliday},   // the Emperor's Birthday
      {2053, 5, 6, CurrentLawDay::kSubstituteHoliday},  // 4 May a Sunday: the Tuesday after 5 May
      {2054, 9, 22, CurrentLawDay::kCitizensHoliday},   // between Monday 21 and the equinox
      {2060, 7, 19, CurrentLawDay::kNationalHoliday},   // Marine Day, third Monday
      {2060, 10, 11, CurrentLawDay::kNationalHoliday},  // Sports Day, second Monday
      {2060, 8, 11, CurrentLawDay::kNationalHoliday},   // Mountain Day
      {2060, 12, 23, CurrentLawDay::kOrdinaryDay},      // no Emperor's Birthday since 2019
      {9999, 11, 3, CurrentLawDay::kNationalHoliday},
      {9999, 1, 1, CurrentLawDay::kNationalHoliday},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LawDayOf(c.year, c.month, c.day), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // The weekdays of those cases, from std::chrono, as the rules need them.
  EXPECT_EQ(ChronoWeekday(2053, 5, 4), 0);
  EXPECT_EQ(ChronoWeekday(2054, 9, 21), 1);
  EXPECT_EQ(CurrentAutumnalEquinoxDayOfSeptember(2054), 23);
}

// The standard approximation, written out in floating point: its constants for 1900 to 1979,
// 1980 to 2099 and 2100 to 2150.
int32_t Approximation(int32_t year, bool march) {
  const double sinceBase = year - 1980;
  double constant = march ? 20.8431 : 23.2488;
  double leapDays = std::trunc((year - 1980) / 4.0);
  if (year < 1980) {
    constant = march ? 20.8357 : 23.2588;
    leapDays = std::trunc((year - 1983) / 4.0);
  } else if (year >= 2100) {
    constant = march ? 21.8510 : 24.2488;
  }
  return static_cast<int32_t>(std::floor(constant + 0.242194 * sinceBase - leapDays));
}

TEST(CurrentLaw, EquinoxDaysByTheApproximation) {
  for (int32_t year = 1900; year <= 2150; ++year) {
    EXPECT_EQ(CurrentVernalEquinoxDayOfMarch(year), Approximation(year, true)) << year;
    EXPECT_EQ(CurrentAutumnalEquinoxDayOfSeptember(year), Approximation(year, false)) << year;
  }
  // From 2100 on the days are those of the mean year of 365.242194 days counted on from the
  // 2100 constants, through the calendar's leap rule (std::chrono's), in millionths of a day:
  // up to 2150 that is the approximation itself, past it the century years that are no leap
  // years each move the day one further on in its month.
  const auto meanYearDay = [](int32_t year, int32_t month, int64_t offsetIn2100) {
    const int64_t start2100 = (ChronoDayNumber(2100, month, 1) - 1) * 1000000 + offsetIn2100;
    const int64_t instant = start2100 + int64_t{365242194} * (year - 2100);
    return static_cast<int32_t>(instant / 1000000 - (ChronoDayNumber(year, month, 1) - 1));
  };
  // 21.8510 + 0.242194 * 120 - 30 and 24.2488 + 0.242194 * 120 - 30
  for (int32_t year = 2100; year <= 9999; ++year) {
    ASSERT_EQ(CurrentVernalEquinoxDayOfMarch(year), meanYearDay(year, 3, 20914280)) << year;
    ASSERT_EQ(CurrentAutumnalEquinoxDayOfSeptember(year), meanYearDay(year, 9, 23312080)) << year;
  }
  EXPECT_EQ(CurrentVernalEquinoxDayOfMarch(9999), 19);
  // Years no 32-bit day number reaches still answer a day or none, without overflow.
  const int32_t far = CurrentVernalEquinoxDayOfMarch(2147483647);
  EXPECT_TRUE(far >= 0 && far <= 31);
}

}  // namespace
