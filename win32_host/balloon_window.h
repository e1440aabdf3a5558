// A stand-in for the host's balloon: a top-level window of the calling thread that carries the
// host's mark, the property "__QWA_FUKIDASHI_TAG", by which the plug-in finds it. What the window
// does with its messages (painting through the plug-in's Draw, above all) is up to the program
// that makes it: it derives from this class.
#pragma once

#include <string>

#include "owned_handles.h"

// Puts the host's mark on a window of the caller's own, or takes it away: for a program whose
// window shows the plug-in's painting but is made otherwise (a Unicode window, say).
void MarkAsBalloonWindow(HWND window);
void UnmarkBalloonWindow(HWND window);

class BalloonWindow {
 public:
  BalloonWindow(const BalloonWindow&) = delete;
  BalloonWindow& operator=(const BalloonWindow&) = delete;
  virtual ~BalloonWindow();

  HWND handle() const { return window_; }
  // Takes the mark away and destroys the window, as the host closes a balloon; its timers stop
  // with it. The window's messages no longer reach HandleMessage from here on.
  void Close();

 protected:
  struct Shape {
    const char* className;
    const char* title;
    DWORD style;
    DWORD extendedStyle;
    int width;  // of the client area when `clientSize`, else of the whole window
    int height;
    bool clientSize;
  };

  BalloonWindow() = default;
  // Makes the window, still hidden, with the mark already on it, so that the plug-in finds it at
  // its first paint. Called by the derived class once it is constructed, since the window's first
  // messages arrive at once. On failure answers false with the reason in `error`.
  bool Create(const Shape& shape, std::string* error);

  // Every message of the window while it lives; DefWindowProc for the rest.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};
