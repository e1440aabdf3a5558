// Comparing a CalendarDate's fields with the expected ones in one assertion, so that a failure
// shows the whole date; the expected day number and weekday come from std::chrono's calendar.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "calendar/calendar_date.h"

struct DateFields {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t dayOfWeek;
  int32_t dayNumber;
};

inline constexpr DateFields kInvalidFields{0, 0, 0, -1, -1};

inline DateFields FieldsOf(const CalendarDate& date) {
  return {date.year, date.month, date.day, date.dayOfWeek, date.dayNumber};
}

inline bool operator==(const DateFields& a, const DateFields& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.dayOfWeek == b.dayOfWeek &&
         a.dayNumber == b.dayNumber;
}

inline void PrintTo(const DateFields& f, std::ostream* out) {
  *out << f.year << "-" << f.month << "-" << f.day << " (weekday " << f.dayOfWeek << ", day number "
       << f.dayNumber << ")";
}

// A date of std::chrono's civil calendar, whose years run from -32767 to 32767: a year beyond
// -10000 to 10000 is moved into 2001 to 2400 by whole cycles of 400 years, which have 146097
// days and the same days of week.
struct ChronoDate {
  std::chrono::sys_days day;
  int64_t cyclesMoved;
};

inline ChronoDate ToChrono(int32_t year, int32_t month, int32_t day) {
  int64_t cycles = 0;
  if (year > 10000 || year < -10000) {
    const int64_t sinceCycleStart = static_cast<int64_t>(year) - 2001;
    cycles = (sinceCycleStart >= 0 ? sinceCycleStart : sinceCycleStart - 399) / 400;
  }
  const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(year - 400 * cycles)},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return {std::chrono::sys_days{date}, cycles};
}

// Day number 1 is 1 January of year 1, 719162 days before 1 January 1970.
inline int64_t ChronoDayNumber(int32_t year, int32_t month, int32_t day) {
  constexpr int64_t kUnixEpochDayNumber = 719163;
  const ChronoDate date = ToChrono(year, month, day);
  return date.day.time_since_epoch().count() + kUnixEpochDayNumber + 146097 * date.cyclesMoved;
}

// 0 = Sunday to 6 = Saturday.
inline int32_t ChronoWeekday(int32_t year, int32_t month, int32_t day) {
  return static_cast<int32_t>(std::chrono::weekday{ToChrono(year, month, day).day}.c_encoding());
}

// The fields of a valid date, its day number and weekday from std::chrono.
inline DateFields ValidFields(int32_t year, int32_t month, int32_t day) {
  return {year, month, day, ChronoWeekday(year, month, day),
          static_cast<int32_t>(ChronoDayNumber(year, month, day))};
}
