// The dates that memo lines begin with: the calendar marks each day of the month it shows that a
// memo line begins with, and this reads that day off a line's bytes. A pure function, which
// allocates nothing and reads no further into the line than it needs.
//
// A line begins with a date when, after any spaces (ASCII space, tab, the full-width space), it
// starts with one of the forms "M/D", "D日", "M月D日", "YYYY/MM/DD" or "YYYY-MM-DD" and the date
// is not followed by a digit. Digits are ASCII or full-width, mixed as they come; a month or day
// takes one or two digits, a year exactly four; the slash may be full-width ("／"), the hyphen
// only ASCII, and the year's form takes the same kind of separator twice. A form without a year
// is of the year shown, "D日" of the month shown too.
#pragma once

#include <cstddef>
#include <cstdint>

#include "painting/memo_text.h"

// The day (1 to 31) of month `month` (1 to 12) of year `year` that a memo line begins with; 0 when
// it begins with no date of that month, or with a day that month does not have. `text` and
// `length` are the line's bytes as drawn, nothing past `length` being read; a final line feed or
// CR LF is a character like any other that is no digit. `encoding` is the line's: kCp932 for code
// page 932, and any other value reads the bytes as UTF-8, which is what the lines of a UTF-16
// memo are once taken (MemoLine::encoding is kUtf8 for them). Bytes that make no character of
// the encoding (a lead byte cut by the end of the line, invalid UTF-8) and NUL bytes are no part
// of a date: before or within it they mean no date, after it they end it like any other
// character that is no digit.
int32_t MemoLineDay(const char* text, size_t length, MemoEncoding encoding, int32_t year,
                    int32_t month);
