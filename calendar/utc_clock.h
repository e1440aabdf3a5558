// Where the calendar model reads today's date in Coordinated Universal Time: the month grid
// replaces out-of-range components of the date it is given with those of today. The calendar has
// no clock of its own; whoever runs it installs one.
#pragma once

#include <cstdint>

struct UtcDate {
  int32_t year;
  int32_t month;  // 1 to 12
  int32_t day;    // 1 to 31
};

using UtcDateSource = UtcDate (*)();

// Installs the source of today's date: the plug-in installs the platform's system clock when it
// is loaded, tests install a fixed date. Null removes the source.
void SetUtcDateSource(UtcDateSource source);

// Today's date from the installed source. Without a source it is year, month and day 0, which
// is no date: a month grid that needs today's date then lays out no days.
UtcDate CurrentUtcDate();
