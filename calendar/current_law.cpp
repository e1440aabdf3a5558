// The holiday law as it stood on each date since 1948: its national holidays with the years in
// which each was one, the special acts' one-off days, and the two kinds of holiday that the law
// derives from them, the substitute holiday and the day between two holidays.
#include "current_law.h"

#include "calendar_date.h"
#include "day_count.h"
#include "nth_weekday.h"

namespace {

// A date as one number that orders like the date: YYYYMMDD, wide enough for every year.
constexpr int64_t DateKey(int64_t year, int32_t month, int32_t day) {
  return year * 10000 + month * 100 + day;
}

// The law's first day, and the days on which its later rules took effect.
constexpr int64_t kLawInForce = DateKey(1948, 7, 20);
constexpr int64_t kSubstituteRule = DateKey(1973, 4, 12);
constexpr int64_t kDayBetweenRule = DateKey(1985, 12, 27);
constexpr int64_t kLaw2007 = DateKey(2007, 1, 1);

struct Day {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t weekday;  // 0 = Sunday
  int64_t key;
};

Day DayOf(int32_t dayNumber) {
  Day d{};
  DateFromDayNumber(dayNumber, d.year, d.month, d.day);
  d.weekday = DayOfWeekOfDayNumber(dayNumber);
  d.key = DateKey(d.year, d.month, d.day);
  return d;
}

// The approximation in millionths of a day: C + 0.242194 (y - 1980) - trunc((y - base) / 4).
int32_t EquinoxDay(int32_t year, int64_t before1980, int64_t from1980, int64_t from2100) {
  const int64_t yearsSince1980 = static_cast<int64_t>(year) - 1980;
  int64_t constant = from1980;
  int64_t leapDays = yearsSince1980 / 4;  // C++ division truncates towards zero, as the formula's
  if (year < 1980) {
    constant = before1980;
    leapDays = (static_cast<int64_t>(year) - 1983) / 4;
  } else if (year >= 2100) {
    // Each century year after 2100 that is no leap year moves the equinox a day further on in
    // the month; up to 2150 there is none, and the constant is the published one.
    const int64_t y = year;
    constant = from2100 + 1000000 * (y / 100 - y / 400 - 16);
  }
  const int64_t millionths = constant + 242194 * yearsSince1980 - 1000000 * leapDays;
  // A negative value floors to no day of the month; for the others, dividing is flooring.
  const int64_t day = millionths / 1000000;
  return millionths < 0 || day > 31 ? 0 : static_cast<int32_t>(day);  // 0: no day of the month
}

bool IsNthMonday(const Day& d, int32_t n) {
  return IsNthWeekdayOfMonth(d.day, d.weekday, kMonday, n);
}

bool IsNationalHoliday(const Day& d) {
  if (d.key < kLawInForce)
    return false;
  const int32_t y = d.year;
  switch (d.month) {
    case 1:  // New Year's Day; Coming of Age Day, the second Monday from 2000
      return d.day == 1 || (y < 2000 ? d.day == 15 : IsNthMonday(d, 2));
    case 2:  // National Foundation Day from 1967; the Emperor's Birthday from 2020
      return (d.day == 11 && y >= 1967) || (d.day == 23 && y >= 2020) ||
             d.key == DateKey(1989, 2, 24);  // the funeral of the Shōwa Emperor
    case 3:
      return d.day == CurrentVernalEquinoxDayOfMarch(y);
    case 4:  // the Emperor's Birthday, Greenery Day from 1989, Shōwa Day from 2007
      return d.day == 29 || d.key == DateKey(1959, 4, 10);  // the Crown Prince's wedding
    case 5:  // Constitution Day, Greenery Day on the 4th from 2007, Children's Day
      return d.day == 3 || (d.day == 4 && y >= 2007) || d.day == 5 ||
             d.key == DateKey(2019, 5, 1);  // the Emperor's accession
    case 6:
      return d.key == DateKey(1993, 6, 9);  // the Crown Prince's wedding
    case 7:
      // Marine Day from 1996, the third Monday from 2003; in 2020 and 2021 Marine Day and Sports
      // Day were moved to the days around the Olympic Games' opening.
      if (y == 2020)
        return d.day == 23 || d.day == 24;
      if (y == 2021)
        return d.day == 22 || d.day == 23;
      return y >= 1996 && (y < 2003 ? d.day == 20 : IsNthMonday(d, 3));
    case 8:  // Mountain Day from 2016, moved for the Olympic Games' closing in 2020 and 2021
      if (y == 2020)
        return d.day == 10;
      if (y == 2021)
        return d.day == 8;
      return y >= 2016 && d.day == 11;
    case 9:  // Respect for the Aged Day from 1966, the third Monday from 2003; the equinox
      if (y >= 1966 && (y < 2003 ? d.day == 15 : IsNthMonday(d, 3)))
        return true;
      return d.day == CurrentAutumnalEquinoxDayOfSeptember(y);
    case 10:  // Sports Day from 1966, the second Monday from 2000 (moved to July in 2020, 2021)
      if (d.key == DateKey(2019, 10, 22))
        return true;  // the enthronement ceremony
      if (y < 1966 || y == 2020 || y == 2021)
        return false;
      return y < 2000 ? d.day == 10 : IsNthMonday(d, 2);
    case 11:  // Culture Day, Labour Thanksgiving Day
      return d.day == 3 || d.day == 23 || d.key == DateKey(1990, 11, 12);  // the enthronement
    case 12:  // the Emperor's Birthday from 1989 to 2018
      return d.day == 23 && y >= 1989 && y <= 2018;
    default:
      return false;
  }
}

bool IsNationalHolidayAt(int64_t dayNumber) {
  return dayNumber >= 1 && dayNumber <= calendar_detail::kLargestDayNumber &&
         IsNationalHoliday(DayOf(static_cast<int32_t>(dayNumber)));
}

// A day that is no national holiday, after a run of national holidays that holds a Sunday: the
// Monday right after a Sunday holiday from 12 April 1973; for a Sunday holiday from 2007 on,
// also a later day, the first after the Sunday that is no national holiday. Any seven days hold
// a Sunday, so the walk back ends within a week; it needs no bound, since no day before the
// law's first day, nor any day number below 1, is a national holiday.
bool IsCurrentLawSubstituteHoliday(int32_t dayNumber) {
  for (int32_t back = 1; back <= 7; ++back) {
    const Day holiday = DayOf(dayNumber - back);
    if (!IsNationalHoliday(holiday))
      return false;
    if (holiday.weekday == kSunday) {
      return holiday.key >= kSubstituteRule && (back == 1 || holiday.key >= kLaw2007);
    }
  }
  return false;
}

}  // namespace

