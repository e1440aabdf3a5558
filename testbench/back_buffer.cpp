#include "back_buffer.h"

#include <cstdio>

BackBuffer::BackBuffer(HDC reference, int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0)
    return;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: bottom-up, as a BMP file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  dc_ = CreateCompatibleDC(reference);
  if (dc_ == nullptr)
    return;
  bitmap_ = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  if (bitmap_ == nullptr)
    return;
  previousBitmap_ = SelectObject(dc_, bitmap_);
}

BackBuffer::~BackBuffer() {
  if (dc_ != nullptr && previousBitmap_ != nullptr)
    SelectObject(dc_, previousBitmap_);
  if (bitmap_ != nullptr)
    DeleteObject(bitmap_);
  if (dc_ != nullptr)
    DeleteDC(dc_);
}

const uint8_t* BackBuffer::Pixels() const {
  GdiFlush();
  return static_cast<const uint8_t*>(bits_);
}

bool SaveAsBmp(const BackBuffer& buffer, const char* path) {
  const size_t pixelBytes = buffer.Stride() * static_cast<size_t>(buffer.height());
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER header = {};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + pixelBytes);
  header.biSize = sizeof header;
  header.biWidth = buffer.width();
  header.biHeight = buffer.height();
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(pixelBytes);

  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr)
    return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                       std::fwrite(&header, sizeof header, 1, out) == 1 &&
                       std::fwrite(buffer.Pixels(), 1, pixelBytes, out) == pixelBytes;
  return std::fclose(out) == 0 && written;
}
