// The layout of a month (or of 35 days) on rows counted from 1 and seven columns: which day, as a
// day number, each cell holds.
#pragma once

#include <cstdint>

#include "calendar_date.h"

class MonthGrid {
 public:
  // layoutMode 0: one month, seven days to a row; 1: 35 days from a weekStart day, one day to a
  // row; anything else: the same 35 days, seven to a row. weekStart is the day of week of
  // column 1 (0 = Sunday). Out-of-range year, month or day are taken from today's UTC date.
  MonthGrid(int32_t layoutMode, int32_t weekStart, int32_t year, int32_t month, int32_t day);
  virtual ~MonthGrid();
  // Called at the end of every SetAnchor; nothing to do here.
  virtual void OnLayoutChanged();

  // Lays the grid out around the anchor, which is moved to the first day laid out; a null
  // anchor lays it out again from firstDayNumber.
  void SetAnchor(CalendarDate* anchor);
  // 1 and the day number of the cell (row from 1, column 1 to 7) when it holds a day, else 0
  // with *dayNumber untouched.
  int32_t CellToDayNumber(int32_t row, int32_t column, int32_t* dayNumber) const;

  int32_t firstDayNumber;
  int32_t dayCount;
  int32_t layoutMode;
  int32_t weekStart;
  int32_t firstRow;
  int32_t firstColumn;
};
