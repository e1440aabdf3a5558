// MonthGrid: the layouts of the worked months, the cell lookup, the fallback to today's UTC date
// and the layouts of inputs the plug-in never produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "calendar/utc_clock.h"
#include "tests/calendar/date_matchers.h"

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct Ymd {
  int32_t year, month, day;
};

struct Cell {
  int32_t row, column;
  Ymd date;  // year 0: the cell holds nothing
};
constexpr Ymd kEmpty{0, 0, 0};

struct GridCase {
  const char* name;
  int32_t layoutMode, weekStart;
  Ymd anchor;
  Ymd first;
  int32_t dayCount, firstRow, firstColumn;
  std::vector<Cell> cells;
};

// Day numbers as std::chrono counts them.
int32_t Number(const Ymd& date) {
  return static_cast<int32_t>(ChronoDayNumber(date.year, date.month, date.day));
}

int32_t LengthOf(int32_t year, int32_t month) {
  const Ymd next = month < 12 ? Ymd{year, month + 1, 1} : Ymd{year + 1, 1, 1};
  return Number(next) - Number({year, month, 1});
}

void ExpectCells(const MonthGrid& grid, const std::vector<Cell>& cells) {
  for (const Cell& cell : cells) {
    SCOPED_TRACE(testing::Message() << "cell (" << cell.row << ", " << cell.column << ")");
    int32_t dayNumber = -12345;
    const int32_t held = grid.CellToDayNumber(cell.row, cell.column, &dayNumber);
    if (cell.date.year == 0) {
      EXPECT_EQ(held, 0);
      EXPECT_EQ(dayNumber, -12345) << "the out value stays untouched";
    } else {
      EXPECT_EQ(held, 1);
      EXPECT_EQ(dayNumber, Number(cell.date));
    }
  }
}

