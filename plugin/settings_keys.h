// The keys of the settings file, each named once, in one table: its section, its name, its kind,
// its default as the file writes it and, for a key of words, the words it takes with the value
// each gives. The plug-in's reader (settings_text.cpp) is a loop over this table, and a program
// that edits the file takes its controls and the lines it writes from it too. Nothing here
// depends on a platform: the header and settings_keys.cpp build in any program.
//
// Adding a colour is one name in ColourKey (settings.h), one row below and its painting
// (painting/palette.h); a ColourKey without its row, or a row out of ColourKey's order, does not
// compile. Adding a key of words is one row, its words and its field in BalloonSettings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "plugin/settings.h"

// The sections of the file. [daysoff] holds no keys but lines, each a day off: "MM-DD" (every
// year) or "YYYY-MM-DD" (one date), optionally followed by '=' and a note for the user.
enum class SettingsSection : int32_t { kCalendar, kMemo, kColours, kDaysOff, kCount };

struct SectionName {
  const char* name;   // as the file writes it, lower-case
  const char* alias;  // another name read as the same section, or null
};
inline constexpr SectionName kSectionNames[] = {
    {"calendar", nullptr},
    {"memo", nullptr},
    {"colours", "colors"},
    {"daysoff", nullptr},
};
static_assert(std::size(kSectionNames) == static_cast<size_t>(SettingsSection::kCount),
              "one name for each section");

enum class KeyKind : int32_t {
  kWord,    // one of the key's words, in any case; any other value gives the default's value
  kColour,  // "#RRGGBB" or "R,G,B" (0 to 255 each); any other value leaves the colour unchosen
};

// A word that a key takes, as the file writes it (lower-case), and the value it gives.
struct KeyWord {
  const char* text;
  int32_t value;
};

struct SettingsKey {
  SettingsSection section;
  const char* name;  // lower-case; the file may write it in any case
  KeyKind kind;
  // The default as the file writes it. For a key of words, its first word. For a colour, the
  // balloon's own colour (ownColour) as "#RRGGBB", which the balloon paints when the key is left
  // out or its value is bad; leaving the key out is the default itself, and differs from writing
  // this colour for panel alone: without the key the memo panel keeps its white outline.
  const char* defaultText;
  // A key of words: its words, the default first, and what stores a word's value.
  const KeyWord* words = nullptr;
  int32_t wordCount = 0;
  void (*store)(BalloonSettings& settings, int32_t value) = nullptr;
  // A colour key: which colour, and the balloon's own colour for it (0x00BBGGRR, as COLORREF).
  ColourKey colour = ColourKey::kCount;
  uint32_t ownColour = 0;
};

// The value of weekstart=locale among the days' 0 = Sunday to 6 = Saturday.
inline constexpr int32_t kWeekStartOfLocale = 7;

namespace settings_keys {

constexpr uint32_t ColourRef(uint32_t red, uint32_t green, uint32_t blue) {
  return red | green << 8 | blue << 16;
}

inline constexpr KeyWord kHolidaysWords[] = {
    {"2002", static_cast<int32_t>(HolidayRules::kRulesOf2002)},
    {"current", static_cast<int32_t>(HolidayRules::kCurrentLaw)},
};
inline constexpr KeyWord kTodayWords[] = {{"none", 0}, {"mark", 1}};
inline constexpr KeyWord kWeekStartWords[] = {
    {"sunday", 0},   {"monday", 1}, {"tuesday", 2},  {"wednesday", 3},
    {"thursday", 4}, {"friday", 5}, {"saturday", 6}, {"locale", kWeekStartOfLocale},
};
inline constexpr KeyWord kMonthWords[] = {
    {"file", static_cast<int32_t>(MonthShown::kRegisteredFile)},
    {"current", static_cast<int32_t>(MonthShown::kToday)},
};
inline constexpr KeyWord kMarksWords[] = {{"off", 0}, {"on", 1}};

constexpr SettingsKey Words(SettingsSection section, const char* name, const KeyWord* words,
                            int32_t wordCount, void (*store)(BalloonSettings&, int32_t)) {
  return SettingsKey{.section = section,
                     .name = name,
                     .kind = KeyKind::kWord,
                     .defaultText = words[0].text,
                     .words = words,
                     .wordCount = wordCount,
                     .store = store};
}
// "#RRGGBB" (upper-case digits) as 0x00BBGGRR; kNotAColour for any other text.
inline constexpr uint32_t kNotAColour = 0xFFFFFFFFu;
constexpr uint32_t ColourOfText(const char* text) {
  if (text[0] != '#')
    return kNotAColour;
  uint32_t rgb = 0;
  for (int32_t at = 1; at < 7; ++at) {
    const char c = text[at];
    const int32_t digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0)
      return kNotAColour;
    rgb = rgb << 4 | static_cast<uint32_t>(digit);
  }
  return text[7] == '\0' ? ColourRef(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF) : kNotAColour;
}
// A colour key, whose default is the balloon's own colour, written as the file writes it.
constexpr SettingsKey Colour(const char* name, ColourKey colour, const char* defaultText) {
  return SettingsKey{.section = SettingsSection::kColours,
                     .name = name,
                     .kind = KeyKind::kColour,
                     .defaultText = defaultText,
                     .colour = colour,
                     .ownColour = ColourOfText(defaultText)};
}

}  // namespace settings_keys

