#include "bench_balloon.h"

#include <cstdio>

#include "back_buffer.h"

namespace {

constexpr char kWindowClassName[] = "MeqBalloonBench";

constexpr int kClientWidth = 420;
constexpr int kClientHeight = 200;
// The content rectangle handed to Draw: the client area with a 4-pixel margin at the top and
// left (the plug-in keeps 4 pixels free at the right and bottom itself).
constexpr int kContentMargin = 4;

// Dark, so that the plug-in's black panels stand out; the light text colour shows the
// plug-in's message, which is drawn in whatever colour the host's device context has.
constexpr COLORREF kBackgroundColour = RGB(40, 48, 64);
constexpr COLORREF kHostTextColour = RGB(230, 230, 230);

// Timer 1 on the balloon belongs to the plug-in; the bench's own timers keep well clear of it.
constexpr UINT_PTR kPluginTimerId = 1;
constexpr UINT_PTR kWatchdogTimerId = 100;
constexpr UINT_PTR kOwnScheduleTimerId = 101;
// How long a capture may take before it counts as stalled: the plug-in's first period is
// 2.5 s and every later one 0.6 s, so this leaves ample room.
constexpr UINT kWatchdogBaseMs = 5000;
constexpr UINT kWatchdogPerFrameMs = 2000;
// A plug-in that starts no timer (it paints its message for a name it does not recognise)
// would leave the balloon as it is. When its first tick, due after 2.5 s, has not come by this
// time, the bench repaints by itself at the plug-in's later period.
constexpr UINT kOwnScheduleStartMs = 4000;
constexpr UINT kOwnSchedulePeriodMs = 600;
// A measurement starts past the plug-in's first tick (due 2.5 s after the first paint), so that
// it sees the steady ticks only, and the start-up of the program and of the plug-in not at all.
constexpr UINT_PTR kMeasureTimerId = 102;
constexpr UINT kMeasureStartMs = 3000;

uint64_t HundredsOfNanoseconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return value.QuadPart;
}

double PerformanceCounterSeconds() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

bool BenchBalloon::Create(const BalloonSettings& settings, std::string* error) {
  settings_ = settings;
  return BalloonWindow::Create(
      {kWindowClassName, "balloon_bench", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       0, kClientWidth, kClientHeight, true},
      error);
}

void BenchBalloon::SetTitle(const std::string& title) {
  SetWindowTextA(handle(), title.c_str());
}

int BenchBalloon::Run() {
  running_ = true;
  shownAt_ = GetTickCount();
  if (settings_.frameCount > 0) {
    SetTimer(handle(), kWatchdogTimerId,
             kWatchdogBaseMs + kWatchdogPerFrameMs * static_cast<UINT>(settings_.frameCount),
             nullptr);
  }
  if (settings_.measureSeconds > 0) {
    SetTimer(handle(), kMeasureTimerId, kMeasureStartMs, nullptr);
  } else {
    SetTimer(handle(), kOwnScheduleTimerId, kOwnScheduleStartMs, nullptr);
  }
  ShowWindow(handle(), SW_SHOWNORMAL);
  UpdateWindow(handle());

  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Busy from here until the next wait for a message.
    const double busyFrom = PerformanceCounterSeconds();
    // The plug-in's timer calls its own procedure, past the window procedure: its ticks are
    // seen here, on their way to dispatching.
    if (message.message == WM_TIMER && message.hwnd == handle() &&
        message.wParam == kPluginTimerId) {
      ++counted_.ticks;
      NotePluginTick();
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
    counted_.busySeconds += PerformanceCounterSeconds() - busyFrom;
  }
  running_ = false;
  return exitCode_;
}

void BenchBalloon::Quit(int exitCode) {
  if (finished_)
    return;
  finished_ = true;
  exitCode_ = exitCode;
  KillTimer(handle(), kWatchdogTimerId);
  KillTimer(handle(), kOwnScheduleTimerId);
  KillTimer(handle(), kMeasureTimerId);
  PostQuitMessage(exitCode);
}

void BenchBalloon::NotePluginTick() {
  if (pluginTicks_)
    return;
  pluginTicks_ = true;
  KillTimer(handle(), kOwnScheduleTimerId);
}

void BenchBalloon::RepaintOnOwnSchedule() {
  if (pluginTicks_) {
    KillTimer(handle(), kOwnScheduleTimerId);
    return;
  }
  if (!ownSchedule_) {
    ownSchedule_ = true;
    std::printf("no timer from the plug-in: repainting every %u ms\n", kOwnSchedulePeriodMs);
    SetTimer(handle(), kOwnScheduleTimerId, kOwnSchedulePeriodMs, nullptr);
  }
  InvalidateRect(handle(), nullptr, FALSE);
  UpdateWindow(handle());
}

