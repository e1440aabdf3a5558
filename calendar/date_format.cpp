// Date texts: weekday names, the eleven Format styles and the week ordinal they use.
#include <cstring>

#include "bounded_text.h"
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

constexpr char kNen[] = "\x94\x4e";              // 年
constexpr char kGatsu[] = "\x8c\x8e";            // 月
constexpr char kNichi[] = "\x93\xfa";            // 日
constexpr char kOrdinalOpening[] = "[\x91\xe6";  // [第
constexpr char kOrdinalClosing[] = "\x97\x6a]";  // 曜]

bool HasShortYear(int32_t style) {
  return style == DigitsShortYear || style == SeparatedShortYear || style == KanjiShortYear ||
         style == KanjiShortYearWeekday || style == KanjiShortYearWeekOrdinal ||
         style == KanjiShortYearMonth;
}

bool HasWeekday(int32_t style) {
  return style == KanjiLongYearWeekday || style == KanjiShortYearWeekday;
}

bool HasWeekOrdinal(int32_t style) {
  return style == KanjiLongYearWeekOrdinal || style == KanjiShortYearWeekOrdinal;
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
  if (style < DigitsShortYear || style > KanjiShortYearMonth)
    style = DigitsLongYear;
  char weekday[kWeekdayNameBufferSize] = "";
  if (HasWeekday(style) || HasWeekOrdinal(style)) {
    WeekdayName(weekday);
    weekday[kWeekdayNameBufferSize - 1] = '\0';  // whatever a derived class wrote
  }
  const int32_t ordinal = HasWeekOrdinal(style) ? WeekOfMonthOrdinal() : 0;

  // The year always has at least four digits, or, in the short styles, the remainder of its
  // division by 100 (which keeps the sign of a negative year) at least two. Month and day take
  // at least two when zero-padded and are written plainly otherwise, except in the digit-only
  // styles, which always pad them.
  const int32_t digits = zeroPad != 0 ? 2 : 1;
  BoundedText text(buffer, kDateTextBufferSize);
  if (HasShortYear(style)) {
    text.Decimal(year % 100, 2);
  } else {
    text.Decimal(year, 4);
  }
  switch (style) {
    case DigitsLongYear:
    case DigitsShortYear:
      text.Decimal(month, 2).Decimal(day, 2);
      break;
    case SeparatedLongYear:
    case SeparatedShortYear:
      text.Byte(separator).Decimal(month, digits).Byte(separator).Decimal(day, digits);
      break;
    case KanjiShortYearMonth:
      text.Bytes(kNen).Decimal(month, digits).Bytes(kGatsu);
      break;
    default:  // the dates in kanji
      text.Bytes(kNen).Decimal(month, digits).Bytes(kGatsu).Decimal(day, digits).Bytes(kNichi);
      if (HasWeekday(style))
        text.Byte('(').Bytes(weekday).Byte(')');
      if (HasWeekOrdinal(style))
        text.Bytes(kOrdinalOpening).Decimal(ordinal).Bytes(weekday).Bytes(kOrdinalClosing);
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
