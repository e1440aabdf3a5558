// The table of settings keys against the reference reading of the rules
// (tests/oracles/settings_reference.h, written apart from the plug-in): every key of the table,
// with each of its words, a colour, a value that is none of its own and after another line of
// the same key, is read as the reference reads it. A key that the table holds and the reference
// does not know fails here, and so would one whose field is missing from the comparison; the
// settings fuzzer then compares every key.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "plugin/settings_keys.h"
#include "plugin/settings_text.h"
#include "tests/oracles/settings_reference.h"
#include "tests/sim_fixture/settings_as_reference.h"

namespace {

reference::Settings ReadByThePlugin(const std::string& text) {
  auto settings = std::make_unique<BalloonSettings>();
  ReadSettingsText(reinterpret_cast<const uint8_t*>(text.data()), text.size(), false,
                   settings.get());
  return settings_check::AsReference(*settings);
}

// The plug-in's reading and the reference's, the same; false with both said otherwise.
testing::AssertionResult ReadAlike(const std::string& text) {
  const reference::Settings plugin = ReadByThePlugin(text);
  const reference::Settings expected = reference::ReadSettings(text);
  if (plugin == expected)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the plug-in: " << settings_check::Describe(plugin)
         << "\nthe reference: " << settings_check::Describe(expected) << "\nof:\n"
         << text;
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string SectionLine(const SettingsKey& key, bool alias = false) {
  const SectionName& section = kSectionNames[static_cast<int>(key.section)];
  return std::string("[") + (alias && section.alias != nullptr ? section.alias : section.name) +
         "]\r\n";
}

std::string KeyLine(const SettingsKey& key, const std::string& value) {
  return std::string(key.name) + "=" + value + "\r\n";
}

// The values the key may take in the tests: each of its words, or three colours.
std::vector<std::string> ValuesOf(const SettingsKey& key) {
  std::vector<std::string> values;
  if (key.kind == KeyKind::kWord) {
    for (int32_t at = 0; at < key.wordCount; ++at)
      values.push_back(key.words[at].text);
  } else {
    values = {key.defaultText, "#102030", "1, 2 ,3"};
  }
  return values;
}

TEST(SettingsKeys, EveryKeyWithEachOfItsValuesReadsAsTheReferenceReadsIt) {
  const reference::Settings defaults = ReadByThePlugin("");
  ASSERT_EQ(defaults, reference::Settings{});
  for (const SettingsKey& key : kSettingsKeys) {
    SCOPED_TRACE(key.name);
    for (const std::string& value : ValuesOf(key)) {
      const std::string text = SectionLine(key) + KeyLine(key, value);
      EXPECT_TRUE(ReadAlike(text));
      EXPECT_TRUE(ReadAlike(Upper(text))) << "in any case";
      EXPECT_TRUE(ReadAlike(SectionLine(key, true) + " " + key.name + " =\t" + value + " ; note\n"))
          << "spaces, a comment and the section's other name";
      // Each value but the default makes a difference, which the comparison sees.
      const bool isDefault = key.kind == KeyKind::kWord && value == key.defaultText;
      EXPECT_EQ(ReadByThePlugin(text) == defaults, isDefault) << value;
    }
  }
}

TEST(SettingsKeys, AValueNoneOfTheKeysOwnGivesItsDefault) {
  for (const SettingsKey& key : kSettingsKeys) {
    SCOPED_TRACE(key.name);
    const std::string other = ValuesOf(key).back();  // not the default
    for (const char* bad : {"", "x", "lundi", "#12345", "256,0,0", "on off", "\x82\x60"}) {
      const std::string text = SectionLine(key) + KeyLine(key, other) + KeyLine(key, bad);
      EXPECT_TRUE(ReadAlike(text));
      EXPECT_EQ(ReadByThePlugin(text), reference::Settings{}) << "after another value: " << bad;
    }
    // Only in its own section.
    for (const SectionName& section : kSectionNames) {
      if (&section == &kSectionNames[static_cast<int>(key.section)])
        continue;
      const std::string text = std::string("[") + section.name + "]\n" + KeyLine(key, other);
      EXPECT_TRUE(ReadAlike(text));
      EXPECT_EQ(ReadByThePlugin(text), reference::Settings{}) << section.name;
    }
  }
}

// Every key set at once, each to its last value, in one file: none overwrites another.
TEST(SettingsKeys, AllKeysInOneFile) {
  std::string text;
  for (const SettingsKey& key : kSettingsKeys)
    text += SectionLine(key) + KeyLine(key, ValuesOf(key).back());
  EXPECT_TRUE(ReadAlike(text));
  EXPECT_TRUE(ReadAlike("[daysoff]\n12-29\n" + text + "[daysoff]\n2027-05-06=x\n"));
}

// What the table gives a program that edits the file.
TEST(SettingsKeys, WhatAnEditorLooksUp) {
  EXPECT_EQ(SectionNamed("Colors"), SettingsSection::kColours);
  EXPECT_EQ(SectionNamed("DAYSOFF"), SettingsSection::kDaysOff);
  EXPECT_EQ(SectionNamed("holidays"), SettingsSection::kCount);
  for (const SettingsKey& key : kSettingsKeys) {
    EXPECT_EQ(FindSettingsKey(key.section, Upper(key.name).c_str()), &key);
    EXPECT_EQ(SectionNamed(kSectionNames[static_cast<int>(key.section)].name), key.section);
    for (int32_t at = 0; at < key.wordCount; ++at) {
      EXPECT_EQ(WordValue(key, Upper(key.words[at].text).c_str()), key.words[at].value);
      EXPECT_STREQ(WordOf(key, key.words[at].value), key.words[at].text);
    }
    if (key.kind == KeyKind::kWord) {
      EXPECT_EQ(WordValue(key, "neither"), key.words[0].value) << key.name;
    } else {
      char text[8];
      WriteColourText(key.ownColour, text);
      EXPECT_STREQ(text, key.defaultText);
    }
  }
  EXPECT_EQ(FindSettingsKey(SettingsSection::kMemo, "holidays"), nullptr);
  const SettingsKey& weekStart = *FindSettingsKey(SettingsSection::kCalendar, "weekstart");
  EXPECT_EQ(WordValue(weekStart, "Locale"), kWeekStartOfLocale);
  char text[8];
  WriteColourText(0x00563412, text);  // COLORREF: blue 0x56, green 0x34, red 0x12
  EXPECT_STREQ(text, "#123456");

  for (const char* date : {"12-29", "02-29", "0001-01-01", "9999-12-31", " 2027-05-06 "})
    EXPECT_TRUE(IsDayOffDate(date)) << date;
  for (const char* date : {"", "12-32", "02-30", "2027-02-29", "0000-01-01", "1-03", "12/29",
                           "12-29=note", "12-29\n12-30", "12-29x", "\x82\x50\x82\x51-29"})
    EXPECT_FALSE(IsDayOffDate(date)) << date;
}

}  // namespace
