// The Japanese public holidays: the holiday code and name of a date, and the walk to the nearest
// business day.
#include <cstring>
#include <string>

#include "calendar_date.h"
#include "nth_weekday.h"

namespace {

// Years from 1996 to 2050 whose vernal-equinox day is 21 March; the other years of that range
// have it on the 20th (2034 included), and every year outside the range on the 21st. After 2023
// the 21st comes only in the year before a leap year, every four years (2027, 2031, ..., 2047).
constexpr int32_t kVernalEquinoxOn21st[] = {1998, 1999, 2002, 2003, 2006, 2007, 2010,
                                            2011, 2014, 2015, 2018, 2019, 2022, 2023,
                                            2027, 2031, 2035, 2039, 2043, 2047};
// Years whose autumnal-equinox day is 22 September; every other year has it on the 23rd.
constexpr int32_t kAutumnalEquinoxOn22nd[] = {2012, 2016, 2020, 2024, 2028, 2032,
                                              2036, 2040, 2044, 2045, 2048, 2049};

template <size_t N>
bool Contains(const int32_t (&years)[N], int32_t year) {
  for (int32_t listed : years) {
    if (listed == year)
      return true;
  }
  return false;
}

int32_t VernalEquinoxDayOfMarch(int32_t year) {
  if (year < 1996 || year > 2050)
    return 21;
  return Contains(kVernalEquinoxOn21st, year) ? 21 : 20;
}

int32_t AutumnalEquinoxDayOfSeptember(int32_t year) {
  return Contains(kAutumnalEquinoxOn22nd, year) ? 22 : 23;
}

// The day of week of the date is taken from the same date of the first 400 years, which has the
// same days of week: so the rule holds for any year, also one that no 32-bit day number reaches.
bool IsSecondMonday(int32_t year, int32_t month, int32_t day) {
  if (day < 1 || day > 31)
    return false;
  const int32_t cycleYear = calendar_detail::InFirstCycle(year).cycleYear;
  const int32_t dayOfWeek = DayOfWeekOfDayNumber(DayNumberFromDate(cycleYear, month, day));
  return IsNthWeekdayOfMonth(day, dayOfWeek, kMonday, 2);
}

int32_t HolidayOf(int32_t year, int32_t month, int32_t day) {
  switch (month) {
    case 1:
      if (day == 1)
        return NewYearsDay;
      if (year < 2000 ? day == 15 : IsSecondMonday(year, month, day))
        return ComingOfAgeDay;
      return NoHoliday;
    case 2:
      return day == 11 ? NationalFoundationDay : NoHoliday;
    case 3:
      return day == VernalEquinoxDayOfMarch(year) ? VernalEquinoxDay : NoHoliday;
    case 4:
      return day == 29 ? GreeneryDay : NoHoliday;
    case 5:
      if (day == 3)
        return ConstitutionDay;
      if (day == 4)
        return CitizensHoliday;
      return day == 5 ? ChildrensDay : NoHoliday;
    case 7:
      return day == 20 ? MarineDay : NoHoliday;
    case 9:
      if (day == 15)
        return RespectForTheAgedDay;
      return day == AutumnalEquinoxDayOfSeptember(year) ? AutumnalEquinoxDay : NoHoliday;
    case 10:
      if (year < 2000 ? day == 10 : IsSecondMonday(year, month, day))
        return SportsDay;
      return NoHoliday;
    case 11:
      if (day == 3)
        return CultureDay;
      return day == 23 ? LaborThanksgivingDay : NoHoliday;
    case 12:
      return day == 23 ? EmperorsBirthday : NoHoliday;
    default:
      return NoHoliday;
  }
}

// CP932 names, indexed by holiday code.
constexpr const char* kHolidayNames[] = {
    "",
    "\x8c\xb3\x92\x55",                                  // 元旦
    "\x90\xac\x90\x6c\x82\xcc\x93\xfa",                  // 成人の日
    "\x8c\x9a\x8d\x91\x8b\x4c\x94\x4f\x93\xfa",          // 建国記念日
    "\x8f\x74\x95\xaa\x82\xcc\x93\xfa",                  // 春分の日
    "\x82\xdd\x82\xc7\x82\xe8\x82\xcc\x93\xfa",          // みどりの日
    "\x8c\x9b\x96\x40\x8b\x4c\x94\x4f\x93\xfa",          // 憲法記念日
    "\x8d\x91\x96\xaf\x82\xcc\x8b\x78\x93\xfa",          // 国民の休日
    "\x82\xb1\x82\xc7\x82\xe0\x82\xcc\x93\xfa",          // こどもの日
    "\x8c\x68\x98\x56\x82\xcc\x93\xfa",                  // 敬老の日
    "\x8f\x48\x95\xaa\x82\xcc\x93\xfa",                  // 秋分の日
    "\x91\xcc\x88\xe7\x82\xcc\x93\xfa",                  // 体育の日
    "\x95\xb6\x89\xbb\x82\xcc\x93\xfa",                  // 文化の日
    "\x8b\xce\x98\x4a\x8a\xb4\x8e\xd3\x82\xcc\x93\xfa",  // 勤労感謝の日
    "\x93\x56\x8d\x63\x92\x61\x90\xb6\x93\xfa",          // 天皇誕生日
    "\x8a\x43\x82\xcc\x93\xfa",                          // 海の日
};
constexpr int32_t kHolidayNameCount = sizeof kHolidayNames / sizeof kHolidayNames[0];

constexpr bool NamesFitTheirBuffer() {
  for (const char* name : kHolidayNames) {
    if (std::char_traits<char>::length(name) >= kHolidayNameBufferSize)
      return false;
  }
  return true;
}
static_assert(NamesFitTheirBuffer(), "every holiday name fits kHolidayNameBufferSize");

// The walk towards a business day, on a date of its own. A move that would leave the day numbers
// 1 to 2147483647 ends the walk without a result, and the date stays where it was.
class BusinessDayWalk {
 public:
  explicit BusinessDayWalk(int32_t start) : date_(start) {}