TEST(MonthGrid, WorkedLayouts) {
  // clang-format off
  const GridCase cases[] = {
      // {name,
      // mode, start, anchor,         first,          days, row, column,
      //  {{row, column, date}, ...}},
      {"December 2002, Sunday first",
            0,     0, {2002, 12, 1},  {2002, 12, 1},    31,   2,      1,
       {{1, 1, kEmpty}, {1, 7, kEmpty}, {2, 1, {2002, 12, 1}}, {2, 7, {2002, 12, 7}},
        {3, 1, {2002, 12, 8}}, {4, 7, {2002, 12, 21}}, {5, 1, {2002, 12, 22}},
        {5, 7, {2002, 12, 28}}, {6, 1, {2002, 12, 29}}, {6, 3, {2002, 12, 31}}, {6, 4, kEmpty},
        {6, 7, kEmpty}, {7, 1, kEmpty}}},
      {"December 2002 from the 25th",
            0,     0, {2002, 12, 25}, {2002, 12, 1},    31,   2,      1,
       {{2, 1, {2002, 12, 1}}, {1, 7, kEmpty}}},
      {"January 2003, Sunday first",
            0,     0, {2003, 1, 1},   {2003, 1, 1},     31,   1,      4,
       {{1, 1, kEmpty}, {1, 3, kEmpty}, {1, 4, {2003, 1, 1}}, {1, 7, {2003, 1, 4}},
        {2, 1, {2003, 1, 5}}, {2, 7, {2003, 1, 11}}, {5, 1, {2003, 1, 26}},
        {5, 6, {2003, 1, 31}}, {5, 7, kEmpty}, {6, 1, kEmpty}}},
      {"December 2002, Monday first",
            0,     1, {2002, 12, 1},  {2002, 12, 1},    31,   1,      7,
       {{1, 6, kEmpty}, {1, 7, {2002, 12, 1}}, {2, 1, {2002, 12, 2}}, {6, 2, {2002, 12, 31}},
        {6, 3, kEmpty}}},
      {"February 2032, a leap month beginning on Sunday",
            0,     0, {2032, 2, 1},   {2032, 2, 1},     29,   2,      1,
       {{2, 1, {2032, 2, 1}}, {6, 1, {2032, 2, 29}}, {6, 2, kEmpty}}},
      {"March 2003, beginning on Saturday",
            0,     0, {2003, 3, 1},   {2003, 3, 1},     31,   1,      7,
       {{1, 7, {2003, 3, 1}}, {6, 1, {2003, 3, 30}}, {6, 2, {2003, 3, 31}}, {6, 3, kEmpty}}},
      {"December 9999",
            0,     0, {9999, 12, 1},  {9999, 12, 1},    31,   1,      4,
       {{1, 4, {9999, 12, 1}}}},
      {"January of year 1",
            0,     0, {1, 1, 1},      {1, 1, 1},        31,   1,      2,
       {{1, 1, kEmpty}, {1, 2, {1, 1, 1}}}},
      {"35 days, one to a row",
            1,     0, {2002, 12, 11}, {2002, 12, 8},    35,   1,      1,
       {{1, 1, {2002, 12, 8}}, {1, 7, {2002, 12, 8}}, {2, 5, {2002, 12, 9}},
        {35, 1, {2003, 1, 11}}, {36, 1, kEmpty}, {0, 1, kEmpty}, {1, 8, kEmpty}, {1, 0, kEmpty}}},
      {"35 days, one to a row, the anchor on weekStart",
            1,     0, {2002, 12, 8},  {2002, 12, 8},    35,   1,      1,
       {{1, 1, {2002, 12, 8}}}},
      {"35 days, seven to a row",
            2,     0, {2002, 12, 11}, {2002, 12, 8},    35,   1,      1,
       {{1, 1, {2002, 12, 8}}, {1, 7, {2002, 12, 14}}, {2, 1, {2002, 12, 15}},
        {5, 7, {2003, 1, 11}}, {6, 1, kEmpty}, {1, 0, kEmpty}, {1, 8, kEmpty}}},
      {"35 days from Saturday, any other layout number",
           -3,     6, {2002, 12, 11}, {2002, 12, 7},    35,   1,      1,
       {{1, 1, {2002, 12, 7}}, {5, 7, {2003, 1, 10}}}},
  };
  // clang-format on
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    MonthGrid grid(c.layoutMode, c.weekStart, c.anchor.year, c.anchor.month, c.anchor.day);
    EXPECT_EQ(grid.firstDayNumber, Number(c.first));
    EXPECT_EQ(grid.dayCount, c.dayCount);
    EXPECT_EQ(grid.firstRow, c.firstRow);
    EXPECT_EQ(grid.firstColumn, c.firstColumn);
    ExpectCells(grid, c.cells);
    // The grid keeps its layout and week start: laid out again around the same anchor, or from
    // its first day, it is the same grid.
    for (const bool again : {true, false}) {
      SCOPED_TRACE(again ? "around the anchor again" : "from its first day");
      CalendarDate anchor(c.anchor.year, c.anchor.month, c.anchor.day);
      grid.SetAnchor(again ? &anchor : nullptr);
      EXPECT_EQ(grid.firstDayNumber, Number(c.first));
      EXPECT_EQ(grid.dayCount, c.dayCount);
      EXPECT_EQ(grid.firstRow, c.firstRow);
      EXPECT_EQ(grid.firstColumn, c.firstColumn);
      ExpectCells(grid, c.cells);
    }
  }
}

// The column of each day of week (0 = Sunday), for each weekStart.
constexpr int32_t kColumnOfWeekday[7][7] = {
    {1, 2, 3, 4, 5, 6, 7},  // Sunday first
    {7, 1, 2, 3, 4, 5, 6},  // Monday first
    {6, 7, 1, 2, 3, 4, 5},  //
    {5, 6, 7, 1, 2, 3, 4},  //
    {4, 5, 6, 7, 1, 2, 3},  //
    {3, 4, 5, 6, 7, 1, 2},  //
    {2, 3, 4, 5, 6, 7, 1},  // Saturday first
};

