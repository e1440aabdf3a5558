// A host that ends while the plug-in has a month registered and its timer running: it loads
// MEQ_QWA.dll from beside itself, registers the path given, has the balloon painted, lets the
// timer tick twice and then ends without FreeLibrary, by ExitProcess(0) or by returning 0 from
// main. The library and the window are never released: both live until the process ends.
//
// Usage: meq_exit_child PATH exit|return
// Exit codes: 0 the end asked for; 2 bad usage or no library; 3 the registration failed;
// 4 the timer did not tick.
#include <cstring>

#include "plugin_library.h"
#include "recording_balloon.h"

int main(int argc, char** argv) {
  if (argc != 3)
    return 2;
  auto* plugin = new PluginLibrary;
  if (!plugin->loaded())
    return 2;
  auto* balloon = new RecordingBalloon;
  balloon->SetDraw(plugin->Draw);
  if (plugin->RegistTargetFile(argv[1]) != 1)
    return 3;
  balloon->Show();  // the first paint with the month starts the timer
  const size_t painted = balloon->paints().size();
  balloon->PumpUntilPaints(painted + 2, 30.0);  // about 3.1 s on a quiet machine
  if (balloon->paints().size() < painted + 2)
    return 4;
  if (std::strcmp(argv[2], "exit") == 0)
    ::ExitProcess(0);
  return 0;
}
