// The painters of one calendar cell. Both draw into the cell rectangle (0, 0, 24, 18) of the
// device context's current coordinates: Draw moves the window origin onto the cell first.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// The weekday name of the column, taken from the grid's day in row 2 of that column.
void DrawWeekdayCell(platform::DeviceContext dc, int32_t column);
// The day number of the cell, coloured for its day of week and holiday; nothing when the cell
// holds no day of the month.
void DrawDayCell(platform::DeviceContext dc, int32_t row, int32_t column);
