// The user's own days off: days of every year (a month and a day) and single dates, which the
// balloon paints red whatever the holiday rules say of them.
#pragma once

#include <cstdint>

#include "calendar_date.h"
#include "days_of_month.h"

class DaysOff {
 public:
  // Single dates kept at most; the days of every year need no limit, there are 366 of them.
  static constexpr int32_t kMaxDates = 2048;

  constexpr DaysOff() = default;

  // No day off at all.
  void Clear();
  // A day of every year: month 1 to 12, day 1 to 31. 29 February is a day off only in the years
  // that have it.
  void AddEveryYear(int32_t month, int32_t day);
  // One date, by its day number; false when kMaxDates dates were added already, and the date is
  // not kept.
  bool AddDate(int32_t dayNumber);
  // Orders the dates for Contains; called once after the last AddDate.
  void Finish();

  bool Contains(const CalendarDate& date) const { return any_ && ContainsDay(date); }

  // The days of the month that are days off every year.
  DaysOfMonth EveryYear(int32_t month) const {
    return month >= 1 && month <= 12 ? everyYear_[month] : DaysOfMonth{};
  }
  // The single dates, ascending and each once after Finish.
  const int32_t* dates() const { return dates_; }
  int32_t dateCount() const { return dateCount_; }

 private:
  bool ContainsDay(const CalendarDate& date) const;

  DaysOfMonth everyYear_[13] = {};
  int32_t dates_[kMaxDates] = {};
  int32_t dateCount_ = 0;
  // All zeros when there is no day off, so that a DaysOff in static storage takes no room in the
  // DLL's file.
  bool any_ = false;
};
