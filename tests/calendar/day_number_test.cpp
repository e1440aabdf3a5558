// The leap-year rule, the month lengths and the conversions between dates and day numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "calendar/calendar_date.h"
#include "tests/calendar/date_matchers.h"
#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/year_walk.h"

namespace {

TEST(LeapYearAndMonthLength, FollowTheGregorianRule) {
  struct Case {
    int32_t year;
    bool leap;
  };
  const Case cases[] = {{1, false},    {4, true},     {100, false},  {400, true},
                        {1900, false}, {2000, true},  {2003, false}, {2004, true},
                        {2100, false}, {9999, false}, {10000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(IsLeapYear(c.year), c.leap);
    EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28);
  }
  const int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t month = 1; month <= 12; ++month) {
    EXPECT_EQ(DaysInMonth(2003, month), lengths[month - 1]) << "month " << month;
  }
}

TEST(LeapYearAndMonthLength, MonthsOutsideTheYearHaveNoDays) {
  const int32_t months[] = {0, 13, -1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
  for (int32_t month : months)
    EXPECT_EQ(DaysInMonth(2000, month), 0) << "month " << month;
}

TEST(DayNumberConversion, KnownDates) {
  struct Case {
    int32_t year, month, day;
    int32_t dayNumber;
    int32_t dayOfWeek;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1},                  // a Monday
      {1, 12, 31, 365, 1},              //
      {2, 1, 1, 366, 2},                //
      {2000, 1, 1, 730120, 6},          // a Saturday
      {2000, 2, 29, 730179, 2},         // a Tuesday: 2000 is divisible by 400
      {2002, 12, 1, 731185, 0},         // a Sunday
      {2002, 12, 11, 731195, 3},        // a Wednesday
      {2002, 12, 31, 731215, 2},        // a Tuesday
      {2003, 1, 1, 731216, 3},          // a Wednesday, the next day number
      {2003, 2, 28, 731274, 5},         //
      {2003, 3, 1, 731275, 6},          // follows 28 February 2003
      {9999, 12, 31, 3652059, 5},       // a Friday
      {5879611, 7, 11, 2147483647, 1},  // the last 32-bit day number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(DayNumberFromDate(c.year, c.month, c.day), c.dayNumber);
    EXPECT_EQ(DayOfWeekOfDayNumber(c.dayNumber), c.dayOfWeek);
    EXPECT_EQ(CalendarDate(c.year, c.month, c.day).dayOfWeek, c.dayOfWeek);
    int32_t year = 0, month = 0, day = 0;
    DateFromDayNumber(c.dayNumber, year, month, day);
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(month, c.month);
    EXPECT_EQ(day, c.day);
  }
}

// Every day number from 0 to that of 31 December 10000, both ways, against the year-by-year walk
// and against std::chrono's civil calendar. Calling the walk afresh for each of the 3.65 million
// numbers would take minutes, so the walk is made once, standing on each day in turn: its running
// totals through the previous year and month are exactly where a fresh walk for that day number
// would stop, and the walk's own count (total through the previous year + total through the
// previous month + day) is what the date-to-number walk adds up.
TEST(DayNumberConversion, ExhaustiveAgainstTheYearByYearWalk) {
  using namespace std::chrono;
  constexpr int32_t kUnixEpochDayNumber = 719163;  // 1 January 1970

  int32_t year = 0, month = 0, day = 0;
  DateFromDayNumber(0, year, month, day);
  ASSERT_EQ(year, 1);
  ASSERT_EQ(month, 1);
  ASSERT_EQ(day, 0);
  ASSERT_EQ(DayNumberFromDate(1, 1, 0), 0);

  int32_t expected = 0;
  int64_t failures = 0;
  int32_t throughPreviousYear = 0;
  for (int32_t y = 1; y <= 10000 && failures < 10; ++y) {
    int32_t throughPreviousMonth = 0;
    for (int32_t m = 1; m <= 12; ++m) {
      for (int32_t d = 1; d <= WalkedDaysInMonth(y, m); ++d) {
        ++expected;
        const int32_t walked = throughPreviousYear + throughPreviousMonth + d;
        const int32_t chronoDayNumber =
            sys_days{year_month_day{std::chrono::year{y}, std::chrono::month(unsigned(m)),
                                    std::chrono::day(unsigned(d))}}
                .time_since_epoch()
                .count() +
            kUnixEpochDayNumber;
        DateFromDayNumber(expected, year, month, day);
        const int32_t converted = DayNumberFromDate(y, m, d);
        if (walked != expected || chronoDayNumber != expected || converted != expected ||
            year != y || month != m || day != d) {
          ADD_FAILURE() << y << "-" << m << "-" << d << ": walk " << walked << ", chrono "
                        << chronoDayNumber << ", DayNumberFromDate " << converted << "; day number "
                        << expected << " gives " << year << "-" << month << "-" << day;
          ++failures;
        }
      }
      if (DaysInMonth(y, m) != WalkedDaysInMonth(y, m) && failures < 10) {
        ADD_FAILURE() << y << "-" << m << ": DaysInMonth " << DaysInMonth(y, m);
        ++failures;
      }
      throughPreviousMonth += WalkedDaysInMonth(y, m);
    }
    throughPreviousYear += WalkedYearLength(y);
  }
  EXPECT_EQ(expected, DayNumberFromDate(10000, 12, 31));
  EXPECT_EQ(expected, 3652425);
}

