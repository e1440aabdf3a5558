// What a paint of the balloon draws, as a reference written from what the balloon shows: for a
// registered month its caption, its weekday row and its day cells, each text in its colour and
// cell, and the boxes in the cells (today's frame and the memo's marks); for a path that names no
// month the one message; and the panels behind them, the memo's alone when the device context
// reaches no further than the memo text. The texts come from the shared oracles: the caption
// from the styles' printf formats, the layout from std::chrono and the colours from the holiday
// references of the published years and of the current law; the marks from the reference reading
// of the memo's dates (tests/oracles/memo_date_reference.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/oracles/memo_reference.h"

namespace fuzzing {

// A colour that is not compared.
constexpr platform::Colour kAnyColour = 0xFFFFFFFFu;

// The boxes that a whole paint draws in the day cells besides the numbers: a frame around today,
// one pixel wide and filled with the panels' colour, and a bar under each day that a memo line
// begins with, outlined and filled in the mark's colour.
struct CellBoxes {
  int32_t today = 0;        // the day of the month shown that is framed; 0 for none
  uint32_t marks = 0;       // bit d - 1 for day d, marked
  uint32_t maybeMarks = 0;  // days that may be marked or not (see reference::MemoMarks)
  platform::Colour todayColour = platform::Rgb(0, 255, 255);
  platform::Colour markColour = platform::Rgb(255, 128, 0);
  platform::Colour panelFill = platform::Rgb(0, 0, 0);
};

// How the balloon paints a month: the first day of the week and the colours of the caption, of
// the weekday row's Sundays, Saturdays and other days, and of each day's number.
struct MonthLook {
  int32_t weekStart = 0;  // 0 = Sunday
  platform::Colour caption = platform::Rgb(255, 255, 255);
  platform::Colour sunday = platform::Rgb(240, 0, 0);
  platform::Colour saturday = platform::Rgb(0, 0, 255);
  platform::Colour weekday = platform::Rgb(255, 255, 255);
  std::vector<platform::Colour> days;  // day 1 first; kAnyColour where it is not known
  CellBoxes boxes;
};

// The look without a settings file: Sunday first, the balloon's own colours and the 2002 rules,
// whose day colours are known in the published years.
MonthLook DefaultLook(int64_t year, int32_t month);

// Compares the texts that the recorded operations of one whole paint drew, apart from the memo
// lines, and the boxes in its cells with the month's picture in the content rectangle.
void CheckPaintedMonth(int64_t year, int32_t month, const platform::Rect& content,
                       const MonthLook& look);
// The same with the default look but for the boxes, the texts' picture kept from one call to the
// next: the memo fuzzer paints one month in one rectangle hundreds of times over. Answers the
// days that the paint marked.
uint32_t CheckPaintedMonth(int64_t year, int32_t month, const platform::Rect& content,
                           const CellBoxes& boxes = CellBoxes{});

// The boxes alone that the recorded operations of one whole paint drew in the day cells of a
// month laid out from `weekStart` on: each in the cell of its day, of the frame's or the mark's
// shape and in a pen and brush of their colours that the paint made; the frame around today
// alone, a mark under every day of `boxes.marks` and under none outside it and
// `boxes.maybeMarks`. Answers the days marked.
uint32_t CheckPaintedBoxes(int64_t year, int32_t month, const platform::Rect& content,
                           int32_t weekStart, const CellBoxes& boxes);

// The paint of a registration that made no grid: the message alone, in the content rectangle.
void CheckPaintedMessage(const platform::Rect& content);

// The colours of the panels: their fill and outlines.
struct PanelColours {
  platform::Colour fill = platform::Rgb(0, 0, 0);
  platform::Colour memoOutline = platform::Rgb(255, 255, 255);
  platform::Colour calendarOutline = platform::Rgb(0, 0, 0);
};

// The panels that the recorded operations of one paint drew at the device context's own origin:
// the memo panel, then, unless the paint was of the memo alone, the calendar panel; each with
// rounded corners, in a pen and a brush of their colours that the paint made itself. A paint of
// the memo alone draws no box in a cell either.
void CheckPaintedPanels(const platform::Rect& content, bool memoOnly,
                        const PanelColours& colours = PanelColours{});

// A paint of the memo alone drew no text but the memo lines.
void CheckNothingButMemoLines();

// The reference memo of a file (tests/oracles/memo_reference.h), read here, where the reading's
// own branches are no coverage for the fuzzers to chase.
reference::Memo ReferenceMemo(const std::string& file);

}  // namespace fuzzing
