#include "balloon_window.h"

#include "plugin_library.h"

namespace {

// The host's mark on its balloon window; the plug-in looks for it among the top-level windows.
constexpr char kBalloonProperty[] = "__QWA_FUKIDASHI_TAG";

}  // namespace

void MarkAsBalloonWindow(HWND window) {
  // Any non-null value marks the window.
  ::SetPropA(window, kBalloonProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
}

void UnmarkBalloonWindow(HWND window) {
  ::RemovePropA(window, kBalloonProperty);
}

BalloonWindow::~BalloonWindow() {
  Close();
}

bool BalloonWindow::Create(const Shape& shape, std::string* error) {
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &BalloonWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.lpszClassName = shape.className;
  if (::RegisterClassExA(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    *error = "cannot register the window class (" + SystemErrorText(::GetLastError()) + ")";
    return false;
  }

  RECT frame = {0, 0, shape.width, shape.height};
  if (shape.clientSize)
    ::AdjustWindowRectEx(&frame, shape.style, FALSE, shape.extendedStyle);
  const bool popup = (shape.style & WS_POPUP) != 0;
  const int position = popup ? 0 : CW_USEDEFAULT;
  // The window procedure learns its object from the creation parameters, at the first message.
  ::CreateWindowExA(shape.extendedStyle, shape.className, shape.title, shape.style, position,
                    position, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                    instance, this);
  if (window_ == nullptr) {
    *error = "cannot create the balloon window (" + SystemErrorText(::GetLastError()) + ")";
    return false;
  }
  MarkAsBalloonWindow(window_);
  return true;
}

void BalloonWindow::Close() {
  if (window_ == nullptr)
    return;
  HWND window = window_;
  window_ = nullptr;
  UnmarkBalloonWindow(window);
  ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  ::DestroyWindow(window);
}

LRESULT BalloonWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK BalloonWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* creator =
        static_cast<BalloonWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    creator->window_ = window;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creator));
  }
  auto* self = reinterpret_cast<BalloonWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr)
    return ::DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Destroyed from elsewhere (the user closed it): the mark goes with it.
    UnmarkBalloonWindow(window);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    self->window_ = nullptr;
    return result;
  }
  return self->HandleMessage(message, wParam, lParam);
}
