// Comparing a CalendarDate's fields with the expected ones in one assertion, so that a failure
// shows the whole date.
#pragma once

#include <gtest/gtest.h>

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

// The fields of a valid date, its day number and weekday computed by the conversion under test.
inline DateFields ValidFields(int32_t year, int32_t month, int32_t day) {
  const int32_t n = DayNumberFromDate(year, month, day);
  return {year, month, day, n % 7, n};
}
