/*
 * Looks up names and words in the tables of settings_keys.h, and turns values and colours back
 * into the text that the file holds. Names and words must match whole, with only ASCII case
 * ignored. Dates have no table: they go through ReadSettingsText itself, so an editor accepts just
 * what the plug-in reads.
 */
#include "plugin/settings_keys.h"

#include <cstring>

#include "plugin/settings_text.h"

namespace {

// Whether `text` reads `word` (lower-case ASCII) in any case.
bool IsWord(const char* text, const char* word) {
  // A shorter text stops here too, as its ending null differs from the word's next letter.
  for (; *word != '\0'; ++text, ++word) {
    const char c = *text >= 'A' && *text <= 'Z' ? static_cast<char>(*text - 'A' + 'a') : *text;
    if (c != *word)
      return false;
  }
  return *text == '\0';
}

}  // namespace

SettingsSection SectionNamed(const char* name) {
  for (size_t at = 0; at < std::size(kSectionNames); ++at) {
    const SectionName& section = kSectionNames[at];
    if (IsWord(name, section.name) || (section.alias != nullptr && IsWord(name, section.alias)))
      return static_cast<SettingsSection>(at);
  }
  return SettingsSection::kCount;
}

const SettingsKey* FindSettingsKey(SettingsSection section, const char* name) {
  for (const SettingsKey& key : kSettingsKeys) {
    if (key.section == section && IsWord(name, key.name))
      return &key;
  }
  return nullptr;
}

int32_t WordValue(const SettingsKey& key, const char* text) {
  for (int32_t at = 0; at < key.wordCount; ++at) {
    if (IsWord(text, key.words[at].text))
      return key.words[at].value;
  }
  // A colour key has no words and gives 0.
  return key.wordCount > 0 ? key.words[0].value : 0;
}

const char* WordOf(const SettingsKey& key, int32_t value) {
  for (int32_t at = 0; at < key.wordCount; ++at) {
    if (key.words[at].value == value)
      return key.words[at].text;
  }
  return nullptr;
}

void WriteColourText(uint32_t colour, char (&text)[8]) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Swaps the red and blue bytes: 0x000080FF becomes 0xFF8000, written "#FF8000".
  const uint32_t rgb = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
  text[0] = '#';
  for (int32_t at = 0; at < 6; ++at)
    text[1 + at] = kDigits[rgb >> (20 - 4 * at) & 0xF];
  text[7] = '\0';
}

bool IsDayOffDate(const char* text) {
  // The plug-in's own reader decides, on the one line.
  static constexpr char kSection[] = "[daysoff]\n";
  const size_t length = std::strlen(text);
  char line[sizeof kSection + 64];
  // The reader would cut or split the line at these characters, so "01-01;x" would pass as
  // "01-01". The length limit keeps the copy inside `line`.
  if (length > 64 || std::strpbrk(text, "=;#\r\n") != nullptr)
    return false;
  std::memcpy(line, kSection, sizeof kSection - 1);
  std::memcpy(line + sizeof kSection - 1, text, length);
  static BalloonSettings read;
  ReadSettingsText(reinterpret_cast<const uint8_t*>(line), sizeof kSection - 1 + length, false,
                   &read);
  // Each read starts from empty settings, so a day found here is this text's: "02-29" sets one,
  // "2023-02-29" none.
  for (int32_t month = 1; month <= 12; ++month) {
    if (read.daysOff.EveryYear(month) != 0)
      return true;
  }
  return read.daysOff.dateCount() != 0;
}