// The walk's month lengths and leap-year rule as the reference of the exhaustive tests, which
// walk every month of the years 1 to 5879611 (the year of the last 32-bit day number).
struct ReferenceMonth {
  int32_t year, month;
  int32_t length;
  int64_t dayZero;  // the day number of day 0 of the month, the day before its 1st
};

template <typename CheckMonth>
int64_t ForEveryMonthOfTheDayNumbers(CheckMonth check) {
  int64_t dayZero = 0;
  int64_t months = 0;
  for (int32_t y = 1; y <= kLargestValidYear; ++y) {
    for (int32_t m = 1; m <= 12; ++m) {
      const int32_t length = WalkedDaysInMonth(y, m);
      if (!check(ReferenceMonth{y, m, length, dayZero}))
        return months;
      ++months;
      dayZero += length;
    }
  }
  return months;
}

constexpr int64_t kLastDayNumber = std::numeric_limits<int32_t>::max();
constexpr int64_t kMonthsOfTheDayNumbers = int64_t{kLargestValidYear} * 12;

// The date-to-number formula over its whole domain: the 1st of every month of the years 1 to
// 5879611. The months after July 5879611 lie past the 32-bit day numbers; their counts are
// compared as the 32 bits that DayNumberFromDate wraps them to.
TEST(DayNumberConversion, ExhaustiveDayNumbersOfEveryMonth) {
  int64_t failures = 0;
  const int64_t checked = ForEveryMonthOfTheDayNumbers([&failures](const ReferenceMonth& m) {
    const uint32_t first = static_cast<uint32_t>(DayNumberFromDate(m.year, m.month, 1));
    if (first != static_cast<uint32_t>(m.dayZero + 1)) {
      ADD_FAILURE() << m.year << "-" << m.month << "-1 gives " << first << ", not "
                    << m.dayZero + 1;
      ++failures;
    }
    return failures < 10;
  });
  EXPECT_EQ(checked, kMonthsOfTheDayNumbers);
}

// The number-to-date formula over its whole domain, every day number from 1 to 2147483647: 2.1
// billion calls, some ten seconds in an optimised build. Under the sanitizers each call costs
// some twenty times as much, so there the test takes the days of every 61st month only.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kMonthStride = 61;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
constexpr int64_t kMonthStride = 61;
#else
constexpr int64_t kMonthStride = 1;
#endif
#else
constexpr int64_t kMonthStride = 1;
#endif

TEST(DayNumberConversion, ExhaustiveDatesOfEveryDayNumber) {
  int64_t failures = 0;
  int64_t daysChecked = 0;
  int64_t daysInRange = 0;
  const int64_t months = ForEveryMonthOfTheDayNumbers([&](const ReferenceMonth& m) {
    const int64_t last = std::clamp<int64_t>(kLastDayNumber - m.dayZero, 0, m.length);
    daysInRange += last;
    if ((int64_t{m.year} * 12 + m.month) % kMonthStride != 0)
      return true;
    for (int32_t d = 1; d <= last; ++d) {
      int32_t year = 0, month = 0, day = 0;
      DateFromDayNumber(static_cast<int32_t>(m.dayZero + d), year, month, day);
      if (year != m.year || month != m.month || day != d) {
        ADD_FAILURE() << "day number " << m.dayZero + d << " gives " << year << "-" << month << "-"
                      << day << ", not " << m.year << "-" << m.month << "-" << d;
        ++failures;
      }
      ++daysChecked;
    }
    return failures < 10;
  });
  EXPECT_EQ(months, kMonthsOfTheDayNumbers);
  EXPECT_EQ(daysInRange, kLastDayNumber);
  if (kMonthStride == 1) {
    EXPECT_EQ(daysChecked, kLastDayNumber);
  } else {
    EXPECT_GT(daysChecked, 28 * (kMonthsOfTheDayNumbers / kMonthStride));
  }
}

