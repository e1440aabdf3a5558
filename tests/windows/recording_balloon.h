// The tests' balloon: a hidden pop-up balloon window that calls the plug-in's Draw whenever it
// paints, and a message pump that records what happens.
#pragma once

#include <vector>

#include "balloon_window.h"
#include "plugin_library.h"

struct BalloonPaint {
  double seconds;  // since the window was made
  RECT updateArea;
  bool erase;  // the background was to be erased
};

class RecordingBalloon : public BalloonWindow {
 public:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 180;

  // The window is made hidden; Show makes it visible and paints it at once.
  RecordingBalloon();
  ~RecordingBalloon() override;

  // Destroys the window, as the host closes a balloon, and dispatches what that leaves behind;
  // the destructor then does nothing more.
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
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void DispatchPending();

  DrawFunction draw_ = nullptr;
  LARGE_INTEGER start_{};
  LARGE_INTEGER frequency_{};
  std::vector<BalloonPaint> paints_;
  bool eraseRequested_ = false;
  bool unloaded_ = false;
  int timerMessagesAfterUnload_ = 0;
};
