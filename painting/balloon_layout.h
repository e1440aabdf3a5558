// Where the balloon's parts go. Horizontal positions are counted from x = 0 of the device
// context, vertical ones from the content rectangle's top.
#pragma once

#include <cstdint>

constexpr int32_t kCalendarPanelLeft = 8;
constexpr int32_t kCalendarPanelRight = 168;
constexpr int32_t kPanelGap = 8;          // between the calendar panel and the memo panel
constexpr int32_t kPanelMargin = 4;       // right and bottom margin of the panels
constexpr int32_t kPanelCornerSize = 12;  // width and height of the rounded corners' ellipse
constexpr int32_t kMemoTextInset = 4;     // memo text rectangle inside the memo panel
constexpr int32_t kCaptionTopOffset = 4;

constexpr int32_t kCellWidth = 24;
constexpr int32_t kCellHeight = 18;
constexpr int32_t kFirstCellLeft = 4;
constexpr int32_t kWeekdayRowTop = 18;  // below the content rectangle's top; day row r follows
                                        // at 18 + 18 r
constexpr int32_t kDayRowCount = 6;
constexpr int32_t kColumnCount = 7;

constexpr int32_t CellLeft(int32_t column) {
  return kFirstCellLeft + kCellWidth * (column - 1);
}
constexpr int32_t DayRowTop(int32_t row) {
  return kWeekdayRowTop + kCellHeight * row;
}

constexpr int32_t kMemoLineHeight = 12;  // whatever the font
