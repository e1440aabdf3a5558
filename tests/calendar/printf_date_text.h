// The date texts as the C library's snprintf writes them from the printf formats of the date
// styles, into a buffer of kDateTextBufferSize bytes: the oracle that the calendar's own
// formatting must match byte for byte, shared by the tests and the calendar fuzzer.
#pragma once

#include <cstdint>
#include <cstdio>

#include "calendar/calendar_date.h"

// `weekday` and `ordinal` are what the date's WeekdayName and WeekOfMonthOrdinal give.
inline void PrintfDateText(char* buffer, int32_t year, int32_t month, int32_t day,
                           const char* weekday, int32_t ordinal, int32_t style, int32_t zeroPad,
                           char separator) {
  constexpr size_t size = kDateTextBufferSize;
  const bool pad = zeroPad != 0;
  const int y = year, m = month, d = day, sy = year % 100, n = ordinal;
  const char sep = separator;
  // 年 = \x94\x4e, 月 = \x8c\x8e, 日 = \x93\xfa, 第 = \x91\xe6, 曜 = \x97\x6a.
  switch (style) {
    case DigitsShortYear:
      std::snprintf(buffer, size, "%2.2d%2.2d%2.2d", sy, m, d);
      break;
    case SeparatedLongYear:
      std::snprintf(buffer, size, pad ? "%4.4d%c%2.2d%c%2.2d" : "%4.4d%c%d%c%d", y, sep, m, sep, d);
      break;
    case SeparatedShortYear:
      std::snprintf(buffer, size, pad ? "%2.2d%c%2.2d%c%2.2d" : "%2.2d%c%d%c%d", sy, sep, m, sep,
                    d);
      break;
    case KanjiLongYear:
      std::snprintf(
          buffer, size,
          pad ? "%4.4d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa" : "%4.4d\x94\x4e%d\x8c\x8e%d\x93\xfa", y,
          m, d);
      break;
    case KanjiLongYearWeekday:
      std::snprintf(buffer, size,
                    pad ? "%4.4d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa(%s)"
                        : "%4.4d\x94\x4e%d\x8c\x8e%d\x93\xfa(%s)",
                    y, m, d, weekday);
      break;
    case KanjiLongYearWeekOrdinal:
      std::snprintf(buffer, size,
                    pad ? "%4.4d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa[\x91\xe6%d%s\x97\x6a]"
                        : "%4.4d\x94\x4e%d\x8c\x8e%d\x93\xfa[\x91\xe6%d%s\x97\x6a]",
                    y, m, d, n, weekday);
      break;
    case KanjiShortYear:
      std::snprintf(
          buffer, size,
          pad ? "%2.2d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa" : "%2.2d\x94\x4e%d\x8c\x8e%d\x93\xfa", sy,
          m, d);
      break;
    case KanjiShortYearWeekday:
      std::snprintf(buffer, size,
                    pad ? "%2.2d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa(%s)"
                        : "%2.2d\x94\x4e%d\x8c\x8e%d\x93\xfa(%s)",
                    sy, m, d, weekday);
      break;
    case KanjiShortYearWeekOrdinal:
      std::snprintf(buffer, size,
                    pad ? "%2.2d\x94\x4e%2.2d\x8c\x8e%2.2d\x93\xfa[\x91\xe6%d%s\x97\x6a]"
                        : "%2.2d\x94\x4e%d\x8c\x8e%d\x93\xfa[\x91\xe6%d%s\x97\x6a]",
                    sy, m, d, n, weekday);
      break;
    case KanjiShortYearMonth:
      std::snprintf(buffer, size, pad ? "%2.2d\x94\x4e%2.2d\x8c\x8e" : "%2.2d\x94\x4e%d\x8c\x8e",
                    sy, m);
      break;
    default:  // DigitsLongYear, and every style outside 1 to 10
      std::snprintf(buffer, size, "%4.4d%2.2d%2.2d", y, m, d);
      break;
  }
}
