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

using TimerProc = void(MEQ_CALLBACK*)(Window window, uint32_t message, uintptr_t timerId,
                                      uint32_t systemTime);
// Called for each window of an enumeration with the caller's context; answers true to go on to
// the next window, false to stop there.
using WindowVisitor = bool (*)(Window window, void* context);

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
// The same for UTF-8 text; a byte sequence that is not UTF-8 shows as U+FFFD.
int32_t DrawTextUtf8(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                     uint32_t format);
int32_t SaveDC(DeviceContext dc);
bool RestoreDC(DeviceContext dc, int32_t savedState);
bool OffsetWindowOrg(DeviceContext dc, int32_t dx, int32_t dy);
// GetClipBox's answers, with their Win32 values.
enum class ClipRegion : int32_t { kError = 0, kNull = 1, kSimple = 2, kComplex = 3 };
// As GetClipBox: the smallest rectangle around the part of the device context that drawing can
// reach, in logical coordinates. A device context of BeginPaint reaches the update region only.
ClipRegion GetClipBox(DeviceContext dc, Rect* box);

// --- Windows and timers (USER) ---
// As EnumThreadWindows for the calling thread: hands each top-level window of the calling thread
// to `visit`, in the order the system lists them (Z order, the highest first), until `visit`
// answers false. The list is taken when the call starts, so windows that other threads and
// programs make, move or destroy meanwhile cannot cut it short; a listed window destroyed before
// its turn is left out or handed on with a handle that names no window. Nothing is handed on when
// the enumeration fails. The system's answer does not tell a stop by `visit` from a thread
// without windows, so none is given.
void EnumerateWindowsOfCurrentThread(WindowVisitor visit, void* context);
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

// Today's date in Coordinated Universal Time (GetSystemTime): year, month 1 to 12, day 1 to 31.
void GetSystemUtcDate(int32_t& year, int32_t& month, int32_t& day);
// Today's date in the system's time zone as it is now set (the UTC time converted as
// SystemTimeToTzSpecificLocalTime converts it for the active zone); false, with nothing
// written, when the conversion fails.
bool GetLocalDate(int32_t& year, int32_t& month, int32_t& day);
// The first day of the week of the user's locale as GetLocaleInfo gives it
// (LOCALE_IFIRSTDAYOFWEEK), in Windows' numbering: 0 = Monday to 6 = Sunday, passed on as the
// system says it; false, with nothing written, when it cannot be read.
bool GetLocaleFirstDayOfWeek(int32_t& day);

// --- The plug-in's own module ---
// As GetModuleFileName: the full path of the module's file, zero-terminated in `buffer` of
// `size` bytes, in the ANSI code page like every path of this interface. False for a null
// module, and when the path does not fit or has a character that the ANSI code page cannot write.
bool GetModuleFilePath(Module module, char* buffer, size_t size);

// --- Heap: every allocation may fail and answer null ---
void* HeapAllocate(size_t bytes);
void HeapRelease(void* block);

// --- Buffered files, as fopen and fclose ---
// `mode` is "a" (append, create when missing, never truncate).
File OpenFile(const char* path, const char* mode);
void CloseFile(File file);

// --- Files that others edit while the plug-in reads them ---
// As GetFileAttributesEx: what can be known of a file without opening it.
struct FileAttributes {
  uint64_t size;
  uint64_t lastWriteTime;  // in 100-nanosecond units, as FILETIME
  // A file that others edit is taken to have changed when its size or last-write time did.
  bool operator==(const FileAttributes&) const = default;
};
// False when the file does not exist or cannot be looked at (the path names a directory, too).
bool QueryFileAttributes(const char* path, FileAttributes* attributes);
// Opens an existing file for binary reading while sharing read, write and delete access, as
// CreateFile with FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE does, so that an editor
// can write, truncate or replace the file meanwhile; null when it cannot be opened. The path is in
// the ANSI code page. Close it with CloseFile.
File OpenFileShared(const char* path);
// Moves to a byte offset from the file's start; false on failure.
bool SeekFile(File file, uint64_t offset);
// Reads up to `size` bytes, as fread; fewer at the end of the file or on a read error.
size_t ReadFileBytes(File file, void* buffer, size_t size);

}  // namespace platform
