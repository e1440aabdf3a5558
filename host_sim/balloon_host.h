// The simulated host program, for native tests, benchmarks and fuzzers: it delivers the
// plug-in's load and unload notifications and paints balloon windows through the plug-in's Draw,
// as the real host does. It runs on the portable backend's simulated Windows services
// (simulated_windows); the backend itself knows nothing of the plug-in.
#pragma once

#include "platform/platform.h"
#include "platform/portable/simulated_windows.h"

namespace host_sim {

// --- The plug-in's load and unload notifications ---
platform::Module SimulatedModule();
void LoadPlugin();
void UnloadPlugin();

// --- A host program with one balloon window ---
// Owns a top-level window of the calling thread that carries the balloon property, and a device
// context; painting it calls the plug-in's Draw with the content rectangle, as the host does.
class BalloonHost {
 public:
  explicit BalloonHost(platform::Rect content = {0, 0, 420, 160});
  ~BalloonHost();
  BalloonHost(const BalloonHost&) = delete;
  BalloonHost& operator=(const BalloonHost&) = delete;

  platform::Window window() const { return window_; }
  simulated_windows::RecordingDeviceContext& dc() { return dc_; }
  const platform::Rect& content() const { return content_; }
  void set_content(const platform::Rect& content) { content_ = content; }

  // What the host does on WM_PAINT.
  void Paint();
  int paints() const { return paints_; }

 private:
  platform::Window window_;
  simulated_windows::RecordingDeviceContext dc_;
  platform::Rect content_;
  int paints_ = 0;
};

}  // namespace host_sim
