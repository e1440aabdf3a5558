// The colours of the balloon: its own, and those that the settings file chooses instead.
#pragma once

#include "platform/platform.h"
#include "plugin/settings_keys.h"

constexpr platform::Colour kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Colour kWhite = platform::Rgb(255, 255, 255);
// The balloon's own colours for the keys of [colours] are those of the table of keys.
constexpr platform::Colour kHolidayRed = OwnColour(ColourKey::kHoliday);  // Sundays and holidays
constexpr platform::Colour kSubstituteGreen = OwnColour(ColourKey::kSubstitute);  // substitutes
constexpr platform::Colour kSaturdayBlue = OwnColour(ColourKey::kSaturday);
constexpr platform::Colour kMemoYellow = OwnColour(ColourKey::kMemo);
// Today's frame and the memo's marks, shown only when the settings ask for them: colours that no
// day, the caption or the memo has, so that neither passes for a day's colour.
constexpr platform::Colour kTodayCyan = OwnColour(ColourKey::kToday);
constexpr platform::Colour kMarkOrange = OwnColour(ColourKey::kMark);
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
  const auto of = [&chosen](ColourKey key) { return chosen.Or(key, OwnColour(key)); };
  return BalloonColours{
      .holiday = of(ColourKey::kHoliday),
      .substitute = of(ColourKey::kSubstitute),
      .saturday = of(ColourKey::kSaturday),
      .sunday = of(ColourKey::kSunday),
      .weekday = of(ColourKey::kWeekday),
      .caption = of(ColourKey::kCaption),
      .memo = of(ColourKey::kMemo),
      .panelFill = of(ColourKey::kPanel),
      .memoPanelOutline = chosen.Or(ColourKey::kPanel, kWhite),
      .calendarPanelOutline = of(ColourKey::kPanel),
      .today = of(ColourKey::kToday),
      .mark = of(ColourKey::kMark),
  };
}
