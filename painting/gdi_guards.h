// Ownership of the drawing objects a paint makes, and of their selection into the device context.
#pragma once

#include "platform/platform.h"

// Saves the device context's whole state and restores it when it goes out of scope, or earlier
// through Restore.
class SavedDeviceContext {
 public:
  explicit SavedDeviceContext(platform::DeviceContext dc)
      : dc_(dc), savedState_(platform::SaveDC(dc)) {}
  ~SavedDeviceContext() { Restore(); }
  SavedDeviceContext(const SavedDeviceContext&) = delete;
  SavedDeviceContext& operator=(const SavedDeviceContext&) = delete;

  // False when the state could not be saved: whatever is changed then would stay changed.
  bool saved() const { return savedState_ != 0; }

  // Puts the saved state back, once. False when there was none to put back or the system
  // refused: the device context then keeps what was changed since.
  bool Restore() {
    if (savedState_ == 0)
      return false;
    const int32_t state = savedState_;
    savedState_ = 0;
    return platform::RestoreDC(dc_, state);
  }

 private:
  platform::DeviceContext dc_;
  int32_t savedState_;
};

// The fallback for drawing objects selected while it lives: it saves the device context's state
// first, and a SelectedDrawingObject that cannot put back what it displaced hands its object over
// instead of deleting it while it is still selected. On leaving, RestoreDC puts the device
// context's own objects back, and only then are the handed-over objects deleted. When the state
// could not be saved or restored they are not deleted at all: a small leak is better than a
// device context left holding a deleted object.
class DrawingObjectFallback {
 public:
  explicit DrawingObjectFallback(platform::DeviceContext dc) : saved_(dc) {}
  ~DrawingObjectFallback() {
    if (saved_.Restore()) {
      for (int i = 0; i < count_; ++i)
        platform::DeleteObject(handedOver_[i]);
    }
  }
  DrawingObjectFallback(const DrawingObjectFallback&) = delete;
  DrawingObjectFallback& operator=(const DrawingObjectFallback&) = delete;

  void DeleteAfterRestore(platform::DrawingObject object) {
    if (count_ < kCapacity)
      handedOver_[count_++] = object;
  }

 private:
  // A paint's brush and two pens; or the pen and brush of today's frame and of 31 memo marks.
  static constexpr int kCapacity = 64;
  SavedDeviceContext saved_;
  platform::DrawingObject handedOver_[kCapacity] = {};
  int count_ = 0;
};

// Owns a drawing object from the moment it is made and keeps it selected into a device context
// while it lives. On destruction it first selects back the object it displaced and only then
// deletes its own, so the object is never deleted while still selected and the device context
// never keeps a deleted object. Guards of one kind nest: each puts back what it displaced, so the
// innermost restores the outer guard's object and the outermost the device context's own.
//
// An object that could not be made (null) is not selected; one that SelectObject refuses (null
// answer) is deleted unselected, and nothing is put back that was not taken. selected() tells
// the caller whether the object is in use, so that nothing is drawn with the host's instead.
// When putting back fails, the object may still be selected: it goes to the fallback, which
// deletes it once the device context's own objects are back.
class SelectedDrawingObject {
 public:
  SelectedDrawingObject(platform::DeviceContext dc, platform::DrawingObject madeObject,
                        DrawingObjectFallback& fallback)
      : dc_(dc), object_(madeObject), fallback_(fallback) {
    if (object_ != nullptr)
      displaced_ = platform::SelectObject(dc_, object_);
  }
  ~SelectedDrawingObject() {
    if (object_ == nullptr)
      return;
    const bool stillSelected =
        displaced_ != nullptr && platform::SelectObject(dc_, displaced_) == nullptr;
    if (stillSelected)
      fallback_.DeleteAfterRestore(object_);
    else
      platform::DeleteObject(object_);
  }
  SelectedDrawingObject(const SelectedDrawingObject&) = delete;
  SelectedDrawingObject& operator=(const SelectedDrawingObject&) = delete;

  bool selected() const { return displaced_ != nullptr; }

 private:
  platform::DeviceContext dc_;
  platform::DrawingObject object_;
  DrawingObjectFallback& fallback_;
  platform::DrawingObject displaced_ = nullptr;
};
