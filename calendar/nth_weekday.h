// The rule behind the holidays that fall on "the n-th Monday" of a month, for both holiday rules.
#pragma once

#include <cstdint>

// Whether day `day` of a month, which falls on `dayOfWeek` (0 = Sunday), is the n-th `weekday`
// of that month: days 1 to 7 hold the first of each weekday, days 8 to 14 the second, and so on.
constexpr bool IsNthWeekdayOfMonth(int32_t day, int32_t dayOfWeek, int32_t weekday, int32_t n) {
  return dayOfWeek == weekday && (day - 1) / 7 + 1 == n;
}
