// The public holidays: codes by date, names, and the walk to a business day.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "calendar/calendar_date.h"
#include "tests/calendar/date_matchers.h"
#include "tests/oracles/cp932_text.h"
#include "tests/oracles/japanese_texts.h"

namespace {

struct HolidayCase {
  int32_t year, month, day;
  int32_t code;
};

TEST(HolidayCode, ByDate) {
  const HolidayCase cases[] = {
      {2003, 1, 1, NewYearsDay},
      {2000, 1, 1, NewYearsDay},  // a Saturday
      {1999, 1, 15, ComingOfAgeDay},
      {2000, 1, 15, NoHoliday},
      {2000, 1, 10, ComingOfAgeDay},  // the second Monday
      {2000, 1, 3, NoHoliday},        // the first Monday
      {2000, 1, 17, NoHoliday},       // the third Monday
      {2003, 1, 13, ComingOfAgeDay},
      {2007, 1, 8, ComingOfAgeDay},  // the 1st is a Monday: the earliest second Monday
      {2006, 1, 9, ComingOfAgeDay},  // the 1st is a Sunday
      {2011, 1, 10, ComingOfAgeDay},
      {2005, 1, 10, ComingOfAgeDay},
      {2004, 1, 12, ComingOfAgeDay},
      {2010, 1, 11, ComingOfAgeDay},
      {2009, 1, 12, ComingOfAgeDay},
      {2008, 1, 14, ComingOfAgeDay},  // the 1st is a Tuesday: the latest second Monday
      {2003, 2, 11, NationalFoundationDay},
      {2000, 3, 20, VernalEquinoxDay},
      {2000, 3, 21, NoHoliday},
      {2002, 3, 21, VernalEquinoxDay},
      {2002, 3, 20, NoHoliday},
      {1996, 3, 20, VernalEquinoxDay},
      {2050, 3, 20, VernalEquinoxDay},
      {2034, 3, 20, VernalEquinoxDay},
      {2034, 3, 21, NoHoliday},
      {2047, 3, 21, VernalEquinoxDay},
      {1995, 3, 21, VernalEquinoxDay},
      {1995, 3, 20, NoHoliday},
      {2051, 3, 21, VernalEquinoxDay},
      {2051, 3, 20, NoHoliday},
      {1, 3, 21, VernalEquinoxDay},
      {2003, 4, 29, GreeneryDay},
      {2003, 5, 3, ConstitutionDay},
      {2003, 5, 4, CitizensHoliday},  // a Sunday
      {2003, 5, 5, ChildrensDay},
      {2003, 5, 6, NoHoliday},
      {1, 7, 20, MarineDay},
      {2003, 7, 21, NoHoliday},
      {2011, 9, 23, AutumnalEquinoxDay},
      {2012, 9, 22, AutumnalEquinoxDay},
      {2012, 9, 23, NoHoliday},
      {2045, 9, 22, AutumnalEquinoxDay},
      {2050, 9, 23, AutumnalEquinoxDay},
      {2050, 9, 22, NoHoliday},
      {1, 9, 15, RespectForTheAgedDay},
      {2012, 9, 15, RespectForTheAgedDay},
      {1999, 10, 10, SportsDay},
      {2000, 10, 10, NoHoliday},
      {2000, 10, 9, SportsDay},  // the second Monday
      {2002, 10, 14, SportsDay},
      {2002, 11, 3, CultureDay},
      {2002, 11, 4, NoHoliday},  // a substitute holiday has no code of its own
      {2002, 11, 23, LaborThanksgivingDay},
      {2002, 12, 23, EmperorsBirthday},
      {2002, 6, 15, NoHoliday},
      {2002, 8, 11, NoHoliday},
      {2002, 12, 11, NoHoliday},
      // years no 32-bit day number reaches: the year 2147483647 begins on a Tuesday, as 2047 does
      {std::numeric_limits<int32_t>::max(), 1, 14, ComingOfAgeDay},
      {std::numeric_limits<int32_t>::max(), 10, 14, SportsDay},
      {std::numeric_limits<int32_t>::max(), 1, 8, NoHoliday},
      {std::numeric_limits<int32_t>::min(), 3, 21, VernalEquinoxDay},
  };
  for (const HolidayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    CalendarDate date(c.year, c.month, c.day);
    if (date.dayNumber == -1) {  // no date value holds these years: the fields are set directly
      date.year = c.year;
      date.month = c.month;
      date.day = c.day;
    }
    EXPECT_EQ(date.HolidayCode(), c.code);
  }
  EXPECT_EQ(CalendarDate(0).HolidayCode(), NoHoliday);  // the day before 1 January of year 1
}

// A brute-force second Monday, counted on std::chrono's days of week, for every January and
// October from 2000 to 2400.
TEST(HolidayCode, SecondMondaysOfJanuaryAndOctober) {
  for (int32_t year = 2000; year <= 2400; ++year) {
    for (int32_t month : {1, 10}) {
      int32_t mondays = 0;
      for (int32_t day = 1; day <= 31; ++day) {
        CalendarDate date(year, month, day);
        const bool monday = ChronoWeekday(year, month, day) == 1;
        if (monday)
          ++mondays;
        const bool expected = monday && mondays == 2;
        EXPECT_EQ(date.HolidayCode() != NoHoliday, expected || (month == 1 && day == 1))
            << year << "-" << month << "-" << day;
      }
    }
  }
}

// A Monday after a Sunday holiday, and nothing else; the Monday's own code plays no part.
TEST(SubstituteHoliday, AMondayAfterASundayHoliday) {
  struct Case {
    int32_t year, month, day;
    bool substitute;
  };
  const Case cases[] = {
      {2002, 11, 4, true},    // after Culture Day on Sunday the 3rd
      {2002, 5, 6, true},     // after Children's Day on Sunday the 5th
      {2039, 3, 21, false},   // the vernal equinox itself, on a Monday
      {2002, 11, 5, false},   // a Tuesday
      {2002, 11, 11, false},  // a Monday after an ordinary Sunday
      {2002, 11, 3, false},   // the Sunday holiday itself
      {2003, 1, 13, false},   // Coming of Age Day, a Monday after an ordinary Sunday
      {1, 1, 1, false},       // Monday, day number 1: day 0 before it is no holiday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSubstituteHoliday(CalendarDate(c.year, c.month, c.day)), c.substitute)
        << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_FALSE(IsSubstituteHoliday(CalendarDate(2002, 2, 30)));  // the invalid state

  struct EveryDayOff : CalendarDate {
    using CalendarDate::CalendarDate;
    int32_t HolidayCode() override { return CultureDay; }
  };
  EXPECT_FALSE(IsSubstituteHoliday(EveryDayOff(2002, 11, 11)));
}

// Each name in code page 932: the readable names of the oracle, converted when the test runs.
TEST(HolidayName, NamesInCp932) {
  const HolidayCase cases[] = {
      {2003, 1, 1, NewYearsDay},
      {2003, 1, 13, ComingOfAgeDay},
      {2003, 2, 11, NationalFoundationDay},
      {2003, 3, 21, VernalEquinoxDay},
      {2003, 4, 29, GreeneryDay},
      {2003, 5, 3, ConstitutionDay},
      {2003, 5, 4, CitizensHoliday},
      {2003, 5, 5, ChildrensDay},
      {2003, 9, 15, RespectForTheAgedDay},
      {2003, 9, 23, AutumnalEquinoxDay},
      {2003, 10, 13, SportsDay},
      {2003, 11, 3, CultureDay},
      {2002, 11, 23, LaborThanksgivingDay},
      {2003, 12, 23, EmperorsBirthday},
      {2003, 7, 20, MarineDay},
      {2002, 12, 11, NoHoliday},
  };
  for (const HolidayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    const std::string expected = reference::Cp932(japanese::kHolidayNames2002[c.code]);
    CalendarDate date(c.year, c.month, c.day);
    char buffer[kHolidayNameBufferSize + 1];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(date.HolidayName(buffer), buffer);
    EXPECT_STREQ(buffer, expected.c_str()) << japanese::kHolidayNames2002[c.code];
    EXPECT_EQ(buffer[kHolidayNameBufferSize], 'x');  // nothing past the named size
  }
}

// A derived date's own codes select the names; codes outside 1 to 15 give an empty name.
TEST(HolidayName, FollowsAnOverriddenCode) {
  struct FixedCode : CalendarDate {
    explicit FixedCode(int32_t code) : CalendarDate(2002, 12, 11), code(code) {}
    int32_t HolidayCode() override { return code; }
    int32_t code;
  };
  char buffer[kHolidayNameBufferSize];
  for (int32_t code = 1; code <= japanese::kLastHolidayCode2002; ++code) {
    EXPECT_EQ(FixedCode(code).HolidayName(buffer),
              reference::Cp932(japanese::kHolidayNames2002[code]))
        << japanese::kHolidayNames2002[code];
  }
  for (int32_t code : {0, 16, -1, std::numeric_limits<int32_t>::min()}) {
    EXPECT_STREQ(FixedCode(code).HolidayName(buffer), "") << code;
  }
}

struct ShiftCase {
  int32_t year, month, day;
  int32_t direction;
  int32_t saturdayIsOff;
  int32_t toYear, toMonth, toDay;  // the same date when it does not move
};

TEST(ShiftToBusinessDay, Walks) {
  const ShiftCase cases[] = {
      // a business day stays, whatever the direction and flag
      {2002, 12, 11, Forward, 0, 2002, 12, 11},
      {2002, 12, 11, Forward, 1, 2002, 12, 11},
      {2002, 12, 11, Backward, 0, 2002, 12, 11},
      {2002, 12, 11, Backward, 1, 2002, 12, 11},
      // Sunday 3 November 2002 (Culture Day) and its substitute Monday
      {2002, 11, 3, Forward, 0, 2002, 11, 5},
      {2002, 11, 3, Backward, 0, 2002, 11, 2},
      {2002, 11, 3, Backward, 1, 2002, 11, 1},
      {2002, 11, 4, Forward, 0, 2002, 11, 5},
      {2002, 11, 4, Backward, 0, 2002, 11, 2},
      {2002, 11, 4, Backward, 1, 2002, 11, 1},
      // Saturday 23 November 2002, Labor Thanksgiving Day
      {2002, 11, 23, Forward, 0, 2002, 11, 25},
      {2002, 11, 23, Backward, 0, 2002, 11, 22},
      // Monday 13 January 2003 is Coming of Age Day
      {2003, 1, 12, Forward, 0, 2003, 1, 14},
      // Monday 23 December 2002 is the Emperor's Birthday
      {2002, 12, 21, Forward, 1, 2002, 12, 24},
      {2002, 12, 21, Forward, 0, 2002, 12, 21},
      {2002, 12, 14, Forward, 1, 2002, 12, 16},
      {2002, 12, 14, Backward, 1, 2002, 12, 13},
      // 3 to 5 May 2002 and the substitute Monday 6 May
      {2002, 5, 3, Forward, 0, 2002, 5, 7},
      {2002, 5, 6, Backward, 0, 2002, 5, 2},
      // a Monday reached backwards ends the walk when its own code is 0
      {2002, 11, 5, Backward, 0, 2002, 11, 5},
      // the first days of year 1: Monday 1 January is New Year's Day
      {1, 1, 1, Forward, 0, 1, 1, 2},
      {1, 1, 1, Backward, 0, 1, 1, 1},  // no business day before it
      {1, 1, 1, Backward, 1, 1, 1, 1},
      {1, 1, 6, Backward, 1, 1, 1, 5},  // Saturday 6 January back to Friday
      {1, 1, 7, Backward, 1, 1, 1, 5},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " direction "
                                    << c.direction << " saturdayIsOff " << c.saturdayIsOff);
    CalendarDate date(c.year, c.month, c.day);
    const bool moves = c.year != c.toYear || c.month != c.toMonth || c.day != c.toDay;
    EXPECT_EQ(date.ShiftToBusinessDay(c.direction, c.saturdayIsOff), moves ? 1 : 0);
    EXPECT_EQ(FieldsOf(date), ValidFields(c.toYear, c.toMonth, c.toDay));
  }
}

TEST(ShiftToBusinessDay, OtherDirectionsDoNothing) {
  for (int32_t direction : {0, 3, -1, std::numeric_limits<int32_t>::min()}) {
    CalendarDate date(2002, 11, 3);
    EXPECT_EQ(date.ShiftToBusinessDay(direction, 1), 0) << direction;
    EXPECT_EQ(FieldsOf(date), ValidFields(2002, 11, 3));
  }
}

// The walk uses the rules themselves, not a derived date's codes.
TEST(ShiftToBusinessDay, IgnoresAnOverriddenCode) {
  struct EveryDayOff : CalendarDate {
    using CalendarDate::CalendarDate;
    int32_t HolidayCode() override { return CultureDay; }
  };
  EveryDayOff date(2002, 12, 11);
  EXPECT_EQ(date.ShiftToBusinessDay(Forward, 1), 0);
  EXPECT_EQ(FieldsOf(date), ValidFields(2002, 12, 11));
}

// Walks at the ends of the day numbers stay inside them: from day 0, which is no date, and up to
// the last day number.
TEST(ShiftToBusinessDay, EndsOfTheDayNumbers) {
  CalendarDate dayZero(0);
  EXPECT_EQ(dayZero.ShiftToBusinessDay(Backward, 1), 0);
  EXPECT_EQ(FieldsOf(dayZero), (DateFields{1, 1, 0, 0, 0}));
  EXPECT_EQ(dayZero.ShiftToBusinessDay(Forward, 0), 1);
  EXPECT_EQ(FieldsOf(dayZero), ValidFields(1, 1, 2));

  // 11 July of the last year is a Monday: from the Saturday before it, with Saturdays off, the
  // walk reaches the very last day number.
  const int32_t last = std::numeric_limits<int32_t>::max();
  CalendarDate saturday(last - 2);
  ASSERT_EQ(saturday.dayOfWeek, 6);
  EXPECT_EQ(saturday.ShiftToBusinessDay(Forward, 1), 1);
  EXPECT_EQ(saturday.dayNumber, last);
}

}  // namespace
