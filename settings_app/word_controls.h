// The settings program's control for each key of words of the table of settings keys.
#pragma once

#include <cstring>

#include "settings_window.h"
#include "ui_text.h"

// The program's control for each key of words of the table, by the key's name. A key of two
// words that switches a mark on is a check box, the others are lists of their words. A key of
// the table without a row here has no control: the Windows tests fail on it.
struct WordControl {
  const char* key;
  int id;
  Text label;
  bool checkBox;
};
inline constexpr WordControl kWordControls[] = {
    {"holidays", kIdHolidays, Text::kHolidays, false},
    {"weekstart", kIdWeekStart, Text::kWeekStart, false},
    {"month", kIdMonthShown, Text::kMonthShown, false},
    {"today", kIdMarkToday, Text::kMarkToday, true},
    {"marks", kIdMarkMemoDates, Text::kMarkMemoDates, true},
};

// The index of the key in kSettingsKeys; -1 for none.
inline int KeyIndexOf(const char* name) {
  for (int at = 0; at < kSettingsKeyCount; ++at) {
    if (std::strcmp(kSettingsKeys[at].name, name) == 0)
      return at;
  }
  return -1;
}
