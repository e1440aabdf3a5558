// The right answers of the calendar, from std::chrono rather than from the calendar code: day
// numbers (day 1 = 1 January of year 1), dates, days of week, month lengths and month layouts,
// for any year. Shared by the tests and the fuzzers.
//
// std::chrono::year runs from -32767 to 32767, but the Gregorian calendar repeats every 400
// years, which are exactly 146097 days (a whole number of weeks). Every year is moved into the
// years 1 to 400 by whole cycles, converted there, and its day number moved back by as many
// cycles' days.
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

inline int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return value % divisor < 0 ? quotient - 1 : quotient;
}

// A year as the number of whole cycles before it and its year within years 1 to 400.
struct CycleYear {
  int64_t cycles;
  int year;
};

inline CycleYear InCycle(int64_t year) {
  const int64_t cycles = FloorDivide(year - 1, kCycleYears);
  return {cycles, static_cast<int>(year - cycles * kCycleYears)};
}

inline std::chrono::sys_days DayOne() {
  return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
}

// The day number of a date of any year, or nothing when the three do not form a date. Dates
// before year 1 have day numbers of 0 and below; the result may exceed 32 bits.
inline std::optional<int64_t> DayNumber(int64_t year, int64_t month, int64_t day) {
  using namespace std::chrono;
  if (month < 1 || month > 12 || day < 1 || day > 31)
    return std::nullopt;
  const CycleYear moved = InCycle(year);
  const year_month_day date{std::chrono::year{moved.year},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok())
    return std::nullopt;
  return (sys_days{date} - DayOne()).count() + 1 + moved.cycles * kCycleDays;
}

// The date of any day number.
inline Date FromDayNumber(int64_t dayNumber) {
  using namespace std::chrono;
  const int64_t cycles = FloorDivide(dayNumber - 1, kCycleDays);
  const sys_days day = DayOne() + days{dayNumber - 1 - cycles * kCycleDays};
  const year_month_day date{day};
  return Date{static_cast<int>(date.year()) + cycles * kCycleYears,
              static_cast<int32_t>(static_cast<unsigned>(date.month())),
              static_cast<int32_t>(static_cast<unsigned>(date.day())),
              static_cast<int32_t>(weekday{day}.c_encoding())};
}

// 0 = Sunday to 6 = Saturday, for a valid date.
inline int32_t Weekday(int64_t year, int32_t month, int32_t day) {
  return FromDayNumber(*DayNumber(year, month, day)).dayOfWeek;
}

inline bool IsLeapYear(int64_t year) {
  return std::chrono::year{InCycle(year).year}.is_leap();
}

// The length of month 1 to 12 of any year.
inline int32_t DaysInMonth(int64_t year, int32_t month) {
  using namespace std::chrono;
  const year_month_day_last last{std::chrono::year{InCycle(year).year},
                                 month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int32_t>(static_cast<unsigned>(last.day()));
}

// The one-character names of the days of week in code page 932, Sunday first: 日 月 火 水 木 金 土.
inline constexpr const char* kWeekdayNamesCp932[] = {"\x93\xfa", "\x8c\x8e", "\x89\xce", "\x90\x85",
                                                     "\x96\xd8", "\x8b\xe0", "\x93\x79"};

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

// Calls check(year, month, day) for every date of the years `first` to `last`, in order; answers
// the number of dates.
template <typename Check>
int32_t ForEveryDate(int32_t first, int32_t last, Check check) {
  using namespace std::chrono;
  int32_t dates = 0;
  for (sys_days day = sys_days{std::chrono::year{first} / January / 1};
       day <= sys_days{std::chrono::year{last} / December / 31}; day += days{1}) {
    const year_month_day ymd{day};
    check(static_cast<int32_t>(int{ymd.year()}), static_cast<int32_t>(unsigned{ymd.month()}),
          static_cast<int32_t>(unsigned{ymd.day()}));
    ++dates;
  }
  return dates;
}

}  // namespace reference
