// An off-screen picture of the whole client area: a memory DC with a 24-bit DIB section in it.
// The bench paints the balloon here and copies what it painted to the window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "owned_handles.h"

class BackBuffer {
 public:
  // Makes a buffer compatible with `reference`; ok() tells whether that worked.
  BackBuffer(HDC reference, int width, int height);
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  ~BackBuffer() = default;

  bool ok() const { return bitmap_.selected(); }
  HDC dc() const { return dc_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // The pixels, bottom row first, blue-green-red, each row padded to a multiple of 4 bytes:
  // the layout of a 24-bit BMP file's pixel array. Finishes any pending drawing first.
  const uint8_t* Pixels() const;
  size_t Stride() const { return (static_cast<size_t>(width_) * 3 + 3) & ~static_cast<size_t>(3); }

 private:
  int width_;
  int height_;
  void* bits_ = nullptr;  // the pixels of bitmap_
  win32_host::MemoryDc dc_;
  win32_host::SelectedObject<HBITMAP> bitmap_;
};

// Writes the buffer as a 24-bit BMP file; answers false when the file cannot be written.
bool SaveAsBmp(const BackBuffer& buffer, const char* path);
