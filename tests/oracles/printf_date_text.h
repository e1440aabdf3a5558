// The date texts as the C library's snprintf writes them from the printf formats of the date
// styles, into a buffer of a given size: the oracle that the calendar's own formatting must match
// byte for byte, shared by the tests and the calendar fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace printf_date_text {

// What follows the year in a style's format, and so which values it takes.
enum class Shape { kDigits, kSeparated, kDate, kDateWeekday, kDateOrdinal, kYearMonth };

struct Style {
  int32_t style;  // the number of the style in the plug-in's interface
  Shape shape;
  bool shortYear;      // year % 100 in place of the year
  const char* padded;  // zeroPad nonzero
  const char* plain;   // zeroPad 0
};

// 年 = \x94\x4e, 月 = \x8c\x8e, 日 = \x93\xfa, 第 = \x91\xe6, 曜 = \x97\x6a.
constexpr Style kStyles[] = {
    {0 /* DigitsLongYear */, Shape::kDigits, false, "%4.4d%2.2d%2.2d", "%4.4d%2.2d%2.2d"},
    {1 /* DigitsShortYear */, Shape::kDigits, true, "%2.2d%2.2d%2.2d", "%2.2d%2.2d%2.2d"},
    {2 /* SeparatedLongYear */, Shape::kSeparated, false, "%4.4d%c%2.2d%c%2.2d", "%4.4d%c%d%c%d"},
    {3 /* SeparatedShortYear */, Shape::kSeparated, true, "%2.2d%c%2.2d%c%2.2d", "%2.2d%c%d%c%d"},
    {4 /* KanjiLongYear */, Shape::kDate, false, "%4.4d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa",
     "%4.4d\x94\x4e%d\x8c\x8e%d\x93\xfa"},
    {5 /* KanjiLongYearWeekday */, Shape::kDateWeekday, false,
     "%4.4d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa(%s)", "%4.4d\x94\x4e%d\x8c\x8e%d\x93\xfa(%s)"},
    {6 /* KanjiLongYearWeekOrdinal */, Shape::kDateOrdinal, false,
     "%4.4d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa[\x91\xe6%d%s\x97\x6a]",
     "%4.4d\x94\x4e%d\x8c\x8e%d\x93\xfa[\x91\xe6%d%s\x97\x6a]"},
    {7 /* KanjiShortYear */, Shape::kDate, true, "%2.2d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa",
     "%2.2d\x94\x4e%d\x8c\x8e%d\x93\xfa"},
    {8 /* KanjiShortYearWeekday */, Shape::kDateWeekday, true,
     "%2.2d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa(%s)", "%2.2d\x94\x4e%d\x8c\x8e%d\x93\xfa(%s)"},
    {9 /* KanjiShortYearWeekOrdinal */, Shape::kDateOrdinal, true,
     "%2.2d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa[\x91\xe6%d%s\x97\x6a]",
     "%2.2d\x94\x4e%d\x8c\x8e%d\x93\xfa[\x91\xe6%d%s\x97\x6a]"},
    {10 /* KanjiShortYearMonth */, Shape::kYearMonth, true, "%2.2d\x94\x4e%2.2d\x8c\x8e",
     "%2.2d\x94\x4e%d\x8c\x8e"},
};

}  // namespace printf_date_text

// `buffer` holds `size` bytes. `weekday` and `ordinal` are what the date's WeekdayName and
// WeekOfMonthOrdinal give. A style outside 1 to 10 writes as DigitsLongYear.
inline void PrintfDateText(char* buffer, size_t size, int32_t year, int32_t month, int32_t day,
                           const char* weekday, int32_t ordinal, int32_t style, int32_t zeroPad,
                           char separator) {
  using printf_date_text::Shape;
  const printf_date_text::Style* row = &printf_date_text::kStyles[0];
  for (const printf_date_text::Style& candidate : printf_date_text::kStyles) {
    if (candidate.style == style)
      row = &candidate;
  }
  const char* format = zeroPad != 0 ? row->padded : row->plain;
  const int y = row->shortYear ? year % 100 : year;
  const int m = month, d = day, n = ordinal;
  switch (row->shape) {
    case Shape::kDigits:
    case Shape::kDate:
      std::snprintf(buffer, size, format, y, m, d);
      break;
    case Shape::kSeparated:
      std::snprintf(buffer, size, format, y, separator, m, separator, d);
      break;
    case Shape::kDateWeekday:
      std::snprintf(buffer, size, format, y, m, d, weekday);
      break;
    case Shape::kDateOrdinal:
      std::snprintf(buffer, size, format, y, m, d, n, weekday);
      break;
    case Shape::kYearMonth:
      std::snprintf(buffer, size, format, y, m);
      break;
  }
}
