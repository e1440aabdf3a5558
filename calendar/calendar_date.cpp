// CalendarDate: construction, validation and the moves by day number and by month.
#include "calendar_date.h"

#include <limits>

CalendarDate::CalendarDate(int32_t year, int32_t month, int32_t day) {
  Invalidate();
  SetDate(year, month, day);
}

CalendarDate::CalendarDate(int32_t dayNumber) {
  Invalidate();
  if (dayNumber >= 0) {
    this->dayNumber = dayNumber;
    SyncFromDayNumber();
  }
}

CalendarDate::~CalendarDate() = default;

void CalendarDate::SetDate(int32_t year, int32_t month, int32_t day) {
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    Invalidate();
    return;
  }
  if (calendar_detail::IsAfterTheLastDate(year, month, day)) {
    Invalidate();  // beyond the last day a 32-bit day number can name
    return;
  }
  this->year = year;
  this->month = month;
  this->day = day;
  dayNumber = DayNumberFromDate(year, month, day);
  dayOfWeek = DayOfWeekOfDayNumber(dayNumber);
}

void CalendarDate::Invalidate() {
  year = 0;
  month = 0;
  day = 0;
  dayOfWeek = -1;
  dayNumber = -1;
}

void CalendarDate::SyncFromDayNumber() {
  if (dayNumber < 0) {
    Invalidate();
    return;
  }
  DateFromDayNumber(dayNumber, year, month, day);
  dayOfWeek = DayOfWeekOfDayNumber(dayNumber);
}

void CalendarDate::NextMonth() {
  int32_t nextMonth = 1;
  int32_t nextYear = year;
  if (month < 12) {
    nextMonth = month + 1;
  } else if (year == std::numeric_limits<int32_t>::max()) {
    Invalidate();  // no following year; far beyond every valid date anyway
    return;
  } else {
    nextYear = year + 1;
  }
  const int32_t length = DaysInMonth(nextYear, nextMonth);
  SetDate(nextYear, nextMonth, day < length ? day : length);
}

void CalendarDate::FirstOfMonth() {
  SetDate(year, month, 1);
}
