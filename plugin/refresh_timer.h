// The refresh timer on the host's balloon window: it has the host repaint the memo, so that the
// memo moves on by itself. The balloon's mark, finding the window, starting, re-timing and
// stopping the timer and its callback all live here: paints run the timer step, registration and
// unload stop the timer.
#pragma once

#include <cstdint>

#include "platform/platform.h"

constexpr uintptr_t kRefreshTimerId = 1;

constexpr char kBalloonWindowProperty[] = "__QWA_FUKIDASHI_TAG";

// A window is the host's balloon while it belongs to the calling thread and carries the balloon
// property with a non-null value.
bool IsHostBalloonWindow(platform::Window window);

// Stops timer 1 on pluginState.hostWindow when one was started there and that window is still
// the balloon (the result of KillTimer is ignored).
void StopRefreshTimer();

constexpr uint32_t kFirstRefreshPeriodMs = 2500;
constexpr uint32_t kLaterRefreshPeriodMs = 600;

// Per-paint timer work, given this paint's content rectangle and memo text rectangle: the next
// tick repaints the memo's, or the whole content when the calendar must change (see
// RefreshTimerProc).
// The first paint after load or registration puts the memo back to its first line. Whenever the
// known balloon window is gone (or none is known), the window is looked up again and the timer
// started on it with its first period; the paint after that gives the timer its later period.
void RunTimerStep(const platform::Rect& contentRect, const platform::Rect& memoTextRect);

// Timer callback: has the host repaint the recorded memo rectangle at once; the whole recorded
// content rectangle instead when the calendar shown is out of date: when a paint of the memo
// alone found new settings, a new month or new marks for the memo's dates; while today is framed,
// when the local date is no longer the one framed (midnight, a clock or time-zone change); and
// while today's month is shown, when the local month is no longer the month shown.
void MEQ_CALLBACK RefreshTimerProc(platform::Window window, uint32_t message, uintptr_t timerId,
                                   uint32_t systemTime);
