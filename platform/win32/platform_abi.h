// Windows: timer callbacks are TIMERPROC, which is __stdcall on 32-bit x86.
#pragma once
#define MEQ_CALLBACK __stdcall
