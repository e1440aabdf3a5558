// The plug-in core linked into the test program with the fault-injecting build of the Win32
// backend: loaded and unloaded by hand, painted like the DLL's Draw, on real windows and GDI.
#pragma once

#include <cstdint>

#include "windows_headers.h"

// What the plug-in may leave changed in a device context, and must not.
struct DcState {
  HGDIOBJ pen;
  HGDIOBJ brush;
  POINT origin;
  COLORREF textColour;
  int savedStates;  // depth of the SaveDC stack
  bool operator==(const DcState&) const = default;
};
DcState CaptureDcState(HDC dc);

// A freshly mapped image: the state's initial values, then the load notification, which gets
// `module` as the plug-in's own module (the test program when it is null).
void LoadInProcess(HMODULE module = nullptr);
// The unload notification of FreeLibrary: stops the timer, releases the registration.
void UnloadInProcess();

int32_t RegisterInProcess(const char* path);
int32_t DrawInProcess(HDC dc, const RECT& content);
// One tick of the refresh timer, as the system delivers it to the plug-in's callback.
void TickInProcess(HWND window);

// The host's paint of a balloon window: records the device context's state around the call.
struct HostPaint {
  DcState before;
  DcState after;
  int paints = 0;
};
HostPaint& LastHostPaint();
int32_t __cdecl DrawForHost(HDC dc, RECT content);
