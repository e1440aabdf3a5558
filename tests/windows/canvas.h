// A memory device context over a 32-bit top-down DIB section, set up the way the host sets up
// its balloon: a font with Japanese glyphs, without anti-aliasing (so that text pixels have
// exactly the text colour), and transparent text background. The font's character set is the
// default one, so that GDI's ANSI text functions convert with the system's ANSI code page, as
// they do for a host on a Western system (a Shift-JIS font would make them use code page 932).
#pragma once

#include <cstdint>
#include <string>

#include "owned_handles.h"

// The font the test host selects; installed with the fonts-ipafont-gothic package.
constexpr wchar_t kHostFontFace[] = L"IPAGothic";

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  void Fill(COLORREF colour);
  void Fill(const RECT& area, COLORREF colour);
  COLORREF Pixel(int x, int y) const;
  // Pixels of exactly this colour inside the area (clipped to the canvas).
  int Count(const RECT& area, COLORREF colour) const;
  // Pixels of any colour other than this one inside the area.
  int CountOther(const RECT& area, COLORREF colour) const;
  // Whether both canvases hold the same pixels inside the area.
  bool SameArea(const Canvas& other, const RECT& area) const;
  // The face name of the selected font.
  std::wstring FontFace() const;
  // Writes the picture as a 24-bit BMP, for a person to look at when a test fails.
  void Save(const std::string& path) const;

 private:
  RECT Clip(const RECT& area) const;
  uint32_t* pixels() const { return static_cast<uint32_t*>(bits_); }

  int width_;
  int height_;
  void* bits_ = nullptr;  // the pixels of bitmap_
  win32_host::MemoryDc dc_;
  win32_host::SelectedObject<HBITMAP> bitmap_;
  win32_host::SelectedObject<HFONT> font_;
};
