// The memo panel: the target file's lines, one line further down at every paint, and the timer
// on the host's balloon window that keeps the host painting.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// Per-paint timer work, given this paint's memo text rectangle: the first paint after load or
// registration records the rectangle, finds the balloon window and starts the timer with its
// first period; the next paint gives the timer its later period.
void RunTimerStep(const platform::Rect& memoTextRect);

// Draws the memo lines from memoScrollOffset on, 12 pixels apart from the rectangle's top, which
// moves down as lines are drawn; then moves the memo on by one line, or back to the first line
// when none was left to draw.
void DrawMemoLines(platform::DeviceContext dc, platform::Rect* memoTextRect);

// The first top-level window, in Z order, that belongs to the calling thread and carries the
// balloon property with a non-null value; null when there is none.
platform::Window FindHostBalloonWindow();

// Timer callback: has the host repaint the recorded memo rectangle at once.
void MEQ_CALLBACK RefreshTimerProc(platform::Window window, uint32_t message, uintptr_t timerId,
                                   uint32_t systemTime);

constexpr char kBalloonWindowProperty[] = "__QWA_FUKIDASHI_TAG";
