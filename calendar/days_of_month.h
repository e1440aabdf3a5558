// A set of days of one month, 1 to 31: the user's days off of a month of every year, the days
// that the memo's lines begin with, the days marked on the calendar.
#pragma once

#include <cstdint>

class DaysOfMonth {
 public:
  constexpr DaysOfMonth() = default;

  // A day outside 1 to 31 is no day of a month and is not taken.
  constexpr void Add(int32_t day) {
    if (day >= 1 && day <= 31)
      AddDayOfMonth(day);
  }
  // A day known to be 1 to 31.
  constexpr void AddDayOfMonth(int32_t day) { bits_ |= uint32_t{1} << (day - 1); }
  constexpr bool Has(int32_t day) const {
    return day >= 1 && day <= 31 && (bits_ >> (day - 1) & 1) != 0;
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool operator==(const DaysOfMonth&) const = default;

 private:
  uint32_t bits_ = 0;  // bit d - 1 for day d
};
