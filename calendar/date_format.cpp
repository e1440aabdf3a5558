// Date texts: weekday names, the eleven Format styles and the week ordinal they use.
#include <cstdio>
#include <cstring>

#include "calendar_date.h"

namespace {

// CP932 weekday names, Sunday first.
constexpr const char* kWeekdayNames[] = {
    "\x93\xfa",  // 日
    "\x8c\x8e",  // 月
    "\x89\xce",  // 火
    "\x90\x85",  // 水
    "\x96\xd8",  // 木
    "\x8b\xe0",  // 金
    "\x93\x79",  // 土
};
constexpr const char kUnknownWeekday[] = "\x81\x48";  // ？ (full width)

// The two-digit year of the short styles, which keeps the sign of a negative year.
int ShortYear(int32_t year) {
  return static_cast<int>(year % 100);
}

}  // namespace

char* WeekdayKanji(int32_t index, char* buffer) {
  const char* name = index >= 0 && index <= 6 ? kWeekdayNames[index] : kUnknownWeekday;
  std::memcpy(buffer, name, kWeekdayNameBufferSize);  // two bytes and the terminator
  return buffer;
}

char* CalendarDate::WeekdayName(char* buffer) {
  return WeekdayKanji(dayOfWeek, buffer);
}

char* CalendarDate::Format(char* buffer, int32_t style, int32_t zeroPad, char separator) {
  // The year always has at least four (long styles) or two (short styles) digits. Month and day
  // take at least two when zero-padded and are written plainly otherwise: precision 2 and 1 of
  // "%.*d" write exactly what "%2.2d" and "%d" write.
  const int digits = zeroPad != 0 ? 2 : 1;
  const int y = static_cast<int>(year);
  const int m = static_cast<int>(month);
  const int d = static_cast<int>(day);

  char weekday[kWeekdayNameBufferSize] = "";
  int ordinal = 0;
  if (style == KanjiLongYearWeekday || style == KanjiLongYearWeekOrdinal ||
      style == KanjiShortYearWeekday || style == KanjiShortYearWeekOrdinal) {
    WeekdayName(weekday);
    weekday[kWeekdayNameBufferSize - 1] = '\0';  // whatever a derived class wrote
  }
  if (style == KanjiLongYearWeekOrdinal || style == KanjiShortYearWeekOrdinal) {
    ordinal = static_cast<int>(WeekOfMonthOrdinal());
  }

  // 年 = \x94\x4e, 月 = \x8c\x8e, 日 = \x93\xfa, 第 = \x91\xe6, 曜 = \x97\x6a.
  constexpr size_t size = kDateTextBufferSize;
  switch (style) {
    case DigitsShortYear:
      std::snprintf(buffer, size, "%2.2d%2.2d%2.2d", ShortYear(year), m, d);
      break;
    case SeparatedLongYear:
      std::snprintf(buffer, size, "%4.4d%c%.*d%c%.*d", y, separator, digits, m, separator, digits,
                    d);
      break;
    case SeparatedShortYear:
      std::snprintf(buffer, size, "%2.2d%c%.*d%c%.*d", ShortYear(year), separator, digits, m,
                    separator, digits, d);
      break;
    case KanjiLongYear:
      std::snprintf(buffer, size, "%4.4d\x94\x4e%.*d\x8c\x8e%.*d\x93\xfa", y, digits, m, digits, d);
      break;
    case KanjiLongYearWeekday:
      std::snprintf(buffer, size, "%4.4d\x94\x4e%.*d\x8c\x8e%.*d\x93\xfa(%s)", y, digits, m, digits,
                    d, weekday);
      break;
    case KanjiLongYearWeekOrdinal:
      std::snprintf(buffer, size, "%4.4d\x94\x4e%.*d\x8c\x8e%.*d\x93\xfa[\x91\xe6%d%s\x97\x6a]", y,
                    digits, m, digits, d, ordinal, weekday);
      break;
    case KanjiShortYear:
      std::snprintf(buffer, size, "%2.2d\x94\x4e%.*d\x8c\x8e%.*d\x93\xfa", ShortYear(year), digits,
                    m, digits, d);
      break;
    case KanjiShortYearWeekday:
      std::snprintf(buffer, size, "%2.2d\x94\x4e%.*d\x8c\x8e%.*d\x93\xfa(%s)", ShortYear(year),
                    digits, m, digits, d, weekday);
      break;
    case KanjiShortYearWeekOrdinal:
      std::snprintf(buffer, size, "%2.2d\x94\x4e%.*d\x8c\x8e%.*d\x93\xfa[\x91\xe6%d%s\x97\x6a]",
                    ShortYear(year), digits, m, digits, d, ordinal, weekday);
      break;
    case KanjiShortYearMonth:
      std::snprintf(buffer, size, "%2.2d\x94\x4e%.*d\x8c\x8e", ShortYear(year), digits, m);
      break;
    default:  // DigitsLongYear, and every style outside 1 to 10
      std::snprintf(buffer, size, "%4.4d%2.2d%2.2d", y, m, d);
      break;
  }
  return buffer;
}

int32_t CalendarDate::WeekOfMonthOrdinal() {
  if (dayNumber < 0 || year < 1 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return 0;
  }
  // Count this weekday back through the month, a week at a time.
  int32_t count = 0;
  CalendarDate walking(dayNumber);
  while (walking.month == month) {
    if (walking.dayOfWeek == dayOfWeek)
      ++count;
    if (walking.dayNumber <= 7)
      break;  // the next step would leave day number 1
    walking.dayNumber -= 7;
    walking.SyncFromDayNumber();
  }
  return count;
}