LRESULT BenchBalloon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // every paint covers the whole client area
    case WM_TIMER:
      if (wParam == kWatchdogTimerId) {
        std::fprintf(stderr, "balloon_bench: frames stopped coming: %d of %d painted\n",
                     counted_.paints, settings_.frameCount);
        Quit(kExitFramesStopped);
        return 0;
      }
      if (wParam == kOwnScheduleTimerId) {
        RepaintOnOwnSchedule();
        return 0;
      }
      if (wParam == kMeasureTimerId) {
        Measure();
        return 0;
      }
      break;
    case WM_DESTROY:
      if (running_)
        Quit(exitCode_);
      return 0;
    default:
      break;
  }
  return BalloonWindow::HandleMessage(message, wParam, lParam);
}

void BenchBalloon::Paint() {
  PAINTSTRUCT paint;
  HDC windowDc = BeginPaint(handle(), &paint);
  RECT client;
  GetClientRect(handle(), &client);
  if (!finished_) {
    if (settings_.paintMode == PaintMode::kInvalidated) {
      PaintInvalidated(windowDc, client, paint.rcPaint);
    } else {
      PaintWhole(windowDc, client);
    }
  }
  EndPaint(handle(), &paint);
}

// The whole balloon off-screen, copied to the window in one go.
void BenchBalloon::PaintWhole(HDC windowDc, const RECT& client) {
  BackBuffer frame(windowDc, client.right, client.bottom);
  if (!frame.ok())
    return;
  DrawBalloon(frame.dc(), client, client);
  BitBlt(windowDc, 0, 0, client.right, client.bottom, frame.dc(), 0, 0, SRCCOPY);
  FinishFrame(frame);
}

// What was invalidated, into the kept picture clipped to it, and only that copied out: a tick
// invalidates the memo alone, and the plug-in sees from its device context's clip box that
// nothing else is to be painted.
void BenchBalloon::PaintInvalidated(HDC windowDc, const RECT& client, RECT area) {
  if (!kept_ || kept_->width() != client.right || kept_->height() != client.bottom) {
    kept_ = std::make_unique<BackBuffer>(windowDc, client.right, client.bottom);
    area = client;  // a new picture has nothing yet
  }
  if (!kept_->ok())
    return;
  const int saved = SaveDC(kept_->dc());
  IntersectClipRect(kept_->dc(), area.left, area.top, area.right, area.bottom);
  DrawBalloon(kept_->dc(), client, area);
  RestoreDC(kept_->dc(), saved);
  BitBlt(windowDc, area.left, area.top, area.right - area.left, area.bottom - area.top, kept_->dc(),
         area.left, area.top, SRCCOPY);
  FinishFrame(*kept_);
}

void BenchBalloon::DrawBalloon(HDC dc, const RECT& client, const RECT& area) {
  const win32_host::OwnedBrush background(CreateSolidBrush(kBackgroundColour));
  FillRect(dc, &area, background.get());
  const win32_host::Selection font(dc, settings_.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kHostTextColour);
  const RECT content = {kContentMargin, kContentMargin, client.right, client.bottom};
  const double before = PerformanceCounterSeconds();
  settings_.plugin->Draw(dc, content);
  counted_.drawSeconds += PerformanceCounterSeconds() - before;
}

BenchBalloon::Counts BenchBalloon::CountsNow() const {
  Counts counts = counted_;
  FILETIME created, exited, kernel, user;
  if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
    counts.processCpu = HundredsOfNanoseconds(kernel) + HundredsOfNanoseconds(user);
  return counts;
}

// The first call starts the measurement, the second ends it and the program.
void BenchBalloon::Measure() {
  if (!measuring_) {
    measuring_ = true;
    measureStart_ = CountsNow();
    SetTimer(handle(), kMeasureTimerId, static_cast<UINT>(settings_.measureSeconds) * 1000,
             nullptr);
    return;
  }
  const Counts end = CountsNow();
  std::printf("measurement: seconds %d ticks %d paints %d cpu_ms %.3f busy_ms %.3f draw_ms %.3f\n",
              settings_.measureSeconds, end.ticks - measureStart_.ticks,
              end.paints - measureStart_.paints,
              static_cast<double>(end.processCpu - measureStart_.processCpu) * 1e-4,
              (end.busySeconds - measureStart_.busySeconds) * 1e3,
              (end.drawSeconds - measureStart_.drawSeconds) * 1e3);
  Quit(0);
}

void BenchBalloon::FinishFrame(const BackBuffer& frame) {
  const int index = counted_.paints++;
  const DWORD elapsed = GetTickCount() - shownAt_;
  if (!settings_.captureDir.empty()) {
    char path[MAX_PATH * 2];
    std::snprintf(path, sizeof path, "%s\\frame_%03d.bmp", settings_.captureDir.c_str(), index);
    if (!SaveAsBmp(frame, path)) {
      std::fprintf(stderr, "balloon_bench: cannot write %s\n", path);
      Quit(kExitCaptureFailed);
      return;
    }
    std::printf("frame %03d at %lu ms: %s\n", index, static_cast<unsigned long>(elapsed), path);
  } else if (settings_.frameCount > 0) {
    std::printf("frame %03d at %lu ms\n", index, static_cast<unsigned long>(elapsed));
  }
  if (settings_.frameCount > 0 && counted_.paints >= settings_.frameCount)
    Quit(0);
}