// Every month of 1600 to 2400 in layout 0: six rows hold it, each of its days exactly once, row 2
// holds seven of its days, and each day sits in the column of its weekday.
TEST(MonthGrid, EveryMonthFitsSixRows) {
  for (int32_t weekStart = 0; weekStart <= 6; ++weekStart) {
    for (int32_t year = 1600; year <= 2400; ++year) {
      for (int32_t month = 1; month <= 12; ++month) {
        const MonthGrid grid(0, weekStart, year, month, 1);
        const int32_t first = Number({year, month, 1});
        const int32_t length = LengthOf(year, month);
        int32_t held = 0;
        uint64_t daysSeen = 0;  // one bit a day of the month
        for (int32_t row = 1; row <= 7; ++row) {
          for (int32_t column = 1; column <= 7; ++column) {
            int32_t n = 0;
            if (grid.CellToDayNumber(row, column, &n) == 0)
              continue;
            ++held;
            const int32_t day = n - first + 1;
            ASSERT_TRUE(day >= 1 && day <= length) << year << "-" << month << ": " << n;
            daysSeen |= uint64_t{1} << day;
            ASSERT_LE(row, 6) << year << "-" << month;
            ASSERT_EQ(kColumnOfWeekday[weekStart][ChronoWeekday(year, month, day)], column)
                << year << "-" << month << "-" << day;
          }
        }
        ASSERT_EQ(held, length) << year << "-" << month;
        ASSERT_EQ(daysSeen, (uint64_t{1} << (length + 1)) - 2) << year << "-" << month;
        int32_t n = 0;
        for (int32_t column = 1; column <= 7; ++column) {
          ASSERT_EQ(grid.CellToDayNumber(2, column, &n), 1) << year << "-" << month;
        }
      }
    }
  }
}

class MonthGridClock : public testing::Test {
 protected:
  void SetUp() override { SetUtcDateSource(&Today); }
  void TearDown() override { SetUtcDateSource(nullptr); }

  static UtcDate Today() {
    ++reads;
    return today;
  }
  static inline UtcDate today{2024, 5, 20};
  static inline int32_t reads = 0;
};

TEST_F(MonthGridClock, OutOfRangeComponentsComeFromTodaysUtcDate) {
  struct Case {
    UtcDate today;
    Ymd given;
    Ymd anchorMonth;  // the month laid out
    int32_t dayCount;
  };
  const Case cases[] = {
      {{2024, 5, 20}, {2002, 13, 40}, {2002, 5, 1}, 31},
      {{2024, 5, 20}, {2002, 0, 1}, {2002, 5, 1}, 31},
      {{2024, 5, 20}, {0, 12, 1}, {2024, 12, 1}, 31},
      {{2024, 5, 20}, {-7, 0, 0}, {2024, 5, 1}, 31},
      {{2024, 5, 20}, {kMin, kMax, kMin}, {2024, 5, 1}, 31},
      {{2024, 5, 20}, {2003, 2, 29}, {2003, 2, 1}, 28},  // the 29th becomes the 20th
      {{2024, 5, 20}, {9999, 12, 1}, {9999, 12, 1}, 31},
      {{2023, 12, 31}, {0, 1, 1}, {2023, 1, 1}, 31},  // the UTC year, which may lag the local one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.given.year << "-" << c.given.month << "-" << c.given.day);
    today = c.today;
    reads = 0;
    const MonthGrid grid(0, 0, c.given.year, c.given.month, c.given.day);
    EXPECT_EQ(reads, 1) << "today's date is read on every construction";
    EXPECT_EQ(grid.firstDayNumber, Number(c.anchorMonth));
    EXPECT_EQ(grid.dayCount, c.dayCount);
  }
}

