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
#include "painting/wrapping.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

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

// The two black panels; answers the memo text rectangle inside the memo panel.
platform::Rect DrawPanels(platform::DeviceContext dc, const platform::Rect& content) {
  const int32_t panelBottom = WrappingAdd(content.bottom, -kPanelMargin);
  platform::Rect calendarPanel;
  platform::Rect memoPanel;
  platform::SetRect(&calendarPanel, kCalendarPanelLeft, content.top, kCalendarPanelRight,
                    panelBottom);
  platform::SetRect(&memoPanel, calendarPanel.right + kPanelGap, content.top,
                    WrappingAdd(content.right, -kPanelMargin), panelBottom);

  OwnedDrawingObject brush(platform::CreateSolidBrush(kBlack));
  ScopedSelection brushSelection(dc, brush.get());
  OwnedDrawingObject whitePen(platform::CreatePen(platform::kPenSolid, 1, kWhite));
  OwnedDrawingObject blackPen(platform::CreatePen(platform::kPenSolid, 1, kBlack));
  ScopedSelection penSelection(dc, whitePen.get());
  platform::RoundRect(dc, memoPanel.left, memoPanel.top, memoPanel.right, memoPanel.bottom,
                      kPanelCornerSize, kPanelCornerSize);
  platform::InflateRect(&memoPanel, -kMemoTextInset, -kMemoTextInset);
  penSelection.Select(blackPen.get());
  platform::RoundRect(dc, calendarPanel.left, calendarPanel.top, calendarPanel.right,
                      calendarPanel.bottom, kPanelCornerSize, kPanelCornerSize);
  // Leaving the scope puts the previous pen and brush back, then deletes the three objects.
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
  platform::OffsetWindowOrg(dc, -cellLeft, WrappingNegate(cellTop));
  paint();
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
  DrawDayRows(dc, content.top);
  return 1;
}
