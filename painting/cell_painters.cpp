#include "painting/cell_painters.h"

#include <cstring>

#include "calendar/bounded_text.h"
#include "calendar/calendar_date.h"
#include "calendar/current_law.h"
#include "calendar/month_grid.h"
#include "painting/balloon_layout.h"
#include "painting/gdi_guards.h"
#include "plugin/plugin_state.h"

namespace {

constexpr int32_t kCellBufferSize = 32;
constexpr uint32_t kCellTextFormat =
    platform::kDtSingleLine | platform::kDtVCenter | platform::kDtCenter;

void DrawCellText(platform::DeviceContext dc, const char* text) {
  platform::Rect cell{0, 0, kCellWidth, kCellHeight};
  platform::DrawTextCp932(dc, text, static_cast<int32_t>(std::strlen(text)), &cell,
                          kCellTextFormat);
}

platform::Colour WeekdayColour(int32_t dayOfWeek, const BalloonColours& colours) {
  if (dayOfWeek == 6)
    return colours.saturday;
  if (dayOfWeek == 0)
    return colours.sunday;
  return colours.weekday;
}

// Under the current law a holiday of any kind is red and a substitute holiday green, whatever
// its weekday.
platform::Colour CurrentLawColour(const CalendarDate& date, const BalloonColours& colours) {
  switch (CurrentLawDayOf(date.dayNumber)) {
    case CurrentLawDay::kNationalHoliday:
    case CurrentLawDay::kCitizensHoliday:
      return colours.holiday;
    case CurrentLawDay::kSubstituteHoliday:
      return colours.substitute;
    case CurrentLawDay::kOrdinaryDay:
      break;
  }
  return WeekdayColour(date.dayOfWeek, colours);
}

platform::Colour DayColour(CalendarDate& date, const BalloonSettings& settings,
                           const BalloonColours& colours) {
  if (settings.daysOff.Contains(date))
    return colours.holiday;  // the user's own day off, whatever the holiday rules
  if (settings.holidays == HolidayRules::kCurrentLaw)
    return CurrentLawColour(date, colours);
  if (date.HolidayCode() != NoHoliday)
    return colours.holiday;
  if (IsSubstituteHoliday(date))
    return colours.substitute;
  return WeekdayColour(date.dayOfWeek, colours);
}

// A box outlined in `outline` and filled with `fill`, drawn only when both its pen and its brush
// are selected; the device context keeps none of them.
void DrawBox(platform::DeviceContext dc, const platform::Rect& box, platform::Colour outline,
             platform::Colour fill, DrawingObjectFallback& fallback) {
  const SelectedDrawingObject brush(dc, platform::CreateSolidBrush(fill), fallback);
  const SelectedDrawingObject pen(dc, platform::CreatePen(platform::kPenSolid, 1, outline),
                                  fallback);
  if (brush.selected() && pen.selected())
    platform::RoundRect(dc, box.left, box.top, box.right, box.bottom, 0, 0);
}

// Today's frame: one pixel wide, a pixel clear of two digits on either side and of the digits'
// top and bottom, filled with the panel's colour that lies there anyway. Its left and right stay
// inside the calendar panel in the first and the last column too, whose cells reach 4 pixels
// past the panel.
constexpr platform::Rect kTodayFrame{4, 0, kCellWidth - 4, kCellHeight};
// The memo's mark: a bar under the digits, above where the frame runs.
constexpr platform::Rect kMemoMark{8, kCellHeight - 3, kCellWidth - 8, kCellHeight - 1};

}  // namespace

void DrawWeekdayCell(platform::DeviceContext dc, int32_t column, const BalloonColours& colours) {
  int32_t dayNumber = 0;
  if (pluginState.monthGrid->CellToDayNumber(2, column, &dayNumber) == 0)
    return;
  CalendarDate date(dayNumber);
  platform::SetTextColor(dc, WeekdayColour(date.dayOfWeek, colours));
  char text[kCellBufferSize];
  DrawCellText(dc, date.WeekdayName(text));
}

void DrawDayCell(platform::DeviceContext dc, int32_t row, int32_t column,
                 const BalloonSettings& settings, const BalloonColours& colours,
                 const DayCellMarks& marks, DrawingObjectFallback* fallback) {
  int32_t dayNumber = 0;
  if (pluginState.monthGrid->CellToDayNumber(row, column, &dayNumber) == 0)
    return;
  CalendarDate date(dayNumber);
  if (marks.today != 0 && dayNumber == marks.today)
    DrawBox(dc, kTodayFrame, colours.today, colours.panelFill, *fallback);
  if (date.day >= 1 && date.day <= 31 && (marks.memoDays >> (date.day - 1) & 1) != 0)
    DrawBox(dc, kMemoMark, colours.mark, colours.mark, *fallback);
  platform::SetTextColor(dc, DayColour(date, settings, colours));
  char text[kCellBufferSize];
  BoundedText(text, sizeof text).Decimal(date.day);
  DrawCellText(dc, text);
}
