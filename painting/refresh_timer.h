// The refresh timer on the host's balloon window: it has the host repaint the memo, so that the
// memo moves on by itself. Finding the window, starting and re-timing the timer, stopping it and
// its callback all live in refresh_timer.cpp.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr uintptr_t kRefreshTimerId = 1;
constexpr uint32_t kFirstRefreshPeriodMs = 2500;
constexpr uint32_t kLaterRefreshPeriodMs = 600;

constexpr char kBalloonWindowProperty[] = "__QWA_FUKIDASHI_TAG";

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

// StopRefreshTimer, which registration and unload call, is declared in plugin/plugin_state.h.
