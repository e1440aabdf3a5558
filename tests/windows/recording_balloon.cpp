#include "recording_balloon.h"

RecordingBalloon::RecordingBalloon() {
  ::QueryPerformanceFrequency(&frequency_);
  ::QueryPerformanceCounter(&start_);
  std::string ignored;  // the tests check handle()
  Create({"MeqTestBalloon", "balloon", WS_POPUP, WS_EX_TOOLWINDOW, kWidth, kHeight, false},
         &ignored);
}

RecordingBalloon::~RecordingBalloon() {
  Close();
}

void RecordingBalloon::Close() {
  if (handle() == nullptr)
    return;
  BalloonWindow::Close();
  DispatchPending();
}

void RecordingBalloon::Show() {
  ::ShowWindow(handle(), SW_SHOWNOACTIVATE);
  ::UpdateWindow(handle());
}

double RecordingBalloon::Now() const {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart - start_.QuadPart) /
         static_cast<double>(frequency_.QuadPart);
}

void RecordingBalloon::PumpFor(double seconds) {
  PumpUntilPaints(SIZE_MAX, seconds);
}

void RecordingBalloon::PumpUntilPaints(size_t count, double seconds) {
  const double deadline = Now() + seconds;
  while (paints_.size() < count) {
    const double left = deadline - Now();
    if (left <= 0)
      break;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left * 1000) + 1,
                                QS_ALLINPUT);
    DispatchPending();
  }
}

void RecordingBalloon::DispatchPending() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (unloaded_ && message.message == WM_TIMER && message.hwnd == handle()) {
      ++timerMessagesAfterUnload_;
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void RecordingBalloon::Paint() {
  PAINTSTRUCT paint;
  eraseRequested_ = false;
  HDC dc = ::BeginPaint(handle(), &paint);
  if (draw_ != nullptr) {
    RECT client;
    ::GetClientRect(handle(), &client);
    ::SetBkMode(dc, TRANSPARENT);
    draw_(dc, client);
  }
  paints_.push_back(BalloonPaint{Now(), paint.rcPaint, eraseRequested_ || paint.fErase != FALSE});
  ::EndPaint(handle(), &paint);
}

LRESULT RecordingBalloon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    Paint();
    return 0;
  }
  if (message == WM_ERASEBKGND) {
    // Sent by BeginPaint only when the update region is to be erased.
    eraseRequested_ = true;
    return 1;
  }
  return BalloonWindow::HandleMessage(message, wParam, lParam);
}
