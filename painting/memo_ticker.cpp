#include "painting/memo_ticker.h"

#include <cstring>

#include "painting/balloon_layout.h"
#include "painting/memo_reader.h"
#include "painting/palette.h"
#include "painting/wrapping.h"
#include "plugin/plugin_state.h"
#include "plugin/refresh_timer.h"

namespace {

// Memo lines are the user's own text: '&' is shown, not taken as an accelerator prefix.
constexpr uint32_t kMemoLineFormat = platform::kDtSingleLine | platform::kDtNoPrefix;

}  // namespace

void RunTimerStep(const platform::Rect& memoTextRect) {
  if (pluginState.firstPaintPending != 0) {
    pluginState.memoRect = memoTextRect;
    pluginState.firstPaintPending = 0;
    pluginState.memoScrollOffset = 0;
    pluginState.hostWindow = FindHostBalloonWindow();
    if (pluginState.hostWindow != nullptr) {
      platform::SetTimer(pluginState.hostWindow, kRefreshTimerId, kFirstRefreshPeriodMs,
                         &RefreshTimerProc);
      pluginState.timerActive = 1;
      pluginState.firstTimerPeriod = 1;
    }
  } else if (pluginState.firstTimerPeriod != 0) {
    if (pluginState.hostWindow != nullptr) {
      platform::SetTimer(pluginState.hostWindow, kRefreshTimerId, kLaterRefreshPeriodMs,
                         &RefreshTimerProc);
    }
    pluginState.firstTimerPeriod = 0;
  }
}

void DrawMemoLines(platform::DeviceContext dc, platform::Rect* memoTextRect) {
  // Lines that still fit below the first one; the last of them is clipped at the bottom.
  const int64_t height = static_cast<int64_t>(memoTextRect->bottom) - memoTextRect->top;
  int64_t linesLeft = height / kMemoLineHeight + 1;

  platform::SetTextColor(dc, kMemoYellow);
  MemoReading memo;
  if (!StartMemoLines(pluginState.targetPath, pluginState.memoScrollOffset, &memo))
    return;

  MemoLine line;
  bool drawn = false;
  while (NextMemoLine(&memo, &line)) {
    // The line is taken as a zero-terminated text, so it ends at its first NUL byte.
    size_t length = strnlen(line.text, line.length);
    if (length > 0 && line.text[length - 1] == '\n')
      --length;
    const auto draw =
        line.encoding == MemoEncoding::kUtf8 ? &platform::DrawTextUtf8 : &platform::DrawTextCp932;
    draw(dc, line.text, static_cast<int32_t>(length), memoTextRect, kMemoLineFormat);
    drawn = true;
    memoTextRect->top = WrappingAdd(memoTextRect->top, kMemoLineHeight);
    if (--linesLeft < 0)
      break;
  }

  pluginState.memoScrollOffset = drawn ? pluginState.memoScrollOffset + 1 : 0;
}

platform::Window FindHostBalloonWindow() {
  // Any program can set the property, so only a window of the host's own thread (the thread
  // that calls the plug-in) is taken for the balloon.
  for (platform::Window window =
           platform::GetWindow(platform::GetDesktopWindow(), platform::kGwChild);
       window != nullptr; window = platform::GetWindow(window, platform::kGwHwndNext)) {
    if (!platform::IsWindowOfCurrentThread(window))
      continue;
    if (platform::GetWindowProperty(window, kBalloonWindowProperty) != nullptr)
      return window;
  }
  return nullptr;
}

void MEQ_CALLBACK RefreshTimerProc(platform::Window, uint32_t, uintptr_t, uint32_t) {
  if (pluginState.hostWindow == nullptr || pluginState.firstPaintPending != 0)
    return;
  platform::InvalidateRect(pluginState.hostWindow, &pluginState.memoRect, false);
  platform::UpdateWindow(pluginState.hostWindow);
}
