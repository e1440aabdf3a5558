// Drawing: straight forwards to GDI.
#include "win32_handles.h"

namespace platform {

using win32::FromNative;
using win32::ToNative;

DrawingObject CreateSolidBrush(Colour colour) {
  return FromNative(static_cast<HGDIOBJ>(MEQ_SYSTEM_CALL(CreateSolidBrush)(colour)));
}

DrawingObject CreatePen(int32_t style, int32_t width, Colour colour) {
  return FromNative(static_cast<HGDIOBJ>(MEQ_SYSTEM_CALL(CreatePen)(style, width, colour)));
}

DrawingObject SelectObject(DeviceContext dc, DrawingObject object) {
  return FromNative(MEQ_SYSTEM_CALL(SelectObject)(ToNative(dc), ToNative(object)));
}

bool DeleteObject(DrawingObject object) {
  return MEQ_SYSTEM_CALL(DeleteObject)(ToNative(object)) != FALSE;
}

bool RoundRect(DeviceContext dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
               int32_t ellipseWidth, int32_t ellipseHeight) {
  return MEQ_SYSTEM_CALL(RoundRect)(ToNative(dc), left, top, right, bottom, ellipseWidth,
                                    ellipseHeight) != FALSE;
}

Colour SetTextColor(DeviceContext dc, Colour colour) {
  return MEQ_SYSTEM_CALL(SetTextColor)(ToNative(dc), colour);
}

int32_t SaveDC(DeviceContext dc) {
  return MEQ_SYSTEM_CALL(SaveDC)(ToNative(dc));
}

bool RestoreDC(DeviceContext dc, int32_t savedState) {
  return MEQ_SYSTEM_CALL(RestoreDC)(ToNative(dc), savedState) != FALSE;
}

bool OffsetWindowOrg(DeviceContext dc, int32_t dx, int32_t dy) {
  return MEQ_SYSTEM_CALL(OffsetWindowOrgEx)(ToNative(dc), dx, dy, nullptr) != FALSE;
}

ClipRegion GetClipBox(DeviceContext dc, Rect* box) {
  switch (MEQ_SYSTEM_CALL(GetClipBox)(ToNative(dc), ToNative(box))) {
    case NULLREGION:
      return ClipRegion::kNull;
    case SIMPLEREGION:
      return ClipRegion::kSimple;
    case COMPLEXREGION:
      return ClipRegion::kComplex;
    default:
      return ClipRegion::kError;
  }
}

}  // namespace platform
