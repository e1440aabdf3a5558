// What the settings file beside the DLL sets, and how its text is read. Pure functions over bytes
// in memory; the file itself is looked at and read by settings_file.h.
//
// The file is in the Windows INI form:
//   [calendar]
//   holidays=current      ; the current law; any other value, or none, keeps the 2002 rules
//   [daysoff]
//   12-29                 ; MM-DD: a day off every year
//   2027-05-06=note       ; YYYY-MM-DD: one date; what follows '=' is the user's note
// Section names and keys are ASCII and compared without regard to case, and so is the value
// "current". Spaces and tabs around names, keys, values and dates do not count; ';' and '#' start
// a comment that runs to the end of the line; a line ends at CR, LF or CR LF. A section line is
// '[' name ']' alone on its line; any other line that begins with '[' starts a section of no
// known name. Lines before the first section, in unknown sections, with unknown keys or with
// dates that are no dates are passed over. When holidays= appears more than once, the last one
// counts. Day-off lines keep only the date: "MM-DD" or "YYYY-MM-DD", two digits for the month
// and the day and four for the year (0001 to 9999); "02-29" counts in leap years only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calendar/days_off.h"

enum class HolidayRules : int32_t { kRulesOf2002, kCurrentLaw };

struct CalendarSettings {
  HolidayRules holidays = HolidayRules::kRulesOf2002;
  DaysOff daysOff;
};

// At most this many bytes of the file are read.
constexpr size_t kSettingsTextMaxBytes = 64 * 1024;

// Reads the settings from the first `length` bytes of the file; `fileGoesOn` says that the file
// is longer, and then the line that the end of those bytes cuts is not read.
//
// The text may be ASCII, Shift-JIS or UTF-8 (with or without the byte-order mark), or UTF-16 LE
// with its byte-order mark. Everything that shapes the file (names, keys, values, dates and the
// characters between them) is ASCII, so the bytes need no decoding: every byte of a UTF-8
// character other than ASCII is 0x80 or above, and a Shift-JIS trail byte below 0x80 is 0x40 or
// above, never a space, a line end, ';', '#', '=', '-' or a digit; where it could pass for a
// letter, '[' or ']', the lead byte before it is in the same name, key, value or date and makes
// it one that is not known. UTF-16 code units below 0x80 are those ASCII characters; every other
// code unit stands for a character that is not ASCII.
void ReadSettingsText(const uint8_t* bytes, size_t length, bool fileGoesOn,
                      CalendarSettings* settings);
