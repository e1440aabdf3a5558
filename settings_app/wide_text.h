// Conversions between the program's wide strings and UTF-8 (the editor's text) or the system's
// ANSI code page (the plug-in's paths), and code page 932 for a Shift-JIS settings file.
#pragma once

#include <string>
#include <string_view>

#include "settings_editor/settings_encoding.h"
#include "windows_headers.h"

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
// The path in the ANSI code page, for the plug-in's RegistTargetFile; the short form of a path
// whose characters the code page lacks. Empty when neither works.
std::string AnsiPath(const std::wstring& path);

// Code page 932 through the system's conversions, refusing what it cannot convert both ways.
class Cp932Codec : public settings_editor::ShiftJisCodec {
 public:
  bool ToUtf8(std::string_view shiftJis, std::string* utf8) const override;
  bool FromUtf8(std::string_view utf8, std::string* shiftJis) const override;
};
