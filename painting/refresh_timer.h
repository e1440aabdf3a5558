// The refresh timer on the host's balloon window: it has the host repaint the memo, so that the
// memo moves on by itself. Finding the window, starting and re-timing the timer and its callback
// live here; the balloon's mark and stopping the timer are in plugin/host_balloon.h.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "plugin/host_balloon.h"

constexpr uint32_t kFirstRefreshPeriodMs = 2500;
constexpr uint32_t kLaterRefreshPeriodMs = 600;

// Per-paint timer work, given this paint's memo text rectangle, which the next tick repaints.
// The first paint after load or registration puts the memo back to its first line. Whenever the
// known balloon window is gone (or none is known), the window is looked up again and the timer
// started on it with its first period; the paint after that gives the timer its later period.
void RunTimerStep(const platform::Rect& memoTextRect);

// The first top-level window of the calling thread, in Z order, that carries the balloon
// property with a non-null value; null when there is none.
platform::Window FindHostBalloonWindow();

// Timer callback: has the host repaint the recorded memo rectangle at once.
void MEQ_CALLBACK RefreshTimerProc(platform::Window window, uint32_t message, uintptr_t timerId,
                                   uint32_t systemTime);