// The walk itself, called afresh as the benchmark calls it, on day numbers spread over the years
// 1 to 10000 and on the ends of the first year, and std::chrono's dates of the same numbers.
TEST(DayNumberConversion, SpreadSampleAgainstFreshWalks) {
  auto check = [](int32_t n) {
    int32_t walkedYear = 0, walkedMonth = 0, walkedDay = 0;
    WalkedDateFromDayNumber(n, walkedYear, walkedMonth, walkedDay);
    if (n >= 1) {
      const reference::Date chrono = reference::FromDayNumber(n);
      EXPECT_EQ(walkedYear, chrono.year) << "day number " << n;
      EXPECT_EQ(walkedMonth, chrono.month) << "day number " << n;
      EXPECT_EQ(walkedDay, chrono.day) << "day number " << n;
    }
    int32_t year = 0, month = 0, day = 0;
    DateFromDayNumber(n, year, month, day);
    EXPECT_EQ(year, walkedYear) << "day number " << n;
    EXPECT_EQ(month, walkedMonth) << "day number " << n;
    EXPECT_EQ(day, walkedDay) << "day number " << n;
    EXPECT_EQ(WalkedDayNumberFromDate(walkedYear, walkedMonth, walkedDay), n);
    EXPECT_EQ(DayNumberFromDate(walkedYear, walkedMonth, walkedDay), n);
  };
  for (int32_t n : {0, 1, 59, 60, 365, 366})
    check(n);
  for (int32_t n = 1; n <= 3652425; n += 997)
    check(n);
}

TEST(DayNumberConversion, NegativeDayNumbersNameNoDate) {
  const int32_t numbers[] = {-1, -7, std::numeric_limits<int32_t>::min()};
  for (int32_t n : numbers) {
    int32_t year = 5, month = 5, day = 5;
    DateFromDayNumber(n, year, month, day);
    EXPECT_EQ(year, 0) << n;
    EXPECT_EQ(month, 0) << n;
    EXPECT_EQ(day, 0) << n;
  }
}

// Months outside 1 to 12 count as the walk counts them: none of the year below 1, all of it
// above 12; days outside the month count on from the day before its 1st. The day numbers are
// written out, counted from std::chrono's 1sts of the months named.
TEST(DayNumberConversion, OutOfRangeMonthsAndDaysCountLikeTheWalk) {
  struct Case {
    int32_t year, month, day;
    int32_t dayNumber;
  };
  const Case cases[] = {
      {2003, 0, 1, 731216},   // 1 January 2003
      {2003, -5, 9, 731224},  // 9 January 2003
      {2003, 13, 1, 731581},  // 1 January 2004
      {2004, 14, 1, 731947},  // 1 January 2005
      {2003, 2, 40, 731286},  // 39 days after 1 February 2003
      {2003, 4, 0, 731305},   // the day before 1 April 2003
      {2003, 6, -3, 731363},  // 4 days before 1 June 2003
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(DayNumberFromDate(c.year, c.month, c.day), c.dayNumber);
    EXPECT_EQ(WalkedDayNumberFromDate(c.year, c.month, c.day), c.dayNumber);
  }
  EXPECT_EQ(ChronoDayNumber(2003, 1, 1), 731216);
  EXPECT_EQ(ChronoDayNumber(2004, 1, 1), 731581);
  EXPECT_EQ(ChronoDayNumber(2005, 1, 1), 731947);
  EXPECT_EQ(ChronoDayNumber(2003, 2, 1) + 39, 731286);
  EXPECT_EQ(ChronoDayNumber(2003, 4, 1) - 1, 731305);
  EXPECT_EQ(ChronoDayNumber(2003, 6, 1) - 4, 731363);
}

// Years outside 1 to 5879611, which no valid date has, count on in both directions, exact modulo
// 2^32 (DayNumberFromDate wraps to 32 bits), against std::chrono's calendar.
TEST(DayNumberConversion, YearsOutsideTheDayNumbersAgainstChrono) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  std::vector<int32_t> years = {
      kMin,       kMin + 1, kMin + 399, -10001, kLargestValidYear + 1, kLargestValidYear + 400,
      kMax - 400, kMax - 1, kMax};
  for (int32_t year = -2000; year <= 0; ++year)
    years.push_back(year);
  for (int32_t year : years) {
    for (int32_t month = 1; month <= 12; ++month) {
      for (int32_t day : {1, 28}) {
        EXPECT_EQ(static_cast<uint32_t>(DayNumberFromDate(year, month, day)),
                  static_cast<uint32_t>(ChronoDayNumber(year, month, day)))
            << year << "-" << month << "-" << day;
      }
    }
  }
}

// Consecutive days stay one day number apart through every month of the years around the ends
// of the valid years, also where the count no longer fits 32 bits and wraps.
TEST(DayNumberConversion, ConsecutiveAroundTheEndsOfTheYears) {
  const int32_t years[] = {
      -1, 0, 1, 2, kLargestValidYear - 1, kLargestValidYear, kLargestValidYear + 1};
  for (int32_t year : years) {
    for (int32_t month = 1; month <= 12; ++month) {
      const uint32_t last = static_cast<uint32_t>(
          DayNumberFromDate(year, month, reference::DaysInMonth(year, month)));
      const uint32_t next = static_cast<uint32_t>(month < 12 ? DayNumberFromDate(year, month + 1, 1)
                                                             : DayNumberFromDate(year + 1, 1, 1));
      EXPECT_EQ(next - last, 1u) << year << "-" << month;
    }
  }
}

}  // namespace
