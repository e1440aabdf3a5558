/*
 * Converts text between UTF-16 and a code page by way of two helpers, Widen and Narrow, which
 * every public function here uses. Each helper calls the system twice, first for the length and
 * then for the characters. Shift-JIS text is converted to and from UTF-8 through UTF-16 and
 * refused on invalid input, while the plain UTF-8 functions report no failure.
 */
#include "wide_text.h"

namespace {

constexpr UINT kShiftJis = 932;

std::wstring Widen(UINT codePage, DWORD flags, std::string_view text, bool* ok) {
  *ok = true;
  // The system call treats a length of zero as an error, so empty text is answered here as a
  // success.
  if (text.empty())
    return std::wstring();
  const int length =
      MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  if (length <= 0 ||
      MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), wide.data(),
                          length) != length) {
    *ok = false;
    return std::wstring();
  }
  return wide;
}

// Narrows `wide`; false when a character has no code in the code page.
bool Narrow(UINT codePage, std::wstring_view wide, std::string* out) {
  out->clear();
  if (wide.empty())
    return true;
  BOOL usedDefault = FALSE;
  // For UTF-8 the system call fails if it is given a used-default pointer. Other code pages need
  // it to reveal characters they lack, and WC_NO_BEST_FIT_CHARS stops lookalikes from being put in
  // unnoticed.
  BOOL* lossy = codePage == CP_UTF8 ? nullptr : &usedDefault;
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int length = WideCharToMultiByte(codePage, flags, wide.data(),
                                         static_cast<int>(wide.size()), nullptr, 0, nullptr, lossy);
  if (length <= 0 || usedDefault)
    return false;
  out->assign(static_cast<size_t>(length), '\0');
  return WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()),
                             out->data(), length, nullptr, lossy) == length &&
         !usedDefault;
}

}  // namespace

std::wstring WideFromUtf8(std::string_view utf8) {
  bool ok = false;
  return Widen(CP_UTF8, 0, utf8, &ok);
}

std::string Utf8FromWide(std::wstring_view wide) {
  std::string utf8;
  Narrow(CP_UTF8, wide, &utf8);
  return utf8;
}

std::string AnsiPath(const std::wstring& path) {
  std::string ansi;
  if (Narrow(CP_ACP, path, &ansi))
    return ansi;
  // The 8.3 form usually has only ASCII characters. It exists only for a path already on disk, and
  // a result as large as the buffer or larger means that it did not fit.
  wchar_t shortPath[MAX_PATH * 2];
  const DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH * 2);
  if (length > 0 && length < MAX_PATH * 2 && Narrow(CP_ACP, shortPath, &ansi))
    return ansi;
  return std::string();
}

bool Cp932Codec::ToUtf8(std::string_view shiftJis, std::string* utf8) const {
  bool ok = false;
  // MB_ERR_INVALID_CHARS makes broken bytes fail here instead of turning into replacement
  // characters that a later save would write.
  const std::wstring wide = Widen(kShiftJis, MB_ERR_INVALID_CHARS, shiftJis, &ok);
  return ok && Narrow(CP_UTF8, wide, utf8);
}

bool Cp932Codec::FromUtf8(std::string_view utf8, std::string* shiftJis) const {
  bool ok = false;
  const std::wstring wide = Widen(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, &ok);
  return ok && Narrow(kShiftJis, wide, shiftJis);
}
