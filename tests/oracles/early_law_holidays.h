// The holidays of the holiday law from its first day, 20 July 1948, to the end of 1969, the years
// before the published table, written from the law and the almanac. Before 1973 there were no
// substitute holidays and before 1985 no days between two holidays, so every holiday of these
// years is a national one.
#pragma once

#include <cstdint>

namespace reference {

struct EarlyFixedHoliday {
  int32_t month, day;
  int32_t firstYear;  // the first year in which the date was a holiday
};
inline constexpr EarlyFixedHoliday kEarlyFixedHolidays[] = {
    {1, 1, 1949}, {1, 15, 1949}, {2, 11, 1967},  {4, 29, 1949}, {5, 3, 1949},
    {5, 5, 1949}, {9, 15, 1966}, {10, 10, 1966}, {11, 3, 1948}, {11, 23, 1948},
};

// The equinox days of each year as the almanac gave them; 1948's vernal equinox came before the
// law (0).
struct EarlyEquinoxes {
  int32_t year, marchDay, septemberDay;
};
inline constexpr EarlyEquinoxes kEarlyEquinoxes[] = {
    {1948, 0, 23},  {1949, 21, 23}, {1950, 21, 23}, {1951, 21, 24}, {1952, 21, 23}, {1953, 21, 23},
    {1954, 21, 23}, {1955, 21, 24}, {1956, 21, 23}, {1957, 21, 23}, {1958, 21, 23}, {1959, 21, 24},
    {1960, 20, 23}, {1961, 21, 23}, {1962, 21, 23}, {1963, 21, 24}, {1964, 20, 23}, {1965, 21, 23},
    {1966, 21, 23}, {1967, 21, 24}, {1968, 20, 23}, {1969, 21, 23},
};

struct EarlyOneOffDay {
  int32_t year, month, day;
};
inline constexpr EarlyOneOffDay kEarlyOneOffDays[] = {{1959, 4, 10}};  // the Crown Prince's wedding

inline constexpr int32_t kFirstEarlyYear = 1948;
inline constexpr int32_t kLastEarlyYear = 1969;

// Whether a date of 1948 to 1969 was a holiday (a date of 1948 before the law's first day
// matches none of the tables).
inline bool IsEarlyLawHoliday(int64_t year, int32_t month, int32_t day) {
  for (const EarlyOneOffDay& oneOff : kEarlyOneOffDays) {
    if (year == oneOff.year && month == oneOff.month && day == oneOff.day)
      return true;
  }
  for (const EarlyFixedHoliday& fixed : kEarlyFixedHolidays) {
    if (year >= fixed.firstYear && month == fixed.month && day == fixed.day)
      return true;
  }
  for (const EarlyEquinoxes& row : kEarlyEquinoxes) {
    if (year == row.year)
      return (month == 3 && day == row.marchDay) || (month == 9 && day == row.septemberDay);
  }
  return false;
}

}  // namespace reference
