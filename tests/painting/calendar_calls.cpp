#include "tests/painting/calendar_calls.h"

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"

namespace {
int64_t calls = 0;
}  // namespace

int64_t CalendarCalls() {
  return calls;
}

// The wrapped symbols, by their mangled names: CalendarDate::CalendarDate(int32_t),
// CalendarDate::CalendarDate(int32_t, int32_t, int32_t) and MonthGrid::CellToDayNumber.
extern "C" {
void __real__ZN12CalendarDateC1Ei(CalendarDate* date, int32_t dayNumber);
void __real__ZN12CalendarDateC1Eiii(CalendarDate* date, int32_t year, int32_t month, int32_t day);
int32_t __real__ZNK9MonthGrid15CellToDayNumberEiiPi(const MonthGrid* grid, int32_t row,
                                                    int32_t column, int32_t* dayNumber);

void __wrap__ZN12CalendarDateC1Ei(CalendarDate* date, int32_t dayNumber) {
  ++calls;
  __real__ZN12CalendarDateC1Ei(date, dayNumber);
}
void __wrap__ZN12CalendarDateC1Eiii(CalendarDate* date, int32_t year, int32_t month, int32_t day) {
  ++calls;
  __real__ZN12CalendarDateC1Eiii(date, year, month, day);
}
int32_t __wrap__ZNK9MonthGrid15CellToDayNumberEiiPi(const MonthGrid* grid, int32_t row,
                                                    int32_t column, int32_t* dayNumber) {
  ++calls;
  return __real__ZNK9MonthGrid15CellToDayNumberEiiPi(grid, row, column, dayNumber);
}
}
