#include "balloon_window.h"

namespace {

constexpr char kClassName[] = "MeqTestBalloon";
constexpr char kBalloonProperty[] = "__QWA_FUKIDASHI_TAG";

void RegisterBalloonClass(WNDPROC procedure) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kClassName;
  windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  ::RegisterClassA(&windowClass);  // fails harmlessly when already registered
}

}  // namespace

BalloonWindow::BalloonWindow() {
  ::QueryPerformanceFrequency(&frequency_);
  ::QueryPerformanceCounter(&start_);
  RegisterBalloonClass(&Procedure);
  window_ = ::CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "balloon", WS_POPUP, 0, 0, kWidth,
                              kHeight, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
  ::SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetPropA(window_, kBalloonProperty, reinterpret_cast<HANDLE>(1));
}

BalloonWindow::~BalloonWindow() {
  Close();
}

void BalloonWindow::Close() {
  if (window_ == nullptr)
    return;
  ::RemovePropA(window_, kBalloonProperty);
  ::SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  ::DestroyWindow(window_);
  window_ = nullptr;
  DispatchPending();
}

void BalloonWindow::Show() {
  ::ShowWindow(window_, SW_SHOWNOACTIVATE);
  ::UpdateWindow(window_);
}

double BalloonWindow::Now() const {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart - start_.QuadPart) /
         static_cast<double>(frequency_.QuadPart);
}

void BalloonWindow::PumpFor(double seconds) {
  PumpUntilPaints(SIZE_MAX, seconds);
}

void BalloonWindow::PumpUntilPaints(size_t count, double seconds) {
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

void BalloonWindow::DispatchPending() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (unloaded_ && message.message == WM_TIMER && message.hwnd == window_) {
      ++timerMessagesAfterUnload_;
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void BalloonWindow::Paint() {
  PAINTSTRUCT paint;
  eraseRequested_ = false;
  HDC dc = ::BeginPaint(window_, &paint);
  if (draw_ != nullptr) {
    RECT client;
    ::GetClientRect(window_, &client);
    ::SetBkMode(dc, TRANSPARENT);
    draw_(dc, client);
  }
  paints_.push_back(BalloonPaint{Now(), paint.rcPaint, eraseRequested_ || paint.fErase != FALSE});
  ::EndPaint(window_, &paint);
}

LRESULT CALLBACK BalloonWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<BalloonWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr) {
    if (message == WM_PAINT) {
      self->Paint();
      return 0;
    }
    if (message == WM_ERASEBKGND) {
      // Sent by BeginPaint only when the update region is to be erased.
      self->eraseRequested_ = true;
      return 1;
    }
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}
