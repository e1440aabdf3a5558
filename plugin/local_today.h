// Today as the calendar frames it and turns its page by: the date in the system's own time zone.
#pragma once

#include <cstdint>

// Today's local date as the day number that the frame compares and the month (MonthSerial,
// month_shown.h) that month=current shows; both 0 when the system cannot say the date or says no
// date of the years 1 to 9999.
struct LocalToday {
  int32_t dayNumber;
  int32_t month;
};

// Asks the system once.
LocalToday AskLocalToday();
