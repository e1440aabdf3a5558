// DrawTextCp932: the plug-in's texts and the memo file are code page 932 whatever the system's
// ANSI code page is, so they are converted here and drawn as UTF-16. On a system whose ANSI code
// page is 932 the result is the picture DrawTextA would give.
#include <cstring>

#include "win32_handles.h"

namespace platform {

using win32::ToNative;

namespace {

constexpr UINT kShiftJis = 932;

// The longest text the plug-in draws is a memo line of 511 bytes. A code-page-932 character of
// one or two bytes becomes one UTF-16 unit (the code page has nothing beyond the BMP), so this
// many units hold any text of this many bytes.
constexpr int32_t kMaxTextBytes = 1024;

// The longest prefix of at most kMaxTextBytes bytes that does not cut a double-byte character.
int32_t ClampToWholeCharacters(const char* text, int32_t length) {
  if (length <= kMaxTextBytes)
    return length;
  int32_t end = 0;
  for (;;) {
    const int32_t step =
        MEQ_SYSTEM_CALL(IsDBCSLeadByteEx)(kShiftJis, static_cast<BYTE>(text[end])) != FALSE ? 2 : 1;
    if (end + step > kMaxTextBytes)
      return end;
    end += step;
  }
}

}  // namespace

int32_t DrawTextCp932(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                      uint32_t format) {
  if (text == nullptr)
    length = 0;
  // As with DrawText, a negative length means a zero-terminated text.
  if (length < 0)
    length = static_cast<int32_t>(std::strlen(text));
  length = ClampToWholeCharacters(text, length);

  wchar_t wide[kMaxTextBytes];
  int wideLength = 0;
  if (length > 0) {
    wideLength =
        MEQ_SYSTEM_CALL(MultiByteToWideChar)(kShiftJis, 0, text, length, wide, kMaxTextBytes);
    // Code page 932 ships with every Windows; should its table be missing all the same, the
    // ANSI drawing is better than none.
    if (wideLength == 0) {
      return MEQ_SYSTEM_CALL(DrawTextA)(ToNative(dc), text, length, ToNative(rect), format);
    }
  }
  return MEQ_SYSTEM_CALL(DrawTextW)(ToNative(dc), wide, wideLength, ToNative(rect), format);
}

}  // namespace platform
