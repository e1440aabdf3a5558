#include "settings_model.h"

#include <cstring>

#include "plugin/settings_text.h"

namespace settings_editor {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos)
    return std::string();
  return text.substr(begin, text.find_last_not_of(" \t") + 1 - begin);
}

}  // namespace

bool EditedSettings::operator==(const EditedSettings& other) const {
  return words == other.words && colours.chosen == other.colours.chosen &&
         std::memcmp(colours.colour, other.colours.colour, sizeof colours.colour) == 0 &&
         daysOff == other.daysOff;
}

std::vector<std::string> SectionNamesOf(SettingsSection section) {
  const SectionName& names = kSectionNames[static_cast<size_t>(section)];
  std::vector<std::string> all = {names.name};
  if (names.alias != nullptr)
    all.emplace_back(names.alias);
  return all;
}

EditedSettings ReadEditedSettings(std::string_view bytes, const ShiftJisCodec& codec) {
  EditedSettings settings;
  for (int32_t at = 0; at < kSettingsKeyCount; ++at) {
    const SettingsKey& key = kSettingsKeys[at];
    if (key.kind != KeyKind::kWord)
      continue;
    std::string value;
    settings.words[at] = LastValueOf(bytes, SectionNamesOf(key.section), key.name, codec, &value)
                             ? WordValue(key, value.c_str())
                             : key.words[0].value;
  }
  // The colours as the plug-in's own reader takes them from the file.
  BalloonSettings read;
  const size_t length = bytes.size() < kSettingsTextMaxBytes ? bytes.size() : kSettingsTextMaxBytes;
  ReadSettingsText(reinterpret_cast<const uint8_t*>(bytes.data()), length, bytes.size() > length,
                   &read);
  settings.colours = read.colours;
  settings.daysOff = DaysOffLines(bytes, SectionNamesOf(SettingsSection::kDaysOff), codec);
  return settings;
}

SettingsChanges ChangesBetween(const EditedSettings& opened, const EditedSettings& edited) {
  SettingsChanges changes;
  for (int32_t at = 0; at < kSettingsKeyCount; ++at) {
    const SettingsKey& key = kSettingsKeys[at];
    const std::vector<std::string> sections = SectionNamesOf(key.section);
    if (key.kind == KeyKind::kWord) {
      const char* word = WordOf(key, edited.words[at]);
      if (edited.words[at] != opened.words[at] && word != nullptr)
        changes.keys.push_back({sections, key.name, word});
      continue;
    }
    const bool wasChosen = opened.colours.Has(key.colour);
    const bool chosen = edited.colours.Has(key.colour);
    const size_t index = static_cast<size_t>(key.colour);
    if (wasChosen && !chosen) {
      changes.keys.push_back({sections, key.name, "", true});
    } else if (chosen &&
               (!wasChosen || opened.colours.colour[index] != edited.colours.colour[index])) {
      char text[8];
      WriteColourText(edited.colours.colour[index], text);
      changes.keys.push_back({sections, key.name, text});
    }
  }
  if (edited.daysOff != opened.daysOff) {
    changes.replaceDaysOff = true;
    changes.daysOffSections = SectionNamesOf(SettingsSection::kDaysOff);
    changes.daysOff = edited.daysOff;
  }
  return changes;
}

DayOffProblem CheckDayOff(const std::string& date, const std::string& note) {
  if (!IsDayOffDate(Trimmed(date).c_str()))
    return DayOffProblem::kNoDate;
  if (note.find_first_of(";#\r\n") != std::string::npos)
    return DayOffProblem::kNoteCut;
  return DayOffProblem::kNone;
}

std::string DayOffLine(const std::string& date, const std::string& note) {
  const std::string trimmedNote = Trimmed(note);
  return trimmedNote.empty() ? Trimmed(date) : Trimmed(date) + "=" + trimmedNote;
}

void SplitDayOffLine(const std::string& line, std::string* date, std::string* note) {
  const size_t equals = line.find('=');
  *date = Trimmed(line.substr(0, equals));
  *note = equals == std::string::npos ? std::string() : Trimmed(line.substr(equals + 1));
}

}  // namespace settings_editor
