// The lines of a settings file as the plug-in reads them: section lines, key lines, the other
// lines of a section (the days off) and the lines that say nothing (blank, or a comment alone),
// each with the places in the file of its parts, so that an edit can replace one part and keep
// every other byte.
//
// The rules are the plug-in's: a line ends at CR, LF or CR LF; ';' starts a comment, and so does
// '#' except where it begins a value (the first character after the line's first '=' but for
// spaces); spaces and tabs around names, keys and values do not count; a line that begins with
// '[' starts a section, whose name is known only when the line is "[name]" alone; the names of
// sections and keys are ASCII, compared in any case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings_encoding.h"

namespace settings_editor {

struct SettingsLine {
  enum class Kind { kNothing, kSection, kKey, kOther };
  Kind kind = Kind::kNothing;
  // In code units: the line's text [begin, end), its line end [end, next).
  size_t begin = 0;
  size_t end = 0;
  size_t next = 0;
  // The text without its comment and the spaces around it.
  size_t contentBegin = 0;
  size_t contentEnd = 0;
  // kKey: the value, without the spaces around it; empty at the place just after '='.
  size_t valueBegin = 0;
  size_t valueEnd = 0;
  // kKey: the key in lower case; empty when it is not ASCII.
  std::string key;
  // The section the line belongs to, in lower case (a section line: its own); empty before the
  // first section and in a section of no known name.
  std::string section;
};

struct SettingsLayout {
  TextEncoding encoding = TextEncoding::kShiftJis;
  std::vector<SettingsLine> lines;
  // The file's first line end ("\r\n", "\n" or "\r"), CR LF for a file without one.
  std::string lineEnd = "\r\n";
};

SettingsLayout ReadLayout(std::string_view bytes);

// Whether `name` (lower case) is one of `names`.
bool IsOneOf(const std::string& name, const std::vector<std::string>& names);

}  // namespace settings_editor