  bool stuck() const { return stuck_; }
  int32_t dayNumber() const { return date_.dayNumber; }
  bool Is(int32_t weekday) const { return date_.dayOfWeek == weekday; }
  // The rules themselves, whatever a class derived from CalendarDate makes of HolidayCode.
  bool IsHoliday() const { return HolidayOf(date_.year, date_.month, date_.day) != NoHoliday; }
  bool IsSubstituteHoliday() const { return ::IsSubstituteHoliday(date_); }

  void Move(int32_t days) {
    if (stuck_)
      return;
    const int64_t next = static_cast<int64_t>(date_.dayNumber) + days;
    if (next < 1 || next > calendar_detail::kLargestDayNumber) {
      stuck_ = true;
      return;
    }
    date_.dayNumber = static_cast<int32_t>(next);
    date_.SyncFromDayNumber();
  }

 private:
  CalendarDate date_;
  bool stuck_ = false;
};

void ForwardWeekendStep(BusinessDayWalk& walk, bool saturdayIsOff) {
  if (walk.Is(kSaturday) && saturdayIsOff)
    walk.Move(1);
  if (walk.Is(kSunday))
    walk.Move(walk.IsHoliday() ? 2 : 1);  // its Monday is then a substitute
}

void BackwardWeekendStep(BusinessDayWalk& walk, bool saturdayIsOff) {
  if (walk.Is(kSunday)) {
    walk.Move(saturdayIsOff ? -2 : -1);
  } else if (walk.Is(kSaturday) && saturdayIsOff) {
    walk.Move(-1);
  }
}

}  // namespace

int32_t CalendarDate::HolidayCode() {
  return HolidayOf(year, month, day);
}

bool IsSubstituteHoliday(const CalendarDate& date) {
  if (date.dayOfWeek != kMonday || date.dayNumber < 1)
    return false;
  const CalendarDate sunday(date.dayNumber - 1);  // day number 0 before day 1 is no holiday
  return HolidayOf(sunday.year, sunday.month, sunday.day) != NoHoliday;
}

char* CalendarDate::HolidayName(char* buffer) {
  const int32_t code = HolidayCode();
  const char* name = code >= 1 && code < kHolidayNameCount ? kHolidayNames[code] : "";
  std::memcpy(buffer, name, std::strlen(name) + 1);
  return buffer;
}

int32_t CalendarDate::ShiftToBusinessDay(int32_t direction, int32_t saturdayIsOff) {
  if (dayNumber < 0 || (direction != Backward && direction != Forward))
    return 0;
  BusinessDayWalk walk(dayNumber);
  const bool saturdaysOff = saturdayIsOff != 0;
  const bool forward = direction == Forward;
  const int32_t step = forward ? 1 : -1;
  void (*weekendStep)(BusinessDayWalk&, bool) = forward ? ForwardWeekendStep : BackwardWeekendStep;

  if (walk.IsSubstituteHoliday())
    walk.Move(step);
  weekendStep(walk, saturdaysOff);
  while (!walk.stuck() && walk.IsHoliday()) {
    walk.Move(step);
    weekendStep(walk, saturdaysOff);
  }

  if (walk.stuck() || walk.dayNumber() == dayNumber)
    return 0;
  dayNumber = walk.dayNumber();
  SyncFromDayNumber();
  return 1;
}
