// Load and unload notifications, implemented by the plug-in and delivered by the backend: by
// DllMain in the Windows DLL, by the simulated host in native builds.
#pragma once

#include "platform.h"

void OnPluginLoad(platform::Module module);
// The library is being unloaded while the process lives on: stop the timer, release the state.
void OnPluginUnload();
