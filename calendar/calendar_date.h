// The date value of the calendar model: a date of the proleptic Gregorian calendar held both as
// year, month and day and as a day number, with its day of week, the Japanese public holidays and
// the date texts. Dates are moved by days through `dayNumber` and SyncFromDayNumber.
#pragma once

#include <cstdint>

#include "day_count.h"
#include "day_number.h"

// The one-character name of a day of week (0 = Sunday): "日" to "土", "？" for any other index.
char* WeekdayKanji(int32_t index, char* buffer);

enum HolidayCode : int32_t {
  NoHoliday = 0,
  NewYearsDay = 1,
  ComingOfAgeDay = 2,
  NationalFoundationDay = 3,
  VernalEquinoxDay = 4,
  GreeneryDay = 5,
  ConstitutionDay = 6,
  CitizensHoliday = 7,
  ChildrensDay = 8,
  RespectForTheAgedDay = 9,
  AutumnalEquinoxDay = 10,
  SportsDay = 11,
  CultureDay = 12,
  LaborThanksgivingDay = 13,
  EmperorsBirthday = 14,
  MarineDay = 15
};

enum ShiftDirection : int32_t { Backward = 1, Forward = 2 };

enum DateFormatStyle : int32_t {
  DigitsLongYear = 0,
  DigitsShortYear = 1,
  SeparatedLongYear = 2,
  SeparatedShortYear = 3,
  KanjiLongYear = 4,
  KanjiLongYearWeekday = 5,
  KanjiLongYearWeekOrdinal = 6,
  KanjiShortYear = 7,
  KanjiShortYearWeekday = 8,
  KanjiShortYearWeekOrdinal = 9,
  KanjiShortYearMonth = 10
};

// The largest year a valid date can hold: the year of day number 2147483647.
constexpr int32_t kLargestValidYear = calendar_detail::kLastDate.year;

// One double-byte character and the terminating zero.
constexpr int32_t kWeekdayNameBufferSize = 3;
// "勤労感謝の日", the longest holiday name, is 12 bytes.
constexpr int32_t kHolidayNameBufferSize = 13;
// The longest date text is KanjiLongYearWeekOrdinal zero-padded, "YYYY年MM月DD日[第N木曜]", with
// the year in full. After the year come the bytes of this pattern: K for each byte of 年, 月, 日,
// 第 and 曜, W for the two-byte weekday name, N for the one-digit week ordinal (0 to 5).
constexpr int32_t kDateTextBytesAfterYear = sizeof("KKMMKKDDKK[KKNWWKK]") - 1;
constexpr int32_t kDateTextBufferSize =
    calendar_detail::DecimalDigitCount(kLargestValidYear) + kDateTextBytesAfterYear + 1;
static_assert(kDateTextBytesAfterYear == 19, "a four-digit year makes a text of 23 bytes");
static_assert(kDateTextBufferSize == 27, "seven-digit years: 26 bytes and the terminator");

class CalendarDate {
 public:
  // Starts in the invalid state, then SetDate.
  CalendarDate(int32_t year, int32_t month, int32_t day);
  // Starts in the invalid state; a day number of 0 or more is then stored and synchronised.
  explicit CalendarDate(int32_t dayNumber);
  virtual ~CalendarDate();

  // The texts: each writes a zero-terminated CP932 string into the caller's buffer, at most
  // kWeekdayNameBufferSize, kDateTextBufferSize or kHolidayNameBufferSize bytes, and returns it.
  virtual char* WeekdayName(char* buffer);
  // `style` is a DateFormatStyle (others give DigitsLongYear); `zeroPad` nonzero zero-fills
  // month and day; `separator` stands between the parts of the Separated styles.
  virtual char* Format(char* buffer, int32_t style, int32_t zeroPad, char separator);

  // The public holiday of the date from its year, month and day (a ::HolidayCode value).
  virtual int32_t HolidayCode();
  virtual char* HolidayName(char* buffer);
  // Moves the date off Sundays, holidays, substitute holidays and, when `saturdayIsOff` is
  // nonzero, Saturdays, in a ShiftDirection; 1 when it moved. A walk that would leave the day
  // numbers 1 to 2147483647 leaves the date where it is.
  virtual int32_t ShiftToBusinessDay(int32_t direction, int32_t saturdayIsOff);

  // Validates and sets all fields; a date that is not one, or whose day number would not fit
  // 32 bits, puts the date into the invalid state.
  void SetDate(int32_t year, int32_t month, int32_t day);
  // year = month = day = 0, dayOfWeek = dayNumber = -1.
  void Invalidate();
  // Recomputes year, month, day and dayOfWeek from dayNumber; a negative dayNumber names no date
  // and gives the invalid state.
  void SyncFromDayNumber();
  // The same day of the following month, clamped to its length.
  void NextMonth();
  void FirstOfMonth();
  // Which occurrence of its weekday in its month the date is, 1 to 5; 0 when it is not valid.
  int32_t WeekOfMonthOrdinal();

  int32_t year;
  int32_t month;
  int32_t day;
  int32_t dayOfWeek;  // 0 = Sunday .. 6 = Saturday
  int32_t dayNumber;
};

// Whether the date is a substitute holiday: a Monday after a Sunday that is a public holiday. A
// substitute holiday has no holiday code of its own (HolidayCode gives 0 for it), so the rule asks
// the day before; the public holiday rules decide, whatever a derived class makes of HolidayCode.
bool IsSubstituteHoliday(const CalendarDate& date);
