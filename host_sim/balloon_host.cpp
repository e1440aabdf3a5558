// The simulated host program: it loads and unloads the plug-in and owns a balloon window.
#include "host_sim/balloon_host.h"

#include "platform/module_events.h"
#include "plugin/exports.h"

namespace host_sim {
namespace {

// Stands for the DLL's module handle; only its identity matters.
char moduleImage;

}  // namespace

platform::Module SimulatedModule() {
  return reinterpret_cast<platform::Module>(&moduleImage);
}
void LoadPlugin() {
  OnPluginLoad(SimulatedModule());
}
void UnloadPlugin() {
  OnPluginUnload();
}

BalloonHost::BalloonHost(platform::Rect content)
    : window_(simulated_windows::CreateTopLevelWindow(simulated_windows::Owner::kCallingThread)),
      content_(content) {
  static char tagValue = 1;  // any non-null value marks the window
  simulated_windows::SetWindowProperty(window_, "__QWA_FUKIDASHI_TAG", &tagValue);
  simulated_windows::SetPaintHandler(window_, [this] { Paint(); });
}

BalloonHost::~BalloonHost() {
  simulated_windows::DestroyWindow(window_);
}

void BalloonHost::Paint() {
  ++paints_;
  Draw(dc_.handle(), content_);
}

}  // namespace host_sim
