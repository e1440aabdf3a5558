// How the settings file's text is read into what it sets (settings.h). Pure functions over bytes
// in memory; the file itself is looked at and read by settings_file.h. The keys, their words and
// their defaults are the table of settings_keys.h.
//
// The file is in the Windows INI form:
//   [calendar]
//   holidays=current      ; the current law; any other value, or none, keeps the 2002 rules
//   today=mark            ; a frame around today's cell; any other value, or none: no frame
//   weekstart=monday      ; the first column: sunday (the default) to saturday, or locale
//   month=current         ; today's month; file (the default): the registered file's
//   [memo]
//   marks=on              ; marks the days that memo lines begin with; any other value: off
//   [colours]             ; or [colors]
//   holiday=#F00000       ; #RRGGBB or R,G,B (0 to 255 each): holiday, substitute, saturday,
//   panel=0,0,64          ;   sunday, weekday, caption, memo, panel, today, mark
//   [daysoff]
//   12-29                 ; MM-DD: a day off every year
//   2027-05-06=note       ; YYYY-MM-DD: one date; what follows '=' is the user's note
// Section names, keys and the words of values are ASCII and compared without regard to case.
// Spaces and tabs around names, keys, values and dates do not count; ';' and '#' start a comment
// that runs to the end of the line, except a '#' that begins a value (the first character after
// the line's first '=' but for spaces), which belongs to it; a line ends at CR, LF or CR LF. A
// section line is
// '[' name ']' alone on its line; any other line that begins with '[' starts a section of no
// known name. Lines before the first section, in unknown sections, with unknown keys or with
// dates that are no dates are passed over. When a key appears more than once, the last one
// counts, and a value that is not one of the key's own gives the key its default. Day-off lines
// keep only the date: "MM-DD" or "YYYY-MM-DD", two digits for the month and the day and four
// for the year (0001 to 9999); "02-29" counts in leap years only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugin/settings.h"

// At most this many bytes of the file are read.
constexpr size_t kSettingsTextMaxBytes = 64 * 1024;

// Reads the settings from the first `length` bytes of the file (at most kSettingsTextMaxBytes;
// a UTF-16 text is read up to that length); `fileGoesOn` says that the file
// is longer, and then the line that the end of those bytes cuts is not read.
//
// The text may be ASCII, Shift-JIS or UTF-8 (with or without the byte-order mark), or UTF-16 LE
// or BE with its byte-order mark. Everything that shapes the file (names, keys, values, dates and
// the characters between them) is ASCII, so the bytes need no decoding: every byte of a UTF-8
// character other than ASCII is 0x80 or above, and a Shift-JIS trail byte below 0x80 is 0x40 or
// above, never a space, a line end, ';', '#', '=', '-' or a digit; where it could pass for a
// letter, '[' or ']', the lead byte before it is in the same name, key, value or date and makes
// it one that is not known. UTF-16 code units below 0x80 are those ASCII characters; every other
// code unit stands for a character that is not ASCII.
void ReadSettingsText(const uint8_t* bytes, size_t length, bool fileGoesOn,
                      BalloonSettings* settings);
