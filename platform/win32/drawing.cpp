// Drawing: straight forwards to GDI.
#include "win32_handles.h"

namespace platform {

using win32::FromNative;
using win32::ToNative;

DrawingObject CreateSolidBrush(Colour colour) {
  return FromNative(static_cast<HGDIOBJ>(::CreateSolidBrush(colour)));
}

DrawingObject CreatePen(int32_t style, int32_t width, Colour colour) {
  return FromNative(static_cast<HGDIOBJ>(::CreatePen(style, width, colour)));
}

DrawingObject SelectObject(DeviceContext dc, DrawingObject object) {
  return FromNative(::SelectObject(ToNative(dc), ToNative(object)));
}

bool DeleteObject(DrawingObject object) {
  return ::DeleteObject(ToNative(object)) != FALSE;
}

bool RoundRect(DeviceContext dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
               int32_t ellipseWidth, int32_t ellipseHeight) {
  return ::RoundRect(ToNative(dc), left, top, right, bottom, ellipseWidth, ellipseHeight) != FALSE;
}

Colour SetTextColor(DeviceContext dc, Colour colour) {
  return ::SetTextColor(ToNative(dc), colour);
}

int32_t SaveDC(DeviceContext dc) {
  return ::SaveDC(ToNative(dc));
}

bool RestoreDC(DeviceContext dc, int32_t savedState) {
  return ::RestoreDC(ToNative(dc), savedState) != FALSE;
}

bool OffsetWindowOrg(DeviceContext dc, int32_t dx, int32_t dy) {
  return ::OffsetWindowOrgEx(ToNative(dc), dx, dy, nullptr) != FALSE;
}

}  // namespace platform
