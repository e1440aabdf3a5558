// Draw: paints the balloon in one pass, straight into the host's device context: the whole of it,
// or the memo alone when that is all the device context lets drawing reach.
#include <cstring>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "painting/balloon_layout.h"
#include "painting/cell_painters.h"
#include "painting/gdi_guards.h"
#include "painting/memo_reader.h"
#include "painting/memo_ticker.h"
#include "painting/palette.h"
#include "platform/wrapping_math.h"
#include "plugin/exports.h"
#include "plugin/local_today.h"
#include "plugin/plugin_state.h"
#include "plugin/refresh_timer.h"
#include "plugin/settings_file.h"

namespace {

constexpr int32_t kTextBufferSize = 256;
static_assert(kDateTextBufferSize <= kTextBufferSize, "the caption must fit the text buffer");

// "カレンダーファイルとして認識できません。" LF "ファイル名を[YYYYMM.MEQ]として下さい。"
constexpr char kNotRecognisedMessage[] =
    "\x83J\x83\x8c\x83\x93\x83_\x81[\x83t\x83@\x83"
    "C\x83\x8b\x82\xc6\x82\xb5\x82\xc4\x94"
    "F\x8e\xaf\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81"
    "B\n\x83t\x83@\x83"
    "C\x83\x8b\x96\xbc\x82\xf0[YYYYMM.MEQ]\x82\xc6\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81"
    "B";
static_assert(sizeof kNotRecognisedMessage - 1 == 79);

void DrawText(platform::DeviceContext dc, const char* text, platform::Rect rect, uint32_t format) {
  platform::DrawTextCp932(dc, text, static_cast<int32_t>(std::strlen(text)), &rect, format);
}

void DrawNotRecognisedMessage(platform::DeviceContext dc, const platform::Rect& content) {
  char text[kTextBufferSize];
  std::memcpy(text, kNotRecognisedMessage, sizeof kNotRecognisedMessage);
  DrawText(dc, text, content, platform::kDtLeftTop);
}

// A panel is drawn only when its own brush and pen are both selected: RoundRect would otherwise
// fill or outline it with whatever the host has selected.
void DrawPanel(platform::DeviceContext dc, const platform::Rect& panel,
               const SelectedDrawingObject& brush, const SelectedDrawingObject& pen) {
  if (brush.selected() && pen.selected()) {
    platform::RoundRect(dc, panel.left, panel.top, panel.right, panel.bottom, kPanelCornerSize,
                        kPanelCornerSize);
  }
}

struct Panels {
  platform::Rect calendar;
  platform::Rect memo;
};

Panels PanelsOf(const platform::Rect& content) {
  const int32_t panelBottom = WrappingAdd(content.bottom, -kPanelMargin);
  Panels panels;
  platform::SetRect(&panels.calendar, kCalendarPanelLeft, content.top, kCalendarPanelRight,
                    panelBottom);
  platform::SetRect(&panels.memo, panels.calendar.right + kPanelGap, content.top,
                    WrappingAdd(content.right, -kPanelMargin), panelBottom);
  return panels;
}

// The two panels, or the memo panel alone: black, the memo's outlined in white, unless the
// settings chose a panel colour.
void DrawPanels(platform::DeviceContext dc, const Panels& panels, bool withCalendarPanel,
                const BalloonColours& colours) {
  // Should putting back the host's pen or brush fail, the device context's saved state brings
  // them back, and the plug-in's objects are deleted only after that.
  DrawingObjectFallback fallback(dc);
  const SelectedDrawingObject brush(dc, platform::CreateSolidBrush(colours.panelFill), fallback);
  const SelectedDrawingObject memoPen(
      dc, platform::CreatePen(platform::kPenSolid, 1, colours.memoPanelOutline), fallback);
  DrawPanel(dc, panels.memo, brush, memoPen);
  if (withCalendarPanel) {
    const SelectedDrawingObject calendarPen(
        dc, platform::CreatePen(platform::kPenSolid, 1, colours.calendarPanelOutline), fallback);
    DrawPanel(dc, panels.calendar, brush, calendarPen);
  }
  // On leaving, each guard puts back the object it displaced and then deletes its own: the
  // calendar's pen gives way to the memo's (or to the host's pen, when the memo's was never
  // selected), the memo's to the host's pen, the brush to the host's brush. Then the fallback
  // restores the device context's saved state.
}

// Whether all that the device context lets drawing reach lies inside the memo text rectangle,
// as for the paint of a tick, whose device context (BeginPaint's) reaches the invalidated memo
// only. Nothing of the calendar lies there, so such a paint leaves it out: within the memo text
// rectangle the memo panel and the memo lines are all there is. A device context that reaches
// further, an empty clip region and a failed question all get the whole balloon.
bool OnlyTheMemoShows(platform::DeviceContext dc, const platform::Rect& memoText) {
  platform::Rect box{};
  const platform::ClipRegion region = platform::GetClipBox(dc, &box);
  if (region != platform::ClipRegion::kSimple && region != platform::ClipRegion::kComplex)
    return false;
  return box.left < box.right && box.top < box.bottom && box.left >= memoText.left &&
         box.top >= memoText.top && box.right <= memoText.right && box.bottom <= memoText.bottom;
}

void DrawCaption(platform::DeviceContext dc, const platform::Rect& content,
                 const BalloonColours& colours) {
  platform::SetTextColor(dc, colours.caption);
  CalendarDate firstDay(pluginState.monthGrid->firstDayNumber);
  char text[kTextBufferSize];
  firstDay.Format(text, KanjiShortYearMonth, 1, '/');
  const platform::Rect caption{kCalendarPanelLeft, WrappingAdd(content.top, kCaptionTopOffset),
                               kCalendarPanelRight, WrappingAdd(content.bottom, -kPanelMargin)};
  DrawText(dc, text, caption, platform::kDtSingleLine | platform::kDtCenter);
}

// Runs a cell painter with the window origin on the cell, inside a saved device context so that
// the cell's colour and origin are undone afterwards.
template <typename CellPainter>
void PaintCell(platform::DeviceContext dc, int32_t cellLeft, int32_t cellTop,
               platform::Colour captionColour, CellPainter paint) {
  SavedDeviceContext saved(dc);
  if (!saved.saved())
    return;  // the origin could not be put back
  const int32_t dx = WrappingNegate(cellLeft);
  const int32_t dy = WrappingNegate(cellTop);
  const bool moved = platform::OffsetWindowOrg(dc, dx, dy);
  paint();
  if (!saved.Restore()) {
    // The system kept the cell's state: undo the cell's changes one by one, so that the next
    // cells are not drawn with this origin added and the paint ends with the caption's colour.
    if (moved)
      platform::OffsetWindowOrg(dc, WrappingNegate(dx), WrappingNegate(dy));
    platform::SetTextColor(dc, captionColour);
  }
}

void DrawWeekdayRow(platform::DeviceContext dc, int32_t top, const BalloonColours& colours) {
  for (int32_t column = 1; column <= kColumnCount; ++column) {
    PaintCell(dc, CellLeft(column), WrappingAdd(top, kWeekdayRowTop), colours.caption,
              [&] { DrawWeekdayCell(dc, column, colours); });
  }
}

void PaintDayRows(platform::DeviceContext dc, int32_t top, const BalloonSettings& settings,
                  const BalloonColours& colours, const DayCellMarks& marks,
                  DrawingObjectFallback* fallback) {
  for (int32_t row = 1; row <= kDayRowCount; ++row) {
    for (int32_t column = 1; column <= kColumnCount; ++column) {
      PaintCell(dc, CellLeft(column), WrappingAdd(top, DayRowTop(row)), colours.caption,
                [&] { DrawDayCell(dc, row, column, settings, colours, marks, fallback); });
    }
  }
}

// The day rows; with a frame or marks to draw, inside one fallback for all their pens and
// brushes, whose saved state costs a paint one save and restore rather than one per box.
void DrawDayRows(platform::DeviceContext dc, int32_t top, const BalloonSettings& settings,
                 const BalloonColours& colours, const DayCellMarks& marks) {
  if (marks.today == 0 && marks.memoDays == 0) {
    PaintDayRows(dc, top, settings, colours, marks, nullptr);
    return;
  }
  DrawingObjectFallback fallback(dc);
  PaintDayRows(dc, top, settings, colours, marks, &fallback);
}

// The month shown, whose days the memo's dates may mark. Its marks are found whether or not the
// settings show them, so that turning them on, or a paint at which the settings cannot be read,
// never has the memo read again: the marks cost only the reading that a change of the memo
// brings anyway.
MemoMonth MemoMonthShown() {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  DateFromDayNumber(pluginState.monthGrid->firstDayNumber, year, month, day);
  return MemoMonth{year, month};
}

// Lays the month out again when the settings start the week on another day than the grid does.
void FollowWeekStart(const BalloonSettings& settings) {
  MonthGrid& grid = *pluginState.monthGrid;
  if (grid.weekStart != settings.weekStart) {
    grid.weekStart = settings.weekStart;
    grid.SetAnchor(nullptr);
  }
}

}  // namespace