TEST_F(MonthGridClock, AReplacedDayIsNotCheckedAgain) {
  // 31 February: the day is replaced by today's 30th, which February lacks too, so the anchor is
  // no date and the grid holds no days.
  today = UtcDate{2024, 4, 30};
  const MonthGrid grid(0, 0, 2003, 2, 31);
  EXPECT_EQ(grid.dayCount, 0);
  int32_t n = 0;
  EXPECT_EQ(grid.CellToDayNumber(2, 1, &n), 0);
  // In the 35-day layouts the anchor on the same day 20 is a date.
  today = UtcDate{2024, 4, 20};
  const MonthGrid days(2, 0, 2003, 2, 31);
  EXPECT_EQ(days.firstDayNumber, Number({2003, 2, 16}));  // the Sunday before
}

// A today's date that is no date at all, from an odd clock, still makes a grid without fault.
TEST_F(MonthGridClock, ANonsenseClockGivesAnEmptyOrAValidGrid) {
  const UtcDate clocks[] = {{0, 0, 0}, {kMin, kMin, kMin}, {kMax, kMax, kMax}, {2024, 13, 99}};
  for (const UtcDate& clock : clocks) {
    today = clock;
    for (int32_t layoutMode : {0, 1, 2}) {
      const MonthGrid grid(layoutMode, 0, 0, 0, 0);
      EXPECT_EQ(grid.dayCount, 0) << clock.year << " layout " << layoutMode;
    }
  }
}

// Without a clock installed today's date is no date: a grid whose components are all in range
// is laid out as usual, one that needs today's date holds no days.
TEST(MonthGridWithoutAClock, OnlyGridsThatNeedTodayAreEmpty) {
  SetUtcDateSource(nullptr);
  const UtcDate today = CurrentUtcDate();
  EXPECT_EQ(today.year, 0);
  EXPECT_EQ(today.month, 0);
  EXPECT_EQ(today.day, 0);
  EXPECT_EQ(MonthGrid(0, 0, 2002, 12, 1).dayCount, 31);
  EXPECT_EQ(MonthGrid(0, 0, 2002, 13, 1).dayCount, 0);
  EXPECT_EQ(MonthGrid(2, 0, 0, 12, 1).dayCount, 0);
}

TEST(MonthGridAnchor, SetAnchorMovesTheAnchorAndRelayouts) {
  MonthGrid grid(2, 0, 2002, 12, 11);
  CalendarDate anchor(2003, 1, 9);  // a Thursday
  grid.SetAnchor(&anchor);
  EXPECT_EQ(anchor.dayNumber, Number({2003, 1, 5})) << "the first day laid out";
  EXPECT_EQ(anchor.dayOfWeek, 0);
  EXPECT_EQ(grid.firstDayNumber, anchor.dayNumber);

  MonthGrid month(0, 0, 2002, 12, 1);
  CalendarDate march(2003, 3, 17);
  month.SetAnchor(&march);
  EXPECT_EQ(march.day, 1);
  EXPECT_EQ(month.firstDayNumber, Number({2003, 3, 1}));
  EXPECT_EQ(month.firstColumn, 7);

  // A null anchor lays the grid out again from firstDayNumber.
  month.firstDayNumber = Number({2002, 12, 1});
  month.SetAnchor(nullptr);
  EXPECT_EQ(month.dayCount, 31);
  EXPECT_EQ(month.firstRow, 2);
  EXPECT_EQ(month.firstColumn, 1);
}

TEST(MonthGridAnchor, OnLayoutChangedEndsEverySetAnchor) {
  struct Counting : MonthGrid {
    Counting() : MonthGrid(0, 0, 2002, 12, 1) {}
    void OnLayoutChanged() override {
      ++calls;
      seenDayCount = dayCount;
    }
    int32_t calls = 0;
    int32_t seenDayCount = 0;
  };
  Counting grid;
  CalendarDate anchor(2003, 2, 1);
  grid.SetAnchor(&anchor);
  grid.SetAnchor(nullptr);
  EXPECT_EQ(grid.calls, 2);
  EXPECT_EQ(grid.seenDayCount, 28) << "called after the fields are set";
}