int32_t CurrentVernalEquinoxDayOfMarch(int32_t year) {
  return EquinoxDay(year, 20835700, 20843100, 21851000);
}

int32_t CurrentAutumnalEquinoxDayOfSeptember(int32_t year) {
  return EquinoxDay(year, 23258800, 23248800, 24248800);
}

CurrentLawDay CurrentLawDayOf(int32_t dayNumber) {
  if (dayNumber < 1)
    return CurrentLawDay::kOrdinaryDay;
  const Day d = DayOf(dayNumber);
  if (d.key < kLawInForce)
    return CurrentLawDay::kOrdinaryDay;
  if (IsNationalHoliday(d))
    return CurrentLawDay::kNationalHoliday;
  // Both holidays that the law derives come right after a national holiday: a substitute holiday
  // ends a run of them, a day between two has one on either side. Most days are not, and are
  // ordinary without the walk back.
  if (!IsNationalHolidayAt(static_cast<int64_t>(dayNumber) - 1))
    return CurrentLawDay::kOrdinaryDay;
  if (IsCurrentLawSubstituteHoliday(dayNumber))
    return CurrentLawDay::kSubstituteHoliday;
  // A day between two national holidays; before 2007 the law left out Sundays (and substitute
  // holidays, which came first above).
  if (d.key >= kDayBetweenRule && (d.key >= kLaw2007 || d.weekday != kSunday) &&
      IsNationalHolidayAt(static_cast<int64_t>(dayNumber) + 1))
    return CurrentLawDay::kCitizensHoliday;
  return CurrentLawDay::kOrdinaryDay;
}
