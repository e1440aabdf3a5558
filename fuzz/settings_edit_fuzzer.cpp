// The settings program's editor on settings files of any bytes: the changes that the input's
// first bytes describe, made on the file that the rest is, must give a file that the reference
// reading (tests/oracles/settings_reference.h) reads as the old one with exactly those changes,
// with the old file's byte-order mark; no change at all must give the file back byte for byte.
//
// Input: 11 bytes of changes, then the file.
//   0-4   the keys of words of the table, in its order: below 0x80 unchanged, else set to the
//         word (byte & 0x7F) modulo the key's number of words
//   5     a colour key: the low nibble its index (10 and above: none); bit 7 takes it out of the
//         file, else it is set to the colour of bytes 6-8 (red, green, blue)
//   9-10  a day off added at the end of the list: byte 9 at or above 0x80, month (byte 9 modulo
//         12) + 1, day (byte 10 modulo 28) + 1
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "settings_editor/settings_model.h"
#include "tests/oracles/settings_reference.h"

namespace {

constexpr size_t kHeader = 11;
// Files that the reference reads whole, before and after the edit.
constexpr size_t kReadWhole = reference::kSettingsBytesRead - 4096;

// ASCII passes; nothing else needs converting, since every text written is ASCII.
class AsciiCodec : public settings_editor::ShiftJisCodec {
 public:
  bool ToUtf8(std::string_view shiftJis, std::string* utf8) const override {
    return Ascii(shiftJis, utf8);
  }
  bool FromUtf8(std::string_view utf8, std::string* shiftJis) const override {
    return Ascii(utf8, shiftJis);
  }

 private:
  static bool Ascii(std::string_view text, std::string* out) {
    for (const char c : text) {
      if (static_cast<uint8_t>(c) >= 0x80)
        return false;
    }
    *out = text;
    return true;
  }
};

// What a word of a key sets, written out from the keys' meanings.
void ExpectWord(const std::string& key, const std::string& word, int32_t value,
                reference::Settings* expected) {
  if (key == "holidays") {
    expected->currentLaw = word == "current";
  } else if (key == "today") {
    expected->markToday = word == "mark";
  } else if (key == "weekstart") {
    expected->weekStartOfLocale = word == "locale";
    expected->weekStart = word == "locale" ? 0 : value;
  } else if (key == "month") {
    expected->monthOfToday = word == "current";
  } else if (key == "marks") {
    expected->markMemoDates = word == "on";
  } else {
    fuzzing::Fail("the fuzzer does not know the key " + key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader)
    return 0;
  const std::string file(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  const AsciiCodec codec;
  std::string edited;
  std::string failure;
  if (!settings_editor::EditSettings(file, {}, codec, &edited, &failure) || edited != file)
    fuzzing::Fail("no change did not give the file back");

  reference::Settings expected = reference::ReadSettings(file);
  settings_editor::SettingsChanges changes;
  int wordKey = 0;
  for (int32_t at = 0; at < kSettingsKeyCount; ++at) {
    const SettingsKey& key = kSettingsKeys[at];
    if (key.kind != KeyKind::kWord)
      continue;
    const uint8_t choice = data[wordKey++];
    if (choice < 0x80)
      continue;
    const KeyWord& word = key.words[(choice & 0x7F) % key.wordCount];
    changes.keys.push_back({settings_editor::SectionNamesOf(key.section), key.name, word.text});
    ExpectWord(key.name, word.text, word.value, &expected);
  }
  if (wordKey > 5)
    fuzzing::Fail("more keys of words than the input describes");
  if ((data[5] & 0x0F) < kColourKeyCount) {
    const SettingsKey& key = ColourKeyRow(static_cast<ColourKey>(data[5] & 0x0F));
    const std::vector<std::string> sections = settings_editor::SectionNamesOf(key.section);
    if ((data[5] & 0x80) != 0) {
      changes.keys.push_back({sections, key.name, "", true});
      expected.colours.erase(key.name);
    } else {
      const uint32_t colour = settings_keys::ColourRef(data[6], data[7], data[8]);
      char text[8];
      WriteColourText(colour, text);
      changes.keys.push_back({sections, key.name, text});
      expected.colours[key.name] = colour;
    }
  }
  if (data[9] >= 0x80) {
    const int month = data[9] % 12 + 1;
    const int day = data[10] % 28 + 1;
    char date[8];
    std::snprintf(date, sizeof date, "%02d-%02d", month, day);
    changes.replaceDaysOff = true;
    changes.daysOffSections = settings_editor::SectionNamesOf(SettingsSection::kDaysOff);
    changes.daysOff = settings_editor::DaysOffLines(file, changes.daysOffSections, codec);
    changes.daysOff.push_back(date);
    expected.everyYear.insert({month, day});
  }

  if (!settings_editor::EditSettings(file, changes, codec, &edited, &failure))
    fuzzing::Fail("the edit failed on \"" + failure + "\"");
  const size_t mark = settings_editor::MarkLength(settings_editor::DetectEncoding(file));
  if (edited.compare(0, mark, file, 0, mark) != 0)
    fuzzing::Fail("the byte-order mark changed");
  // The reference reads UTF-16 little endian only, and the first 64 KiB.
  if (settings_editor::DetectEncoding(file) == settings_editor::TextEncoding::kUtf16Be ||
      file.size() > kReadWhole || edited.size() > kReadWhole)
    return 0;
  if (!(reference::ReadSettings(edited) == expected))
    fuzzing::Fail("the edited file does not read as the old one with the changes");
  return 0;
}
