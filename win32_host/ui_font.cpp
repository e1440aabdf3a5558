#include "ui_font.h"

#include <cstring>

namespace {

// The balloon's text height in pixels (character height, without internal leading).
constexpr int kFontHeight = 12;

// Tried in this order; the IPA faces stand in under Wine, which has no MS UI Gothic of its own.
constexpr const char* kCandidateFaces[] = {"MS UI Gothic", "IPAPGothic", "IPAGothic"};

int CALLBACK NoteFaceFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one match is enough
}

bool IsFaceInstalled(HDC dc, const char* face) {
  LOGFONTA query = {};
  query.lfCharSet = SHIFTJIS_CHARSET;
  std::strncpy(query.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExA(dc, &query, &NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

HFONT MakeFont(const char* face) {
  return CreateFontA(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

// Whether the font, once selected, really draws 日 and 月 instead of empty boxes: a face name
// can be mapped to a font without Japanese glyphs.
bool DrawsKanji(HDC dc, HFONT font, std::string* faceName) {
  const win32_host::Selection selected(dc, font);
  const wchar_t kanji[] = {0x65E5, 0x6708};  // 日月
  WORD glyphs[2] = {};
  const bool hasGlyphs = GetGlyphIndicesW(dc, kanji, 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == 2 &&
                         glyphs[0] != 0xFFFF && glyphs[1] != 0xFFFF;
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  *faceName = face;
  return hasGlyphs;
}

}  // namespace

win32_host::OwnedFont CreateBalloonFont(std::string* faceName) {
  const win32_host::ScreenDc screen(GetDC(nullptr));
  for (const char* face : kCandidateFaces) {
    if (!IsFaceInstalled(screen.get(), face))
      continue;
    win32_host::OwnedFont font(MakeFont(face));
    if (font && DrawsKanji(screen.get(), font.get(), faceName))
      return font;
  }
  // No known face: let the mapper pick any Shift-JIS font.
  win32_host::OwnedFont font(MakeFont(""));
  if (font)
    DrawsKanji(screen.get(), font.get(), faceName);
  return font;
}
