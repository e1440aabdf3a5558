#include "canvas.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// DIB pixels are 0x00RRGGBB; COLORREF is 0x00BBGGRR.
uint32_t ToPixel(COLORREF colour) {
  return (static_cast<uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}
COLORREF ToColour(uint32_t pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// A 32-bit top-down DIB section: row 0 is y = 0.
HBITMAP MakeBitmap(HDC dc, int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

HFONT MakeHostFont() {
  return ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                       FIXED_PITCH | FF_MODERN, kHostFontFace);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      dc_(::CreateCompatibleDC(nullptr)),
      bitmap_(dc_.get(), MakeBitmap(dc_.get(), width, height, &bits_)),
      font_(dc_.get(), MakeHostFont()) {
  ::SetBkMode(dc_.get(), TRANSPARENT);
  ::GdiFlush();
}

Canvas::~Canvas() = default;

void Canvas::Fill(COLORREF colour) {
  Fill(RECT{0, 0, width_, height_}, colour);
}

void Canvas::Fill(const RECT& area, COLORREF colour) {
  ::GdiFlush();
  const RECT clipped = Clip(area);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    std::fill(pixels() + y * width_ + clipped.left, pixels() + y * width_ + clipped.right,
              ToPixel(colour));
  }
}

COLORREF Canvas::Pixel(int x, int y) const {
  ::GdiFlush();
  return ToColour(pixels()[y * width_ + x]);
}

int Canvas::Count(const RECT& area, COLORREF colour) const {
  ::GdiFlush();
  const RECT clipped = Clip(area);
  const uint32_t wanted = ToPixel(colour);
  int count = 0;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      if ((pixels()[y * width_ + x] & 0xFFFFFF) == wanted)
        ++count;
    }
  }
  return count;
}

int Canvas::CountOther(const RECT& area, COLORREF colour) const {
  const RECT clipped = Clip(area);
  const int all = (clipped.right - clipped.left) * (clipped.bottom - clipped.top);
  return all - Count(area, colour);
}

bool Canvas::SameArea(const Canvas& other, const RECT& area) const {
  ::GdiFlush();
  const RECT clipped = other.Clip(Clip(area));
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      if ((pixels()[y * width_ + x] & 0xFFFFFF) !=
          (other.pixels()[y * other.width_ + x] & 0xFFFFFF)) {
        return false;
      }
    }
  }
  return true;
}

std::wstring Canvas::FontFace() const {
  wchar_t face[LF_FACESIZE] = {};
  const int length = ::GetTextFaceW(dc_.get(), LF_FACESIZE, face);
  return std::wstring(face, length > 0 ? static_cast<size_t>(length - 1) : 0);
}

void Canvas::Save(const std::string& path) const {
  ::GdiFlush();
  const int rowBytes = (width_ * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width_;
  header.biHeight = height_;  // bottom-up rows in the file
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = rowBytes * height_;
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + header.biSizeImage;
  std::vector<unsigned char> row(rowBytes);
  const win32_host::StdioFile out(std::fopen(path.c_str(), "wb"));
  if (!out)
    return;
  std::fwrite(&file, sizeof file, 1, out.get());
  std::fwrite(&header, sizeof header, 1, out.get());
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const uint32_t pixel = pixels()[y * width_ + x];
      row[x * 3] = pixel & 0xFF;
      row[x * 3 + 1] = (pixel >> 8) & 0xFF;
      row[x * 3 + 2] = (pixel >> 16) & 0xFF;
    }
    std::fwrite(row.data(), 1, row.size(), out.get());
  }
}

RECT Canvas::Clip(const RECT& area) const {
  RECT clipped{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
               std::min<LONG>(area.right, width_), std::min<LONG>(area.bottom, height_)};
  if (clipped.right < clipped.left)
    clipped.right = clipped.left;
  if (clipped.bottom < clipped.top)
    clipped.bottom = clipped.top;
  return clipped;
}
