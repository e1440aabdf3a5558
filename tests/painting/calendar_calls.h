// Counts the painting's calls into the calendar, for tests that a paint makes none. The painting
// tests are linked with the linker's --wrap for the calendar's entry points that a paint goes
// through (a date from a day number or from a date, and a cell of the month grid), so that each
// such call from the plug-in lands in calendar_calls.cpp, is counted and goes on to the calendar.
#pragma once

#include <cstdint>

int64_t CalendarCalls();
