// CalendarDate: construction, validation, the invalid state and the moves by day and by month.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "tests/calendar/date_matchers.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(CalendarDateSetDate, ValidDatesSetAllFields) {
  EXPECT_EQ(FieldsOf(CalendarDate(1, 1, 1)), (DateFields{1, 1, 1, 1, 1}));
  EXPECT_EQ(FieldsOf(CalendarDate(2000, 2, 29)), (DateFields{2000, 2, 29, 2, 730179}));
  EXPECT_EQ(FieldsOf(CalendarDate(9999, 12, 31)), (DateFields{9999, 12, 31, 5, 3652059}));
  EXPECT_EQ(FieldsOf(CalendarDate(10000, 1, 31)), ValidFields(10000, 1, 31));
  // The last day a 32-bit day number can name.
  EXPECT_EQ(FieldsOf(CalendarDate(kLargestValidYear, 7, 11)),
            (DateFields{5879611, 7, 11, 1, 2147483647}));
}

TEST(CalendarDateSetDate, WhatIsNoDateGivesTheInvalidState) {
  struct Case {
    int32_t year, month, day;
  };
  const Case cases[] = {{0, 1, 1},
                        {-5, 1, 1},
                        {2002, 0, 1},
                        {2002, 13, 1},
                        {2002, 1, 0},
                        {2002, 1, 32},
                        {2002, 4, 31},
                        {2003, 2, 29},
                        {1900, 2, 29},
                        {2100, 2, 29},
                        // past the last 32-bit day number, and the extremes of every component
                        {kLargestValidYear, 7, 12},
                        {kLargestValidYear + 1, 1, 1},
                        {kMax, 12, 31},
                        {kMin, 1, 1},
                        {2002, kMin, 1},
                        {2002, kMax, 1},
                        {2002, 1, kMin},
                        {2002, 1, kMax}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(FieldsOf(CalendarDate(c.year, c.month, c.day)), kInvalidFields);
    CalendarDate date(2002, 12, 11);
    date.SetDate(c.year, c.month, c.day);  // a valid date becomes invalid too
    EXPECT_EQ(FieldsOf(date), kInvalidFields);
  }
}

TEST(CalendarDateDayNumber, ConstructorAndSyncFollowTheDayNumber) {
  EXPECT_EQ(FieldsOf(CalendarDate(731185)), (DateFields{2002, 12, 1, 0, 731185}));
  EXPECT_EQ(FieldsOf(CalendarDate(kMax)), (DateFields{kLargestValidYear, 7, 11, 1, kMax}));
  // Day 0 is the day before 1 January of year 1: neither valid nor the invalid state.
  EXPECT_EQ(FieldsOf(CalendarDate(0)), (DateFields{1, 1, 0, 0, 0}));
  EXPECT_EQ(FieldsOf(CalendarDate(-1)), kInvalidFields);
  EXPECT_EQ(FieldsOf(CalendarDate(kMin)), kInvalidFields);

  CalendarDate date(2003, 1, 1);
  date.dayNumber -= 1;
  date.SyncFromDayNumber();
  EXPECT_EQ(FieldsOf(date), (DateFields{2002, 12, 31, 2, 731215}));

  // A negative day number names no date.
  CalendarDate before(1, 1, 1);
  before.dayNumber -= 2;
  before.SyncFromDayNumber();
  EXPECT_EQ(FieldsOf(before), kInvalidFields);
}

