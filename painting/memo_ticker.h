// The memo panel: the target file's lines, one line further down at every paint. The timer that
// keeps the host painting is in plugin/refresh_timer.h.
#pragma once

#include <cstdint>

#include "painting/memo_reader.h"
#include "platform/platform.h"

// Draws the lines of the memo at `path` in `colour` from memoScrollOffset on, 12 pixels apart
// from the rectangle's top, which moves down as lines are drawn; then moves the memo on by one
// line, or back to the first line when none was left to draw. The days of `marksOf` that its
// lines begin with are then MemoDateMarks(marksOf).
void DrawMemoLines(platform::DeviceContext dc, platform::Rect* memoTextRect,
                   platform::Colour colour, const char* path, MemoMonth marksOf);
