// The bench's balloon: a top-level window marked with the host's property, painted through the
// plug-in's Draw on every WM_PAINT and driven by the timer that the plug-in starts on it, or, when
// the plug-in starts none, by a timer of the bench's own at the same pace. It can measure what the
// plug-in's ticks cost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "back_buffer.h"
#include "balloon_window.h"
#include "command_line.h"
#include "plugin_library.h"

// The command line's choices, with the plug-in loaded and the font made for them.
struct BalloonSettings : BenchOptions {
  const PluginLibrary* plugin = nullptr;
  HFONT font = nullptr;
};

// Exit codes of the message loop, beside 0 for success.
constexpr int kExitFramesStopped = 3;
constexpr int kExitCaptureFailed = 4;

class BenchBalloon : public BalloonWindow {
 public:
  BenchBalloon() = default;
  ~BenchBalloon() override { Close(); }

  // Creates the window, still hidden, with the balloon property already on it, so that the
  // plug-in finds it at its first paint.
  bool Create(const BalloonSettings& settings, std::string* error);
  void SetTitle(const std::string& title);

  // Shows the window and dispatches its messages until it is closed or, with a frame count,
  // until that many frames have been painted. Answers the exit code.
  int Run();

 private:
  // What the bench counts as it runs; the process's CPU time is read when CountsNow takes them.
  struct Counts {
    int ticks = 0;
    int paints = 0;
    uint64_t processCpu = 0;  // the process's, as the system counts it, in 100 ns
    double busySeconds = 0;   // handling messages, from getting one to waiting again
    double drawSeconds = 0;   // in the plug-in's Draw
  };

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Paint();
  void PaintWhole(HDC windowDc, const RECT& client);
  void PaintInvalidated(HDC windowDc, const RECT& client, RECT area);
  // The host's background within `area`, then the plug-in's Draw with the content rectangle.
  void DrawBalloon(HDC dc, const RECT& client, const RECT& area);
  void FinishFrame(const BackBuffer& frame);
  Counts CountsNow() const;
  void Measure();
  void Quit(int exitCode);
  // The plug-in's timer has ticked: it drives the repainting, the bench's own schedule stops.
  void NotePluginTick();
  // No tick from the plug-in by the time its first one was due: the bench repaints by itself.
  void RepaintOnOwnSchedule();

  BalloonSettings settings_;
  bool running_ = false;
  bool finished_ = false;
  bool pluginTicks_ = false;
  bool ownSchedule_ = false;
  int exitCode_ = 0;
  DWORD shownAt_ = 0;
  // The picture that --paint invalidated keeps from paint to paint.
  std::unique_ptr<BackBuffer> kept_;
  Counts counted_;
  bool measuring_ = false;
  Counts measureStart_;
};
