// A stand-in for the host's balloon: a top-level window of the calling thread that carries the
// property "__QWA_FUKIDASHI_TAG" and calls the plug-in's Draw whenever it paints, and a message
// pump that records what happens.
#pragma once

#include <vector>

#include "plugin_library.h"

struct BalloonPaint {
  double seconds;  // since the window was made
  RECT updateArea;
  bool erase;  // the background was to be erased
};

class BalloonWindow {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 180;

  // The window is made hidden; Show makes it visible and paints it at once.
  BalloonWindow();
  ~BalloonWindow();
  BalloonWindow(const BalloonWindow&) = delete;
  BalloonWindow& operator=(const BalloonWindow&) = delete;

  HWND handle() const { return window_; }
  // Destroys the window, as the host closes a balloon; the destructor then does nothing more.
  void Close();
  // The paints call this Draw; null makes them paint nothing (after the library is gone).
  void SetDraw(DrawFunction draw) { draw_ = draw; }
  void Show();
  double Now() const;

  // Dispatches the thread's messages for the given time. WM_TIMER messages for this window are
  // counted instead when the plug-in has been unloaded (their callback would be gone).
  void PumpFor(double seconds);
  // Pumps until there are `count` paints or the time is up.
  void PumpUntilPaints(size_t count, double seconds);
  void SetUnloaded() { unloaded_ = true; }

  const std::vector<BalloonPaint>& paints() const { return paints_; }
  int timerMessagesAfterUnload() const { return timerMessagesAfterUnload_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void DispatchPending();

  HWND window_ = nullptr;
  DrawFunction draw_ = nullptr;
  LARGE_INTEGER start_{};
  LARGE_INTEGER frequency_{};
  std::vector<BalloonPaint> paints_;
  bool eraseRequested_ = false;
  bool unloaded_ = false;
  int timerMessagesAfterUnload_ = 0;
};
