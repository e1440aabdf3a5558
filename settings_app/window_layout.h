// What the settings window's look depends on: the screen's scale and the font of its texts.
#pragma once

#include "owned_handles.h"

// The scale of the window's monitor in dots per inch: Windows 10's per-monitor one where the
// system has it, the screen's otherwise.
int DpiOf(HWND window);
// The font of the window's texts at that scale, with Japanese glyphs when the texts are Japanese.
win32_host::OwnedFont MakeUiFont(int dpi);
