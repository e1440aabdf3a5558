// The services the plug-in takes from its platform, shaped after the Win32 calls they stand for.
//
// Two backends implement this header: platform/win32 forwards every call to the real API for the
// DLL, and platform/portable simulates the Windows services for native builds and tests. The
// build links exactly one of them; nothing outside platform/ knows which.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform_abi.h"   // from the backend's own directory: MEQ_CALLBACK
#include "wrapping_math.h"  // beside this header, for test programs that see platform/ only

namespace platform {

// Opaque handles. The Win32 backend casts them to HDC, HWND, HGDIOBJ, HINSTANCE and FILE*.
struct DeviceContextTag;
struct WindowTag;
struct DrawingObjectTag;
struct ModuleTag;
struct FileTag;
using DeviceContext = DeviceContextTag*;
using Window = WindowTag*;
using DrawingObject = DrawingObjectTag*;
using Module = ModuleTag*;
using File = FileTag*;

// Same layout as RECT: four signed 32-bit values.
struct Rect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
  bool operator==(const Rect&) const = default;
};

// Same layout as COLORREF: 0x00BBGGRR.
using Colour = uint32_t;
constexpr Colour Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<Colour>(red) | (static_cast<Colour>(green) << 8) |
         (static_cast<Colour>(blue) << 16);
}
constexpr uint8_t RedOf(Colour colour) {
  return static_cast<uint8_t>(colour & 0xFF);
}
constexpr uint8_t GreenOf(Colour colour) {
  return static_cast<uint8_t>((colour >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(Colour colour) {
  return static_cast<uint8_t>((colour >> 16) & 0xFF);
}

// DrawText format flags, with their Win32 values.
constexpr uint32_t kDtLeftTop = 0x0000;
constexpr uint32_t kDtCenter = 0x0001;
constexpr uint32_t kDtVCenter = 0x0004;
constexpr uint32_t kDtSingleLine = 0x0020;
constexpr uint32_t kDtNoPrefix = 0x0800;

constexpr int32_t kPenSolid = 0;  // PS_SOLID

// GetWindow relations, with their Win32 values.
constexpr uint32_t kGwHwndNext = 2;
constexpr uint32_t kGwChild = 5;

using TimerProc = void(MEQ_CALLBACK*)(Window window, uint32_t message, uintptr_t timerId,
                                      uint32_t systemTime);

// --- Rectangles (plain arithmetic, as SetRect and InflateRect do it) ---
inline void SetRect(Rect* rect, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  rect->left = left;
  rect->top = top;
  rect->right = right;
  rect->bottom = bottom;
}
// Wraps around at 32 bits like the system's own, instead of overflowing.
inline void InflateRect(Rect* rect, int32_t dx, int32_t dy) {
  rect->left = WrappingAdd(rect->left, WrappingNegate(dx));
  rect->top = WrappingAdd(rect->top, WrappingNegate(dy));
  rect->right = WrappingAdd(rect->right, dx);
  rect->bottom = WrappingAdd(rect->bottom, dy);
}

// --- Drawing (GDI) ---
DrawingObject CreateSolidBrush(Colour colour);
DrawingObject CreatePen(int32_t style, int32_t width, Colour colour);
// Selects the object and answers the object of the same kind that was selected before.
DrawingObject SelectObject(DeviceContext dc, DrawingObject object);
bool DeleteObject(DrawingObject object);
bool RoundRect(DeviceContext dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
               int32_t ellipseWidth, int32_t ellipseHeight);
Colour SetTextColor(DeviceContext dc, Colour colour);
// Draws `length` bytes of code-page-932 text, whatever the system's ANSI code page is.
int32_t DrawTextCp932(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                      uint32_t format);
int32_t SaveDC(DeviceContext dc);
bool RestoreDC(DeviceContext dc, int32_t savedState);
bool OffsetWindowOrg(DeviceContext dc, int32_t dx, int32_t dy);

// --- Windows and timers (USER) ---
Window GetDesktopWindow();
Window GetWindow(Window window, uint32_t relation);
void* GetWindowProperty(Window window, const char* name);
// Whether the window belongs to the thread that asks.
bool IsWindowOfCurrentThread(Window window);
uintptr_t SetTimer(Window window, uintptr_t timerId, uint32_t periodMs, TimerProc callback);
bool KillTimer(Window window, uintptr_t timerId);
bool InvalidateRect(Window window, const Rect* rect, bool erase);
bool UpdateWindow(Window window);

// --- Code page, clock ---
// The lead-byte test of the active ANSI code page.
bool IsDBCSLeadByte(uint8_t byte);

struct UtcDate {
  int32_t year;
  int32_t month;
  int32_t day;
};
UtcDate GetSystemUtcDate();

// --- Heap: every allocation may fail and answer null ---
void* HeapAllocate(size_t bytes);
void HeapRelease(void* block);

// --- Buffered files, as fopen, fgets and fclose in text mode ---
// `mode` is "a" (append, create when missing, never truncate) or "r" (read, text mode).
File OpenFile(const char* path, const char* mode);
// Reads up to size - 1 bytes, through the next line feed; null at the end of the file or on error.
char* ReadLine(char* buffer, int32_t size, File file);
void CloseFile(File file);

}  // namespace platform
