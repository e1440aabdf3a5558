#include "back_buffer.h"

#include <cstdio>

namespace {

// A 24-bit DIB section compatible with `reference`, bottom-up as a BMP file stores it.
HBITMAP MakeBitmap(HDC reference, int width, int height, void** bits) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(reference, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

}  // namespace

BackBuffer::BackBuffer(HDC reference, int width, int height)
    : width_(width),
      height_(height),
      dc_(width > 0 && height > 0 ? CreateCompatibleDC(reference) : nullptr),
      bitmap_(dc_.get(), dc_ ? MakeBitmap(reference, width, height, &bits_) : nullptr) {}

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

  win32_host::StdioFile out(std::fopen(path, "wb"));
  if (!out)
    return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out.get()) == 1 &&
                       std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
                       std::fwrite(buffer.Pixels(), 1, pixelBytes, out.get()) == pixelBytes;
  // Closing flushes the buffered bytes: its failure is a failure to write.
  return std::fclose(out.release()) == 0 && written;
}
