// Edits the text of a settings file: sets keys and replaces the list of days off, changing only
// the lines of what changed. Every other byte stays as it was: comments, blank lines, unknown
// keys and sections, the encoding with its byte-order mark and the line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings_encoding.h"
#include "settings_layout.h"

namespace settings_editor {

// Sets `key` in the section named by `sections` (lower case; the first is the name a new section
// gets, the others are names the plug-in reads as the same section, such as "colors" for
// "colours") to `value` (UTF-8); with `remove`, takes every line of the key out of the section
// instead, so that the plug-in gives it its default.
struct KeyChange {
  std::vector<std::string> sections;
  std::string key;
  std::string value;
  bool remove = false;
};

struct SettingsChanges {
  std::vector<KeyChange> keys;
  // When `replaceDaysOff`, the lines of the days-off section (`daysOffSections`, named as for a
  // key) become `daysOff`, each a date with its note ("12-29", "2027-05-06=note"), in UTF-8.
  bool replaceDaysOff = false;
  std::vector<std::string> daysOffSections;
  std::vector<std::string> daysOff;
};

// The text of a settings file with the changes made, in `edited`:
// - a key's last line in its section (the one the plug-in reads) gets the new value in place of
//   the old, the key, the spaces and the comment around it kept;
// - a key the section lacks is added after the section's last line that sets anything (or after
//   its section line); a section the file lacks is added at its end;
// - the days off that stay keep their lines, a changed one keeps its comment, a removed one's
//   line goes and new ones follow the last of the list.
// New lines take the file's first line end and its encoding; a file without a final line end
// still has none. An empty `bytes` gives a new file in Shift-JIS with CR LF. False (and
// `failure` says which text) when a new text cannot be written in the file's encoding.
bool EditSettings(std::string_view bytes, const SettingsChanges& changes,
                  const ShiftJisCodec& codec, std::string* edited, std::string* failure);

// What the file sets, as the plug-in reads it: the value of the key's last line in the sections
// (UTF-8), false when no line sets it or its value is no text in the file's encoding.
bool LastValueOf(std::string_view bytes, const std::vector<std::string>& sections,
                 const std::string& key, const ShiftJisCodec& codec, std::string* value);
// The lines of the days-off sections that say anything, without their comments (UTF-8); a line
// that is no text in the file's encoding is left out.
std::vector<std::string> DaysOffLines(std::string_view bytes,
                                      const std::vector<std::string>& sections,
                                      const ShiftJisCodec& codec);

}  // namespace settings_editor
