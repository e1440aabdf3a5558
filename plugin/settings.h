// What the settings file sets: the values that its reader (settings_text.h) makes and the paints
// use. Each value starts as the balloon's own, which is what the file gives without the key; the
// keys' names, words and defaults as the file writes them are in settings_keys.h.
#pragma once

#include <cstdint>

#include "calendar/days_off.h"

enum class HolidayRules : int32_t { kRulesOf2002, kCurrentLaw };

// The month that the calendar shows: the one that the registered file's name gives, or the one
// of today's local date.
enum class MonthShown : int32_t { kRegisteredFile, kToday };

// The colours that the user may choose, each named by its key in [colours]. kCount is no key:
// the tables over the colours (settings_keys.h) are sized and checked by it.
enum class ColourKey : int32_t {
  kHoliday,     // holidays and days off
  kSubstitute,  // substitute holidays
  kSaturday,    // Saturdays, the weekday row's Saturday too
  kSunday,      // Sundays, the weekday row's Sunday too
  kWeekday,     // other days, the weekday row's other days too
  kCaption,     // the month's caption
  kMemo,        // the memo lines
  kPanel,       // both panels' fill and outline
  kToday,       // the frame around today
  kMark,        // the mark of a day that a memo line begins with
  kCount
};
constexpr int32_t kColourKeyCount = static_cast<int32_t>(ColourKey::kCount);

// The user's colours: for each key, whether the file chose one, and which (0x00BBGGRR, as
// COLORREF). A key not chosen keeps the balloon's own colour for it.
struct ChosenColours {
  uint32_t chosen = 0;  // bit k: key k was chosen
  uint32_t colour[kColourKeyCount] = {};

  bool Has(ColourKey key) const { return (chosen >> static_cast<int32_t>(key) & 1) != 0; }
  uint32_t Or(ColourKey key, uint32_t fallback) const {
    return Has(key) ? colour[static_cast<int32_t>(key)] : fallback;
  }
};

struct BalloonSettings {
  HolidayRules holidays = HolidayRules::kRulesOf2002;
  bool markToday = false;
  bool markMemoDates = false;
  // The day of week of the first column, 0 = Sunday to 6 = Saturday. With weekStartOfLocale
  // (weekstart=locale) the settings file's reader puts the user's locale's first day here each
  // time it reads the file; the text alone leaves Sunday.
  int32_t weekStart = 0;
  bool weekStartOfLocale = false;
  MonthShown monthShown = MonthShown::kRegisteredFile;
  ChosenColours colours;
  DaysOff daysOff;
};
