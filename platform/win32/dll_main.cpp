// The DLL's load and unload notification. It runs under the loader lock: it only hands the
// event to the plug-in, which neither loads libraries nor waits for other threads.
#include "module_events.h"
#include "win32_handles.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      OnPluginLoad(reinterpret_cast<platform::Module>(instance));
      break;
    case DLL_PROCESS_DETACH:
      // Unloaded by FreeLibrary while the process lives on: the timer callback is about to be
      // unmapped, so the timer must stop. At process exit (reserved non-null) other threads are
      // gone and other libraries may already be torn down: touch nothing.
      if (reserved == nullptr)
        OnPluginUnload();
      break;
    default:  // thread attach and detach: nothing to do
      break;
  }
  return TRUE;
}
