// DrawTextCp932 and DrawTextUtf8: the plug-in's texts and the memo file are code page 932 (or, for
// a memo, UTF-8) whatever the system's ANSI code page is, so they are converted here and drawn as
// UTF-16. On a system whose ANSI code page is 932 a code-page-932 text gives the picture
// DrawTextA would give.
#include <cstring>

#include "double_byte_text.h"
#include "win32_handles.h"

namespace platform {

using win32::ToNative;

namespace {

constexpr UINT kShiftJis = 932;

// The longest text the plug-in draws is a memo line of 511 bytes. A code-page-932 character of
// one or two bytes becomes one UTF-16 unit (the code page has nothing beyond the BMP), and a
// UTF-8 sequence of n bytes at most n units, so this many units hold any text of this many bytes.
constexpr int32_t kMaxTextBytes = 1024;

// The longest prefix of at most kMaxTextBytes bytes that does not cut a character.
int32_t ClampToWholeCharacters(UINT codePage, const char* text, int32_t length) {
  if (length <= kMaxTextBytes)
    return length;
  if (codePage == CP_UTF8) {
    int32_t end = kMaxTextBytes;
    while (end > kMaxTextBytes - 3 && (static_cast<BYTE>(text[end]) & 0xC0) == 0x80)
      --end;
    return end;
  }
  const auto isShiftJisLeadByte = [](uint8_t byte) {
    return MEQ_SYSTEM_CALL(IsDBCSLeadByteEx)(kShiftJis, byte) != FALSE;
  };
  int32_t end = 0;
  ForEachCharacter(text, static_cast<size_t>(length), isShiftJisLeadByte,
                   [&](size_t at, size_t size) {
                     if (at + size > static_cast<size_t>(kMaxTextBytes))
                       return false;
                     end = static_cast<int32_t>(at + size);
                     return true;
                   });
  return end;
}

int32_t DrawTextFrom(UINT codePage, DeviceContext dc, const char* text, int32_t length, Rect* rect,
                     uint32_t format) {
  if (text == nullptr)
    length = 0;
  // As with DrawText, a negative length means a zero-terminated text.
  if (length < 0)
    length = static_cast<int32_t>(std::strlen(text));
  length = ClampToWholeCharacters(codePage, text, length);

  wchar_t wide[kMaxTextBytes];
  int wideLength = 0;
  if (length > 0) {
    wideLength =
        MEQ_SYSTEM_CALL(MultiByteToWideChar)(codePage, 0, text, length, wide, kMaxTextBytes);
    // Both code pages ship with every Windows; should a table be missing all the same, the
    // ANSI drawing is better than none.
    if (wideLength == 0) {
      return MEQ_SYSTEM_CALL(DrawTextA)(ToNative(dc), text, length, ToNative(rect), format);
    }
  }
  return MEQ_SYSTEM_CALL(DrawTextW)(ToNative(dc), wide, wideLength, ToNative(rect), format);
}

}  // namespace

int32_t DrawTextCp932(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                      uint32_t format) {
  return DrawTextFrom(kShiftJis, dc, text, length, rect, format);
}

int32_t DrawTextUtf8(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                     uint32_t format) {
  return DrawTextFrom(CP_UTF8, dc, text, length, rect, format);
}

}  // namespace platform
