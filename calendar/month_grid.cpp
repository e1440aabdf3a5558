// MonthGrid: the month layout and the two 35-day layouts, and the cell lookup.
//
// Beyond what the plug-in builds (layout 0, Sunday first, a valid month), every input still
// gives a defined layout, computed without overflow:
// - weekStart outside 0 to 6 counts as its remainder modulo 7 (7 is Sunday, -1 Saturday);
// - an anchor that is not a valid date (day number below 1), and likewise a firstDayNumber below
//   1 on a relayout, lays out no days: dayCount 0, firstRow 1, firstColumn 1;
// - in the 35-day layouts, an anchor whose weekStart day would lie before day number 1 goes back
//   to day number 1 and no further, which then begins the 35 days in row 1, column 1;
// - days past day number 2147483647 are not laid out: dayCount shrinks to the days up to it.
#include "month_grid.h"

#include "utc_clock.h"

namespace {

constexpr int32_t kDaysOf35DayLayouts = 35;
constexpr int32_t kColumns = 7;

// Steps from weekStart forwards to `weekday`, 0 to 6, for any weekStart.
int32_t StepsFromWeekStart(int32_t weekday, int32_t weekStart) {
  const int64_t difference = static_cast<int64_t>(weekday) - weekStart;
  return static_cast<int32_t>((difference % 7 + 7) % 7);
}

// At most `count` days from `first`, none past the last day number.
int32_t DaysUpToTheLastDayNumber(int32_t first, int32_t count) {
  const int64_t room = calendar_detail::kLargestDayNumber - first + 1;
  return count < room ? count : static_cast<int32_t>(room);
}

}  // namespace

MonthGrid::MonthGrid(int32_t layoutMode, int32_t weekStart, int32_t year, int32_t month,
                     int32_t day)
    : firstDayNumber(0),
      dayCount(0),
      layoutMode(layoutMode),
      weekStart(weekStart),
      firstRow(1),
      firstColumn(1) {
  const UtcDate today = CurrentUtcDate();
  if (year < 1)
    year = today.year;
  if (month < 1 || month > 12)
    month = today.month;
  if (day < 1 || day > DaysInMonth(year, month))
    day = today.day;  // not checked again
  CalendarDate anchor(year, month, day);
  SetAnchor(&anchor);
}

MonthGrid::~MonthGrid() = default;

void MonthGrid::OnLayoutChanged() {}

void MonthGrid::SetAnchor(CalendarDate* anchor) {
  if (anchor != nullptr) {
    if (layoutMode == 0) {
      anchor->FirstOfMonth();
    } else if (anchor->dayNumber >= 1) {
      // Back to the nearest weekStart day on or before the anchor, but not before day 1.
      const int32_t steps = StepsFromWeekStart(DayOfWeekOfDayNumber(anchor->dayNumber), weekStart);
      const int32_t target = anchor->dayNumber - steps;
      anchor->dayNumber = target >= 1 ? target : 1;
      anchor->SyncFromDayNumber();
    }
    firstDayNumber = anchor->dayNumber;
  }

  firstRow = 1;
  firstColumn = 1;
  if (firstDayNumber < 1) {
    dayCount = 0;  // no date to lay out
  } else if (layoutMode != 0) {
    dayCount = DaysUpToTheLastDayNumber(firstDayNumber, kDaysOf35DayLayouts);
  } else {
    const CalendarDate first(firstDayNumber);
    dayCount = DaysUpToTheLastDayNumber(firstDayNumber, DaysInMonth(first.year, first.month));
    const int32_t steps = StepsFromWeekStart(first.dayOfWeek, weekStart);
    if (steps == 0) {
      firstRow = 2;  // a month that begins on weekStart leaves row 1 empty
    } else {
      firstColumn = steps + 1;
    }
  }
  OnLayoutChanged();
}

int32_t MonthGrid::CellToDayNumber(int32_t row, int32_t column, int32_t* dayNumber) const {
  if (row < 1 || column < 1 || column > kColumns)
    return 0;
  const bool oneDayToARow = layoutMode == 1;
  const int64_t width = oneDayToARow ? 1 : kColumns;
  const int64_t cellColumn = oneDayToARow ? 1 : column;
  // 64 bits: the fields are public, and any of them may hold any value.
  const int64_t n =
      firstDayNumber + (static_cast<int64_t>(row) - firstRow) * width + (cellColumn - firstColumn);
  if (n < firstDayNumber || n >= static_cast<int64_t>(firstDayNumber) + dayCount)
    return 0;
  if (n > calendar_detail::kLargestDayNumber)
    return 0;
  *dayNumber = static_cast<int32_t>(n);
  return 1;
}
