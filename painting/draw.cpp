// Draw: paints the whole balloon in one pass, straight into the host's device context.
#include <cstring>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "painting/balloon_layout.h"
#include "painting/cell_painters.h"
#include "painting/gdi_guards.h"
#include "painting/memo_ticker.h"
#include "painting/palette.h"
#include "painting/refresh_timer.h"
#include "platform/wrapping_math.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"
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

// The two black panels; answers the memo text rectangle inside the memo panel.
platform::Rect DrawPanels(platform::DeviceContext dc, const platform::Rect& content) {
  const int32_t panelBottom = WrappingAdd(content.bottom, -kPanelMargin);
  platform::Rect calendarPanel;
  platform::Rect memoPanel;
  platform::SetRect(&calendarPanel, kCalendarPanelLeft, content.top, kCalendarPanelRight,
                    panelBottom);
  platform::SetRect(&memoPanel, calendarPanel.right + kPanelGap, content.top,
                    WrappingAdd(content.right, -kPanelMargin), panelBottom);

  // Should putting back the host's pen or brush fail, the device context's saved state brings
  // them back, and the plug-in's objects are deleted only after that.
  DrawingObjectFallback fallback(dc);
  const SelectedDrawingObject brush(dc, platform::CreateSolidBrush(kBlack), fallback);
  const SelectedDrawingObject whitePen(dc, platform::CreatePen(platform::kPenSolid, 1, kWhite),
                                       fallback);
  DrawPanel(dc, memoPanel, brush, whitePen);
  platform::InflateRect(&memoPanel, -kMemoTextInset, -kMemoTextInset);
  const SelectedDrawingObject blackPen(dc, platform::CreatePen(platform::kPenSolid, 1, kBlack),
                                       fallback);
  DrawPanel(dc, calendarPanel, brush, blackPen);
  // On leaving, each guard puts back the object it displaced and then deletes its own: the black
  // pen gives way to the white one (or to the host's pen, when the white one was never
  // selected), the white one to the host's pen, the brush to the host's brush. Then the fallback
  // restores the device context's saved state.
  return memoPanel;
}

void DrawCaption(platform::DeviceContext dc, const platform::Rect& content) {
  platform::SetTextColor(dc, kWhite);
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
void PaintCell(platform::DeviceContext dc, int32_t cellLeft, int32_t cellTop, CellPainter paint) {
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
    platform::SetTextColor(dc, kWhite);
  }
}

void DrawWeekdayRow(platform::DeviceContext dc, int32_t top) {
  for (int32_t column = 1; column <= kColumnCount; ++column) {
    PaintCell(dc, CellLeft(column), WrappingAdd(top, kWeekdayRowTop),
              [&] { DrawWeekdayCell(dc, column); });
  }
}

void DrawDayRows(platform::DeviceContext dc, int32_t top) {
  for (int32_t row = 1; row <= kDayRowCount; ++row) {
    for (int32_t column = 1; column <= kColumnCount; ++column) {
      PaintCell(dc, CellLeft(column), WrappingAdd(top, DayRowTop(row)),
                [&] { DrawDayCell(dc, row, column); });
    }
  }
}

}  // namespace

extern "C" int32_t Draw(platform::DeviceContext dc, platform::Rect content) noexcept {
  if (pluginState.monthGrid == nullptr) {
    DrawNotRecognisedMessage(dc, content);
    return 1;
  }
  platform::Rect memoText = DrawPanels(dc, content);
  RunTimerStep(memoText);
  DrawMemoLines(dc, &memoText);
  DrawCaption(dc, content);
  DrawWeekdayRow(dc, content.top);
  LookAtSettingsFile();  // the holiday rules and days off of the day cells
  DrawDayRows(dc, content.top);
  return 1;
}