// clang-format off
inline constexpr SettingsKey kSettingsKeys[] = {
    settings_keys::Words(SettingsSection::kCalendar, "holidays", settings_keys::kHolidaysWords,
        std::size(settings_keys::kHolidaysWords),
        [](BalloonSettings& s, int32_t value) { s.holidays = static_cast<HolidayRules>(value); }),
    settings_keys::Words(SettingsSection::kCalendar, "today", settings_keys::kTodayWords,
        std::size(settings_keys::kTodayWords),
        [](BalloonSettings& s, int32_t value) { s.markToday = value != 0; }),
    settings_keys::Words(SettingsSection::kCalendar, "weekstart", settings_keys::kWeekStartWords,
        std::size(settings_keys::kWeekStartWords),
        [](BalloonSettings& s, int32_t value) {
          s.weekStartOfLocale = value == kWeekStartOfLocale;
          s.weekStart = s.weekStartOfLocale ? 0 : value;
        }),
    settings_keys::Words(SettingsSection::kCalendar, "month", settings_keys::kMonthWords,
        std::size(settings_keys::kMonthWords),
        [](BalloonSettings& s, int32_t value) { s.monthShown = static_cast<MonthShown>(value); }),
    settings_keys::Words(SettingsSection::kMemo, "marks", settings_keys::kMarksWords,
        std::size(settings_keys::kMarksWords),
        [](BalloonSettings& s, int32_t value) { s.markMemoDates = value != 0; }),
    // In ColourKey's order.
    settings_keys::Colour("holiday",    ColourKey::kHoliday,    "#F00000"),
    settings_keys::Colour("substitute", ColourKey::kSubstitute, "#008000"),
    settings_keys::Colour("saturday",   ColourKey::kSaturday,   "#0000FF"),
    settings_keys::Colour("sunday",     ColourKey::kSunday,     "#F00000"),
    settings_keys::Colour("weekday",    ColourKey::kWeekday,    "#FFFFFF"),
    settings_keys::Colour("caption",    ColourKey::kCaption,    "#FFFFFF"),
    settings_keys::Colour("memo",       ColourKey::kMemo,       "#FFF800"),
    settings_keys::Colour("panel",      ColourKey::kPanel,      "#000000"),
    settings_keys::Colour("today",      ColourKey::kToday,      "#00FFFF"),
    settings_keys::Colour("mark",       ColourKey::kMark,       "#FF8000"),
};
// clang-format on
inline constexpr int32_t kSettingsKeyCount = static_cast<int32_t>(std::size(kSettingsKeys));

// The row of a colour key.
constexpr const SettingsKey& ColourKeyRow(ColourKey colour) {
  return kSettingsKeys[kSettingsKeyCount - kColourKeyCount + static_cast<int32_t>(colour)];
}
// The balloon's own colour for a key, which it paints when the file chooses none.
constexpr uint32_t OwnColour(ColourKey colour) {
  return ColourKeyRow(colour).ownColour;
}

namespace settings_keys {

constexpr bool SameText(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}
// The rules that the table keeps, checked as it compiles: the colour keys last, each once and in
// ColourKey's order, each with its own colour written as its default ("#RRGGBB"); the keys of words
// with a word each, the default first, and what stores them; no key twice in a section.
constexpr bool TableIsWhole() {
  int32_t colours = 0;
  for (int32_t at = 0; at < kSettingsKeyCount; ++at) {
    const SettingsKey& key = kSettingsKeys[at];
    if (key.kind == KeyKind::kColour) {
      if (key.section != SettingsSection::kColours ||
          key.colour != static_cast<ColourKey>(colours) || key.ownColour == kNotAColour ||
          key.words != nullptr)
        return false;
      ++colours;
    } else if (colours != 0 || key.section == SettingsSection::kColours ||
               key.section == SettingsSection::kDaysOff || key.wordCount < 1 ||
               key.store == nullptr || !SameText(key.defaultText, key.words[0].text)) {
      return false;
    }
    for (int32_t before = 0; before < at; ++before) {
      if (kSettingsKeys[before].section == key.section &&
          SameText(kSettingsKeys[before].name, key.name))
        return false;
    }
  }
  return colours == kColourKeyCount;
}
static_assert(TableIsWhole(),
              "every colour key has its row, in ColourKey's order, and each row "
              "its default, words and store");

}  // namespace settings_keys

// Lookups for a program that edits the file (settings_keys.cpp); names and words in any case.
// The section of that name (or alias); kCount for none.
SettingsSection SectionNamed(const char* name);
// The key of that name in the section; null for none.
const SettingsKey* FindSettingsKey(SettingsSection section, const char* name);
// The value that the file's `text` gives a key of words, as the plug-in reads it: the value of
// the word it is, the default's for any other text.
int32_t WordValue(const SettingsKey& key, const char* text);
// The word of a key of words that gives `value`; null for none.
const char* WordOf(const SettingsKey& key, int32_t value);
// A colour (0x00BBGGRR) as the file writes it, "#RRGGBB", in `text`.
void WriteColourText(uint32_t colour, char (&text)[8]);
// Whether `text` is a date that [daysoff] takes ("MM-DD" or "YYYY-MM-DD" of a day that exists,
// spaces around it allowed: the part of its line before any '='), as the plug-in's own reader
// reads it. It reads into a block of its own: one thread at a time.
bool IsDayOffDate(const char* text);
