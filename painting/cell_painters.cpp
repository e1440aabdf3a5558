#include "painting/cell_painters.h"

#include <cstring>

#include "calendar/bounded_text.h"
#include "calendar/calendar_date.h"
#include "calendar/current_law.h"
#include "calendar/month_grid.h"
#include "painting/balloon_layout.h"
#include "painting/palette.h"
#include "plugin/plugin_state.h"
#include "plugin/settings_file.h"

namespace {

constexpr int32_t kCellBufferSize = 32;
constexpr uint32_t kCellTextFormat =
    platform::kDtSingleLine | platform::kDtVCenter | platform::kDtCenter;

void DrawCellText(platform::DeviceContext dc, const char* text) {
  platform::Rect cell{0, 0, kCellWidth, kCellHeight};
  platform::DrawTextCp932(dc, text, static_cast<int32_t>(std::strlen(text)), &cell,
                          kCellTextFormat);
}

platform::Colour WeekdayColour(int32_t dayOfWeek) {
  if (dayOfWeek == 6)
    return kSaturdayBlue;
  if (dayOfWeek == 0)
    return kHolidayRed;
  return kWhite;
}

// Under the current law a holiday of any kind is red and a substitute holiday green, whatever
// its weekday.
platform::Colour CurrentLawColour(const CalendarDate& date) {
  switch (CurrentLawDayOf(date.dayNumber)) {
    case CurrentLawDay::kNationalHoliday:
    case CurrentLawDay::kCitizensHoliday:
      return kHolidayRed;
    case CurrentLawDay::kSubstituteHoliday:
      return kSubstituteGreen;
    case CurrentLawDay::kOrdinaryDay:
      break;
  }
  return WeekdayColour(date.dayOfWeek);
}

platform::Colour DayColour(CalendarDate& date) {
  const CalendarSettings& settings = SettingsInForce();
  if (settings.daysOff.Contains(date))
    return kHolidayRed;  // the user's own day off, whatever the holiday rules
  if (settings.holidays == HolidayRules::kCurrentLaw)
    return CurrentLawColour(date);
  if (date.HolidayCode() != NoHoliday)
    return kHolidayRed;
  if (IsSubstituteHoliday(date))
    return kSubstituteGreen;
  return WeekdayColour(date.dayOfWeek);
}

}  // namespace

void DrawWeekdayCell(platform::DeviceContext dc, int32_t column) {
  int32_t dayNumber = 0;
  if (pluginState.monthGrid->CellToDayNumber(2, column, &dayNumber) == 0)
    return;
  CalendarDate date(dayNumber);
  platform::SetTextColor(dc, WeekdayColour(date.dayOfWeek));
  char text[kCellBufferSize];
  DrawCellText(dc, date.WeekdayName(text));
}

void DrawDayCell(platform::DeviceContext dc, int32_t row, int32_t column) {
  int32_t dayNumber = 0;
  if (pluginState.monthGrid->CellToDayNumber(row, column, &dayNumber) == 0)
    return;
  CalendarDate date(dayNumber);
  platform::SetTextColor(dc, DayColour(date));
  char text[kCellBufferSize];
  BoundedText(text, sizeof text).Decimal(date.day);
  DrawCellText(dc, text);
}
