// The painters of one calendar cell. Both draw into the cell rectangle (0, 0, 24, 18) of the
// device context's current coordinates: Draw moves the window origin onto the cell first.
#pragma once

#include <cstdint>

#include "painting/gdi_guards.h"
#include "painting/palette.h"
#include "platform/platform.h"
#include "plugin/settings.h"

// What a paint shows beyond the day colours: the day to frame as today and the days that memo
// lines begin with.
struct DayCellMarks {
  int32_t today;      // the day number of today; 0 for no frame
  uint32_t memoDays;  // bit d - 1 for day d of the month shown
};

// The weekday name of the column, taken from the grid's day in row 2 of that column.
void DrawWeekdayCell(platform::DeviceContext dc, int32_t column, const BalloonColours& colours);
// The day number of the cell, coloured for its day of week and holiday, framed when it is today
// and marked when a memo line begins with it; nothing when the cell holds no day of the month.
// The frame's and the mark's pens and brushes go to `fallback` when they cannot be put back: one
// for all the day rows, whose saved state lies outside every cell's; null only when there is no
// frame or mark to draw.
void DrawDayCell(platform::DeviceContext dc, int32_t row, int32_t column,
                 const BalloonSettings& settings, const BalloonColours& colours,
                 const DayCellMarks& marks, DrawingObjectFallback* fallback);
