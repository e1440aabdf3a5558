// The tests' readable texts (UTF-8, as tests/oracles/japanese_texts.h holds them) in the forms
// the system and the plug-in take: UTF-16, and code page 932 by the system's own table for it,
// whatever the ANSI code page of the run.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "windows_headers.h"

inline std::wstring WideFromUtf8(std::string_view utf8) {
  if (utf8.empty())
    return std::wstring();
  const int size = static_cast<int>(utf8.size());
  const int length =
      ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (length <= 0)
    std::abort();  // no UTF-8: the test's text is wrong
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
  return wide;
}

// A text that code page 932 lacks a character of stops the program: the expectation would be
// wrong, not the code it judges.
inline std::string Cp932FromUtf8(std::string_view utf8) {
  const std::wstring wide = WideFromUtf8(utf8);
  if (wide.empty())
    return std::string();
  const int size = static_cast<int>(wide.size());
  BOOL defaulted = FALSE;
  const int length = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0,
                                           nullptr, &defaulted);
  if (length <= 0 || defaulted)
    std::abort();
  std::string bytes(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(), length, nullptr,
                        &defaulted);
  return bytes;
}
