#include "plugin/refresh_timer.h"

#include "plugin/local_today.h"
#include "plugin/month_shown.h"
#include "plugin/plugin_state.h"
#include "plugin/settings_file.h"

namespace {

// The visitor of the lookup: keeps the first balloon window that it is handed and stops there.
bool KeepFirstBalloonWindow(platform::Window window, void* balloon) {
  if (!IsHostBalloonWindow(window))
    return true;
  *static_cast<platform::Window*>(balloon) = window;
  return false;
}

// The first top-level window of the calling thread, in Z order, that carries the balloon
// property with a non-null value; null when there is none.
platform::Window FindHostBalloonWindow() {
  // Only the calling thread's windows can be the balloon, so only they are listed: the lookup
  // costs the same however many windows other programs have. The system lists them when the
  // lookup starts, so other programs that make, move and destroy windows meanwhile cannot cut it
  // short (a walk from each window to the one below it loses its place when that window moves or
  // closes).
  platform::Window balloon = nullptr;
  platform::EnumerateWindowsOfCurrentThread(&KeepFirstBalloonWindow, &balloon);
  return balloon;
}

// Looks the balloon window up and starts the timer on it with its first period. The window known
// before, if any, is forgotten: the host closed it (its timer went with it) or took its mark away
// (its timer stops itself at its next tick, see RefreshTimerProc).
void StartOnBalloonWindow() {
  pluginState.hostWindow = FindHostBalloonWindow();
  if (pluginState.hostWindow == nullptr) {
    pluginState.timerActive = 0;
    pluginState.firstTimerPeriod = 0;
    return;
  }
  // The result is not examined: without a timer the memo still moves at the host's own paints.
  platform::SetTimer(pluginState.hostWindow, kRefreshTimerId, kFirstRefreshPeriodMs,
                     &RefreshTimerProc);
  pluginState.timerActive = 1;
  pluginState.firstTimerPeriod = 1;
}

}  // namespace

bool IsHostBalloonWindow(platform::Window window) {
  // Any program can set the property, so only a window of the host's own thread (the thread that
  // calls the plug-in) is taken. A handle that no longer names a window belongs to no thread, and
  // one that the system has handed to an unmarked window lacks the property: both fail here.
  return window != nullptr && platform::IsWindowOfCurrentThread(window) &&
         platform::GetWindowProperty(window, kBalloonWindowProperty) != nullptr;
}

void StopRefreshTimer() {
  // Only on the window that the timer was started on. A closed balloon took its timer with it,
  // and its handle may by now name another window, whose timer 1 is not the plug-in's.
  if (pluginState.timerActive == 1 && IsHostBalloonWindow(pluginState.hostWindow))
    platform::KillTimer(pluginState.hostWindow, kRefreshTimerId);
}

void RunTimerStep(const platform::Rect& contentRect, const platform::Rect& memoTextRect) {
  // The host may have resized the balloon since the last paint: the next tick repaints the memo
  // area of this one.
  pluginState.contentRect = contentRect;
  pluginState.memoRect = memoTextRect;
  const bool firstPaint = pluginState.firstPaintPending != 0;
  if (firstPaint) {
    pluginState.firstPaintPending = 0;
    pluginState.memoScrollOffset = 0;
  }
  // Balloons come and go. While the known one lives, this costs two calls on its handle and no
  // walk over the windows; the memo keeps its place when the timer moves to a new balloon.
  if (firstPaint || !IsHostBalloonWindow(pluginState.hostWindow)) {
    StartOnBalloonWindow();
  } else if (pluginState.firstTimerPeriod != 0) {
    platform::SetTimer(pluginState.hostWindow, kRefreshTimerId, kLaterRefreshPeriodMs,
                       &RefreshTimerProc);
    pluginState.firstTimerPeriod = 0;
  }
}

void MEQ_CALLBACK RefreshTimerProc(platform::Window window, uint32_t, uintptr_t, uint32_t) {
  if (window != nullptr && window != pluginState.hostWindow) {
    // Only the plug-in's timer calls this callback, so this is its timer on a window that is no
    // longer the balloon: one that lost its mark while the timer ran on it. It has no work left.
    platform::KillTimer(window, kRefreshTimerId);
    return;
  }
  if (pluginState.hostWindow == nullptr || pluginState.firstPaintPending != 0)
    return;
  // Only while today is framed or today's month shown does a tick look at the date: one cheap
  // question of the clock. A date that cannot be read keeps the month shown.
  const BalloonSettings& settings = SettingsInForce();
  bool calendarOutOfDate = pluginState.calendarStale;
  if (!calendarOutOfDate && (settings.markToday || settings.monthShown == MonthShown::kToday)) {
    const LocalToday today = AskLocalToday();
    calendarOutOfDate = (settings.markToday && today.dayNumber != pluginState.paintedToday) ||
                        WantedMonth(settings, today.month) != pluginState.shownMonth;
  }
  const platform::Rect* repaint =
      calendarOutOfDate ? &pluginState.contentRect : &pluginState.memoRect;
  platform::InvalidateRect(pluginState.hostWindow, repaint, false);
  platform::UpdateWindow(pluginState.hostWindow);
}