TEST(CalendarDateMonthSteps, NextMonthClampsTheDay) {
  struct Case {
    int32_t year, month, day;
    int32_t nextYear, nextMonth, nextDay;
  };
  const Case cases[] = {{2003, 1, 31, 2003, 2, 28},   {2012, 1, 31, 2012, 2, 29},
                        {2002, 1, 30, 2002, 2, 28},   {2002, 3, 31, 2002, 4, 30},
                        {2002, 12, 15, 2003, 1, 15},  {2002, 1, 28, 2002, 2, 28},
                        {9999, 12, 31, 10000, 1, 31}, {2003, 2, 28, 2003, 3, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    CalendarDate date(c.year, c.month, c.day);
    date.NextMonth();
    EXPECT_EQ(FieldsOf(date), ValidFields(c.nextYear, c.nextMonth, c.nextDay));
  }
  CalendarDate lastDay(9999, 12, 31);
  lastDay.NextMonth();
  EXPECT_EQ(lastDay.dayNumber, 3652059 + 31);

  CalendarDate twice(2002, 12, 1);
  twice.NextMonth();
  EXPECT_EQ(FieldsOf(twice), ValidFields(2003, 1, 1));
  twice.NextMonth();
  EXPECT_EQ(FieldsOf(twice), ValidFields(2003, 2, 1));

  // Into the days no 32-bit day number names.
  CalendarDate last(kLargestValidYear, 7, 11);
  last.NextMonth();
  EXPECT_EQ(FieldsOf(last), kInvalidFields);
}

TEST(CalendarDateMonthSteps, FirstOfMonth) {
  CalendarDate date(2002, 12, 11);
  date.FirstOfMonth();
  EXPECT_EQ(FieldsOf(date), (DateFields{2002, 12, 1, 0, 731185}));
}

// Fields written directly, with any values, still leave the month steps without overflow. The
// month after a month of 0 to 11 is the next one of the same year, the month after any month
// from 12 on is January of the next year; the day, kMax, is clamped to the month's last day.
TEST(CalendarDateMonthSteps, ArbitraryFieldsGiveTheInvalidStateOrADate) {
  const int32_t values[] = {kMin, -1, 0, 1, 12, 13, kMax};
  struct NextMonthCase {
    int32_t year, month;
    int32_t nextYear, nextMonth, nextDay;
  };
  const NextMonthCase validNext[] = {
      {1, 0, 1, 1, 31},    {1, 1, 1, 2, 28},      {12, 0, 12, 1, 31},    {12, 1, 12, 2, 29},
      {13, 0, 13, 1, 31},  {13, 1, 13, 2, 28},    {0, 12, 1, 1, 31},     {0, 13, 1, 1, 31},
      {0, kMax, 1, 1, 31}, {1, 12, 2, 1, 31},     {1, 13, 2, 1, 31},     {1, kMax, 2, 1, 31},
      {12, 12, 13, 1, 31}, {12, 13, 13, 1, 31},   {12, kMax, 13, 1, 31}, {13, 12, 14, 1, 31},
      {13, 13, 14, 1, 31}, {13, kMax, 14, 1, 31},
  };
  for (int32_t year : values) {
    for (int32_t month : values) {
      SCOPED_TRACE(testing::Message() << "year " << year << ", month " << month);
      CalendarDate date(0);
      date.year = year;
      date.month = month;
      date.day = kMax;
      date.NextMonth();
      const NextMonthCase* expected = nullptr;
      for (const NextMonthCase& c : validNext) {
        if (c.year == year && c.month == month)
          expected = &c;
      }
      if (expected != nullptr) {
        EXPECT_EQ(FieldsOf(date),
                  ValidFields(expected->nextYear, expected->nextMonth, expected->nextDay));
      } else {
        EXPECT_EQ(FieldsOf(date), kInvalidFields);
      }
      // The first of the month is a date when std::chrono gives it a 32-bit day number from 1.
      date.year = year;
      date.month = month;
      date.FirstOfMonth();
      const std::optional<int64_t> first = reference::DayNumber(year, month, 1);
      if (first.has_value() && *first >= 1 && *first <= reference::kLargestDayNumber) {
        EXPECT_EQ(FieldsOf(date), ValidFields(year, month, 1));
      } else {
        EXPECT_EQ(FieldsOf(date), kInvalidFields);
      }
    }
  }
}

// The invalid state through every operation: texts of zeros and "？", no holiday, no move.
TEST(CalendarDateInvalidState, EveryOperation) {
  CalendarDate date(2002, 2, 30);
  ASSERT_EQ(FieldsOf(date), kInvalidFields);

  char weekday[kWeekdayNameBufferSize];
  EXPECT_STREQ(date.WeekdayName(weekday), "\x81\x48");  // ？
  char text[kDateTextBufferSize];
  EXPECT_STREQ(date.Format(text, DigitsLongYear, 1, '/'), "00000000");
  // 0000年00月00日[第0？曜]
  EXPECT_STREQ(date.Format(text, KanjiLongYearWeekOrdinal, 1, '/'),
               "0000\x94\x4e"
               "00\x8c\x8e"
               "00\x93\xfa[\x91\xe6"
               "0\x81\x48\x97\x6a]");
  EXPECT_EQ(date.WeekOfMonthOrdinal(), 0);
  EXPECT_EQ(date.HolidayCode(), NoHoliday);
  char name[kHolidayNameBufferSize];
  std::memset(name, 'x', sizeof name);
  EXPECT_STREQ(date.HolidayName(name), "");
  for (int32_t direction : {Backward, Forward}) {
    for (int32_t saturdayIsOff : {0, 1}) {
      EXPECT_EQ(date.ShiftToBusinessDay(direction, saturdayIsOff), 0);
      EXPECT_EQ(FieldsOf(date), kInvalidFields);
    }
  }
  date.NextMonth();
  EXPECT_EQ(FieldsOf(date), kInvalidFields);
  date.FirstOfMonth();
  EXPECT_EQ(FieldsOf(date), kInvalidFields);
  date.SyncFromDayNumber();
  EXPECT_EQ(FieldsOf(date), kInvalidFields);

  CalendarDate valid(2002, 12, 11);
  valid.Invalidate();
  EXPECT_EQ(FieldsOf(valid), kInvalidFields);

  MonthGrid grid(0, 0, 2002, 12, 1);
  grid.SetAnchor(&date);
  EXPECT_EQ(FieldsOf(date), kInvalidFields);
  EXPECT_EQ(grid.dayCount, 0);
  int32_t dayNumber = 77;
  for (int32_t row = 1; row <= 6; ++row) {
    for (int32_t column = 1; column <= 7; ++column) {
      EXPECT_EQ(grid.CellToDayNumber(row, column, &dayNumber), 0);
    }
  }
  EXPECT_EQ(dayNumber, 77);
}

}  // namespace
