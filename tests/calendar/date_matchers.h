// Comparing a CalendarDate's fields with the expected ones in one assertion, so that a failure
// shows the whole date; the expected day number and weekday come from std::chrono's calendar.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/calendar_date.h"
#include "tests/oracles/calendar_reference.h"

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

// Day numbers and weekdays of any year, from the shared std::chrono reference.
inline int64_t ChronoDayNumber(int32_t year, int32_t month, int32_t day) {
  return *reference::DayNumber(year, month, day);
}

// 0 = Sunday to 6 = Saturday.
inline int32_t ChronoWeekday(int32_t year, int32_t month, int32_t day) {
  return reference::Weekday(year, month, day);
}

// The fields of a valid date, its day number and weekday from std::chrono.
inline DateFields ValidFields(int32_t year, int32_t month, int32_t day) {
  return {year, month, day, ChronoWeekday(year, month, day),
          static_cast<int32_t>(ChronoDayNumber(year, month, day))};
}
