// The Japanese public holidays as the holiday law and its special acts made them on each date,
// from the law's first day, 20 July 1948, on, and for the years to come by the law as it stands
// today. The balloon paints them in place of the 2002 rules when the settings file asks for the
// current law; CalendarDate's own holiday operations keep the 2002 rules whatever is set.
#pragma once

#include <cstdint>

enum class CurrentLawDay : int32_t {
  kOrdinaryDay,
  // A national holiday (国民の祝日), the one-off days that special acts made holidays included.
  kNationalHoliday,
  // A day between two national holidays (国民の休日): from 27 December 1985 on, before 2007 not
  // on a Sunday and not on a substitute holiday.
  kCitizensHoliday,
  // A substitute holiday (振替休日) for a national holiday on a Sunday: from 12 April 1973 the
  // Monday after it, when that is no national holiday itself; for Sundays from 2007 on the first
  // day after it that is no national holiday.
  kSubstituteHoliday,
};

// What the law makes of the date of a day number (day 1 is 1 January of year 1); a day number
// below 1 names no date and is an ordinary day, and so is every date before 20 July 1948.
CurrentLawDay CurrentLawDayOf(int32_t dayNumber);

// The equinox days of the current law, by the standard approximation of the equinox days:
//   floor(C + 0.242194 (y - 1980) - floor((y - 1980) / 4)),  the last floor taken towards zero,
// with C = 20.8431 for March and 23.2488 for September in 1980 to 2099, and the constants of
// the years before (20.8357 and 23.2588, counting the leap years from 1983) and after (21.8510
// and 24.2488 for 2100 to 2150). Every equinox day that the almanac has published, 1948 to 2027,
// is the approximation's day. Past 2150 the 2100 constants go on, one day more for each later
// century year that is no leap year: an estimate of a day that no one has announced yet, which
// drifts from the real equinox over the centuries.
int32_t CurrentVernalEquinoxDayOfMarch(int32_t year);
int32_t CurrentAutumnalEquinoxDayOfSeptember(int32_t year);