extern "C" int32_t Draw(platform::DeviceContext dc, platform::Rect content) noexcept {
  if (pluginState.monthGrid == nullptr) {
    DrawNotRecognisedMessage(dc, content);
    return 1;
  }
  const Panels panels = PanelsOf(content);
  platform::Rect memoText = panels.memo;
  platform::InflateRect(&memoText, -kMemoTextInset, -kMemoTextInset);
  const bool memoOnly = OnlyTheMemoShows(dc, memoText);
  // The holiday rules, days off, week start, marks and colours of this paint.
  const bool settingsChanged = LookAtSettingsFile();
  const BalloonSettings& settings = SettingsInForce();
  const BalloonColours colours = ColoursOf(settings.colours);
  DrawPanels(dc, panels, !memoOnly, colours);
  RunTimerStep(content, memoText);
  WantMemoDatesOf(MemoMonthShown());
  DrawMemoLines(dc, &memoText, colours.memo);
  const uint32_t memoDays = settings.markMemoDates ? MemoDateMarks() : 0;
  if (memoOnly) {
    // The calendar that shows stays as the last whole paint left it; if it should change, the
    // next tick has the whole balloon repainted.
    if (settingsChanged || memoDays != pluginState.paintedMemoDays)
      pluginState.calendarStale = true;
    platform::SetTextColor(dc, colours.caption);  // as a whole paint leaves it
    return 1;
  }
  const DayCellMarks marks{settings.markToday ? LocalTodayDayNumber() : 0, memoDays};
  FollowWeekStart(settings);
  DrawCaption(dc, content, colours);
  DrawWeekdayRow(dc, content.top, colours);
  DrawDayRows(dc, content.top, settings, colours, marks);
  pluginState.calendarStale = false;
  pluginState.paintedToday = marks.today;
  pluginState.paintedMemoDays = memoDays;
  return 1;
}
