// The settings as the settings program edits them: a value for each key of the table of settings
// keys (plugin/settings_keys.h), read from the file as the plug-in reads it, and the lines of the
// days off. What differs between two of them is what the program writes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/settings_keys.h"
#include "settings_edit.h"

namespace settings_editor {

struct EditedSettings {
  // For each key of words, its value (KeyWord::value); the colour keys' places are not used.
  std::array<int32_t, kSettingsKeyCount> words{};
  ChosenColours colours;
  // The days off, each its line without comment: "12-29", "2027-05-06=note" (UTF-8).
  std::vector<std::string> daysOff;
  bool operator==(const EditedSettings& other) const;
};

// The names a section is read by, its own first.
std::vector<std::string> SectionNamesOf(SettingsSection section);

// What the file (its bytes) sets; the defaults for an empty one.
EditedSettings ReadEditedSettings(std::string_view bytes, const ShiftJisCodec& codec);

// The changes that make a file of `opened` one of `edited`: the keys whose values differ (a
// colour no longer chosen leaves the file, which is its default), and the days off when they do.
SettingsChanges ChangesBetween(const EditedSettings& opened, const EditedSettings& edited);

// A day off as the user enters it: a date that [daysoff] takes and a note that does not end the
// line's text early (no ';', '#' or line end, which the reader would cut it at).
enum class DayOffProblem { kNone, kNoDate, kNoteCut };
DayOffProblem CheckDayOff(const std::string& date, const std::string& note);
// The line of a day off: the date, and "=" with the note when there is one.
std::string DayOffLine(const std::string& date, const std::string& note);
// A day-off line split back into its date and its note (spaces around them dropped).
void SplitDayOffLine(const std::string& line, std::string* date, std::string* note);

}  // namespace settings_editor