// weekStart outside 0 to 6 counts as its remainder modulo 7, in every layout.
TEST(MonthGridOutOfRange, WeekStartCountsModuloSeven) {
  struct Case {
    int32_t weekStart;
    int32_t equivalent;
  };
  // -2147483648 = 7 * -306783379 + 5 and 2147483647 = 7 * 306783378 + 1.
  const Case cases[] = {{7, 0}, {-1, 6}, {13, 6}, {kMin, 5}, {kMax, 1}};
  for (const auto& [weekStart, equivalent] : cases) {
    for (int32_t layoutMode : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "weekStart " << weekStart << " layout " << layoutMode);
      const MonthGrid odd(layoutMode, weekStart, 2002, 12, 11);
      const MonthGrid plain(layoutMode, equivalent, 2002, 12, 11);
      // The field is the grid's interface (a paint compares it with the settings' week start).
      EXPECT_EQ(odd.weekStart, weekStart) << "stored unchanged";
      EXPECT_EQ(odd.firstDayNumber, plain.firstDayNumber);
      EXPECT_EQ(odd.dayCount, plain.dayCount);
      EXPECT_EQ(odd.firstRow, plain.firstRow);
      EXPECT_EQ(odd.firstColumn, plain.firstColumn);
    }
  }
}

// The 35-day layouts go back to a weekStart day no further than day number 1.
TEST(MonthGridOutOfRange, The35DaysBeginNoEarlierThanDayNumberOne) {
  const MonthGrid grid(2, 0, 1, 1, 3);  // Wednesday 3 January of year 1; Sunday would be day -2
  EXPECT_EQ(grid.firstDayNumber, 1);
  EXPECT_EQ(grid.dayCount, 35);
  ExpectCells(grid, {{1, 1, {1, 1, 1}}, {5, 7, {1, 2, 4}}, {6, 1, kEmpty}});
}

// The last day number ends every layout: the days after it are not laid out.
TEST(MonthGridOutOfRange, NothingPastTheLastDayNumber) {
  const MonthGrid month(0, 0, kLargestValidYear, 7, 1);  // ends on the 11th
  EXPECT_EQ(month.dayCount, 11);
  const MonthGrid days(1, 1, kLargestValidYear, 7, 11);  // from Monday the 11th
  EXPECT_EQ(days.firstDayNumber, kMax);
  EXPECT_EQ(days.dayCount, 1);
  ExpectCells(days, {{1, 1, {kLargestValidYear, 7, 11}}, {2, 1, kEmpty}});
  const MonthGrid beyond(0, 0, kLargestValidYear, 8, 1);  // no date: an empty grid
  EXPECT_EQ(beyond.dayCount, 0);
}

// Fields written directly with any values: the cell arithmetic runs in 64 bits and the answer
// is always a 32-bit day number inside the grid, or none.
TEST(MonthGridOutOfRange, ExtremeCellsAndFields) {
  const int32_t values[] = {kMin, kMin + 1, -7, -1, 0, 1, 2, 7, 8, 35, kMax - 1, kMax};
  MonthGrid grid(0, 0, 2002, 12, 1);
  int64_t cells = 0;
  int64_t heldCells = 0;
  for (int32_t layoutMode : {0, 1}) {
    for (int32_t first : values) {
      for (int32_t count : {kMax, 35, 0}) {
        for (int32_t firstRow : values) {
          for (int32_t firstColumn : {kMin, 1, 7, kMax}) {
            grid.layoutMode = layoutMode;
            grid.firstDayNumber = first;
            grid.dayCount = count;
            grid.firstRow = firstRow;
            grid.firstColumn = firstColumn;
            for (int32_t row : values) {
              for (int32_t column : {kMin, 0, 1, 7, 8, kMax}) {
                int32_t n = 0;
                ++cells;
                if (grid.CellToDayNumber(row, column, &n) == 0)
                  continue;
                ++heldCells;
                ASSERT_TRUE(row >= 1 && column >= 1 && column <= 7);
                ASSERT_GE(n, first);
                ASSERT_LT(static_cast<int64_t>(n) - first, count);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(cells, 248832);
  EXPECT_EQ(heldCells, 5671) << "cells that hold a day, each checked against its grid";
}

}  // namespace
