// Ownership of the drawing objects a paint makes, and of their selection into the device context.
#pragma once

#include "platform/platform.h"

// Owns a drawing object from the moment it is made and keeps it selected into a device context
// while it lives. On destruction it first selects back the object it displaced and only then
// deletes its own, so the object is never deleted while still selected and the device context
// never keeps a deleted object. Guards of one kind nest: each puts back what it displaced, so the
// innermost restores the outer guard's object and the outermost the device context's own.
//
// An object that could not be made (null) is not selected; one that SelectObject refuses (null
// answer) is deleted unselected, and nothing is put back that was not taken. selected() tells
// the caller whether the object is in use, so that nothing is drawn with the host's instead.
class SelectedDrawingObject {
 public:
  SelectedDrawingObject(platform::DeviceContext dc, platform::DrawingObject madeObject)
      : dc_(dc), object_(madeObject) {
    if (object_ != nullptr)
      displaced_ = platform::SelectObject(dc_, object_);
  }
  ~SelectedDrawingObject() {
    if (displaced_ != nullptr)
      platform::SelectObject(dc_, displaced_);
    if (object_ != nullptr)
      platform::DeleteObject(object_);
  }
  SelectedDrawingObject(const SelectedDrawingObject&) = delete;
  SelectedDrawingObject& operator=(const SelectedDrawingObject&) = delete;

  bool selected() const { return displaced_ != nullptr; }

 private:
  platform::DeviceContext dc_;
  platform::DrawingObject object_;
  platform::DrawingObject displaced_ = nullptr;
};

// Saves the device context's whole state and restores it when it goes out of scope.
class SavedDeviceContext {
 public:
  explicit SavedDeviceContext(platform::DeviceContext dc)
      : dc_(dc), savedState_(platform::SaveDC(dc)) {}
  ~SavedDeviceContext() {
    if (savedState_ != 0)
      platform::RestoreDC(dc_, savedState_);
  }
  SavedDeviceContext(const SavedDeviceContext&) = delete;
  SavedDeviceContext& operator=(const SavedDeviceContext&) = delete;

  // False when the state could not be saved: whatever is changed then would stay changed.
  bool saved() const { return savedState_ != 0; }

 private:
  platform::DeviceContext dc_;
  int32_t savedState_;
};
