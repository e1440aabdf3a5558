// The Windows headers as the Win32 backend, the host toolkit and the Windows tests include them,
// with the macros that clash with the standard library turned off.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
