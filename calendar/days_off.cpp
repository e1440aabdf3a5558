#include "days_off.h"

#include <algorithm>

void DaysOff::Clear() {
  *this = DaysOff();
}

void DaysOff::AddEveryYear(int32_t month, int32_t day) {
  if (month < 1 || month > 12 || day < 1 || day > 31)
    return;
  everyYear_[month].AddDayOfMonth(day);
  any_ = true;
}

bool DaysOff::AddDate(int32_t dayNumber) {
  if (dateCount_ == kMaxDates)
    return false;
  dates_[dateCount_++] = dayNumber;
  any_ = true;
  return true;
}

void DaysOff::Finish() {
  std::sort(dates_, dates_ + dateCount_);
  dateCount_ = static_cast<int32_t>(std::unique(dates_, dates_ + dateCount_) - dates_);
}

bool DaysOff::ContainsDay(const CalendarDate& date) const {
  if (EveryYear(date.month).Has(date.day))
    return true;
  return std::binary_search(dates_, dates_ + dateCount_, date.dayNumber);
}
