// Conversions between the platform's opaque handles and the Win32 types they stand for, the
// layout checks that make the casts sound, and MEQ_SYSTEM_CALL, through which the backend calls
// the system.
#pragma once

#include "windows_headers.h"

#include <cstddef>
#include <cstdio>
#include <type_traits>

#include "platform.h"
#include "system_calls.h"  // MEQ_SYSTEM_CALL

namespace platform::win32 {

// Rect is handed to the system as a RECT without copying.
static_assert(sizeof(Rect) == sizeof(RECT) && alignof(Rect) == alignof(RECT));
static_assert(offsetof(Rect, left) == offsetof(RECT, left) &&
              offsetof(Rect, top) == offsetof(RECT, top) &&
              offsetof(Rect, right) == offsetof(RECT, right) &&
              offsetof(Rect, bottom) == offsetof(RECT, bottom));
static_assert(sizeof(LONG) == sizeof(int32_t) && std::is_signed_v<LONG>);
static_assert(sizeof(Colour) == sizeof(COLORREF));

inline HDC ToNative(DeviceContext dc) {
  return reinterpret_cast<HDC>(dc);
}
inline HWND ToNative(Window window) {
  return reinterpret_cast<HWND>(window);
}
inline HGDIOBJ ToNative(DrawingObject object) {
  return reinterpret_cast<HGDIOBJ>(object);
}
inline HMODULE ToNative(Module module) {
  return reinterpret_cast<HMODULE>(module);
}
inline FILE* ToNative(File file) {
  return reinterpret_cast<FILE*>(file);
}
inline RECT* ToNative(Rect* rect) {
  return reinterpret_cast<RECT*>(rect);
}
inline const RECT* ToNative(const Rect* rect) {
  return reinterpret_cast<const RECT*>(rect);
}

inline Window FromNative(HWND window) {
  return reinterpret_cast<Window>(window);
}
inline DrawingObject FromNative(HGDIOBJ object) {
  return reinterpret_cast<DrawingObject>(object);
}
inline File FromNative(FILE* file) {
  return reinterpret_cast<File>(file);
}

}  // namespace platform::win32
