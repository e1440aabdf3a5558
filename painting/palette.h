// The colours of the balloon: its own, and those that the settings file chooses instead.
#pragma once

#include "platform/platform.h"
#include "plugin/settings_text.h"

constexpr platform::Colour kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Colour kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Colour kHolidayRed = platform::Rgb(240, 0, 0);       // Sundays and holidays
constexpr platform::Colour kSubstituteGreen = platform::Rgb(0, 128, 0);  // substitute Mondays
constexpr platform::Colour kSaturdayBlue = platform::Rgb(0, 0, 255);
constexpr platform::Colour kMemoYellow = platform::Rgb(255, 248, 0);
// Today's frame and the memo's marks, shown only when the settings ask for them: colours that no
// day, the caption or the memo has, so that neither passes for a day's colour.
constexpr platform::Colour kTodayCyan = platform::Rgb(0, 255, 255);
constexpr platform::Colour kMarkOrange = platform::Rgb(255, 128, 0);

// What each part of the balloon is painted in.
struct BalloonColours {
  platform::Colour holiday;
  platform::Colour substitute;
  platform::Colour saturday;
  platform::Colour sunday;
  platform::Colour weekday;
  platform::Colour caption;
  platform::Colour memo;
  platform::Colour panelFill;
  platform::Colour memoPanelOutline;
  platform::Colour calendarPanelOutline;
  platform::Colour today;
  platform::Colour mark;
};

// The balloon's own colours where the file chose none. A chosen panel colour is both panels'
// fill and outline; without one the panels are black, the memo's outlined in white.
inline BalloonColours ColoursOf(const ChosenColours& chosen) {
  const platform::Colour panel = chosen.Or(ColourKey::kPanel, kBlack);
  return BalloonColours{
      .holiday = chosen.Or(ColourKey::kHoliday, kHolidayRed),
      .substitute = chosen.Or(ColourKey::kSubstitute, kSubstituteGreen),
      .saturday = chosen.Or(ColourKey::kSaturday, kSaturdayBlue),
      .sunday = chosen.Or(ColourKey::kSunday, kHolidayRed),
      .weekday = chosen.Or(ColourKey::kWeekday, kWhite),
      .caption = chosen.Or(ColourKey::kCaption, kWhite),
      .memo = chosen.Or(ColourKey::kMemo, kMemoYellow),
      .panelFill = panel,
      .memoPanelOutline = chosen.Or(ColourKey::kPanel, kWhite),
      .calendarPanelOutline = panel,
      .today = chosen.Or(ColourKey::kToday, kTodayCyan),
      .mark = chosen.Or(ColourKey::kMark, kMarkOrange),
  };
}
