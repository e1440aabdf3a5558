// Ownership of the drawing objects a paint makes, and of their selection into the device context.
#pragma once

#include "platform/platform.h"

// Deletes the object it owns when it goes out of scope.
class OwnedDrawingObject {
 public:
  explicit OwnedDrawingObject(platform::DrawingObject object) : object_(object) {}
  ~OwnedDrawingObject() {
    if (object_ != nullptr)
      platform::DeleteObject(object_);
  }
  OwnedDrawingObject(const OwnedDrawingObject&) = delete;
  OwnedDrawingObject& operator=(const OwnedDrawingObject&) = delete;

  platform::DrawingObject get() const { return object_; }

 private:
  platform::DrawingObject object_;
};

// Selects objects of one kind into a device context and puts back the object that was selected
// before the first of them. A null object (one that could not be made) is not selected, so the
// original is never lost and never replaced by an object about to be deleted.
class ScopedSelection {
 public:
  ScopedSelection(platform::DeviceContext dc, platform::DrawingObject object) : dc_(dc) {
    Select(object);
  }
  ~ScopedSelection() {
    if (original_ != nullptr)
      platform::SelectObject(dc_, original_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

  void Select(platform::DrawingObject object) {
    if (object == nullptr)
      return;
    platform::DrawingObject previous = platform::SelectObject(dc_, object);
    if (original_ == nullptr)
      original_ = previous;
  }

 private:
  platform::DeviceContext dc_;
  platform::DrawingObject original_ = nullptr;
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
