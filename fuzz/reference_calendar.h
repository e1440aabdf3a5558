// The right answers for the calendar fuzzers, from std::chrono rather than from the calendar
// code: day numbers (day 1 = 1 January of year 1), dates, days of week and month layouts.
//
// std::chrono::year stops at 32767, but the Gregorian calendar repeats every 400 years, which
// are exactly 146097 days (a whole number of weeks). A year beyond that range is moved down by
// whole cycles, converted, and its day number moved up by as many cycles' days.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace reference {

struct Date {
  int64_t year;
  int32_t month;
  int32_t day;
  int32_t dayOfWeek;  // 0 = Sunday
};

constexpr int64_t kCycleYears = 400;
constexpr int64_t kCycleDays = 146097;
constexpr int64_t kLargestDayNumber = INT32_MAX;

inline std::chrono::sys_days DayOne() {
  return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
}

// The day number of a date of year 1 or later, or nothing when the three do not form a date.
// The result may exceed 32 bits.
inline std::optional<int64_t> DayNumber(int64_t year, int64_t month, int64_t day) {
  using namespace std::chrono;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
    return std::nullopt;
  const int64_t cycles = (year - 1) / kCycleYears;
  const year_month_day date{std::chrono::year{static_cast<int>(year - cycles * kCycleYears)},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok())
    return std::nullopt;
  return (sys_days{date} - DayOne()).count() + 1 + cycles * kCycleDays;
}

// The date of a day number of 1 or more.
inline Date FromDayNumber(int64_t dayNumber) {
  using namespace std::chrono;
  const int64_t cycles = (dayNumber - 1) / kCycleDays;
  const sys_days day = DayOne() + days{(dayNumber - 1) % kCycleDays};
  const year_month_day date{day};
  return Date{static_cast<int>(date.year()) + cycles * kCycleYears,
              static_cast<int32_t>(static_cast<unsigned>(date.month())),
              static_cast<int32_t>(static_cast<unsigned>(date.day())),
              static_cast<int32_t>(weekday{day}.c_encoding())};
}

inline int32_t DaysInMonth(int64_t year, int32_t month) {
  using namespace std::chrono;
  const int cycleYear = static_cast<int>((year - 1) % kCycleYears + 1);
  const year_month_day_last last{std::chrono::year{cycleYear},
                                 month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

// A month laid out seven days to a row with `weekStart` (0 to 6) in the first column: the 1st
// goes to row 1 in its weekday's column, or to row 2, column 1 when it falls on weekStart.
struct MonthLayout {
  int64_t firstDayNumber;
  int32_t dayCount;
  int32_t firstRow;
  int32_t firstColumn;
};

inline MonthLayout LayOutMonth(int64_t year, int32_t month, int32_t weekStart) {
  const int64_t first = *DayNumber(year, month, 1);
  const int32_t steps = (FromDayNumber(first).dayOfWeek - weekStart + 7) % 7;
  return MonthLayout{first, DaysInMonth(year, month), steps == 0 ? 2 : 1,
                     steps == 0 ? 1 : steps + 1};
}

}  // namespace reference
