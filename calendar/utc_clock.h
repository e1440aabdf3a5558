// Where the calendar model reads today's date in Coordinated Universal Time: the month grid
// replaces out-of-range components of the date it is given with those of today.
#pragma once

#include <cstdint>

struct UtcDate {
  int32_t year;
  int32_t month;  // 1 to 12
  int32_t day;    // 1 to 31
};

using UtcDateSource = UtcDate (*)();

// Installs the source of today's date; null goes back to the C library's clock (time and gmtime).
// The plug-in installs the platform's system clock; tests install a fixed date.
void SetUtcDateSource(UtcDateSource source);

UtcDate CurrentUtcDate();
