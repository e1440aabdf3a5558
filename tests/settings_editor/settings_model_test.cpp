// The settings as the program edits them: read from a file as the plug-in reads it, and the
// changes that a difference makes, in the table's words.
#include "settings_editor/settings_model.h"

#include <gtest/gtest.h>

#include "test_codec.h"

namespace {

using settings_editor::ChangesBetween;
using settings_editor::EditedSettings;
using settings_editor::ReadEditedSettings;

int32_t KeyIndex(const char* name) {
  for (int32_t at = 0; at < kSettingsKeyCount; ++at) {
    if (std::string(kSettingsKeys[at].name) == name)
      return at;
  }
  ADD_FAILURE() << "no key " << name;
  return 0;
}

std::string Edited(const std::string& file, const EditedSettings& edited) {
  std::string bytes;
  std::string failure;
  EXPECT_TRUE(settings_editor::EditSettings(
      file, ChangesBetween(ReadEditedSettings(file, TableCodec()), edited), TableCodec(), &bytes,
      &failure));
  return bytes;
}

TEST(EditedSettings, ReadsEveryKeyAsThePluginDoes) {
  const std::string file =
      "[calendar]\nholidays=CURRENT\ntoday=yes\nweekstart=locale\nmonth=current\n[memo]\n"
      "marks=on\n[colors]\npanel=0,0,64\nmemo=#12345\n[daysoff]\n12-29 ; x\n2027-05-06=a\n";
  const EditedSettings read = ReadEditedSettings(file, TableCodec());
  EXPECT_EQ(read.words[KeyIndex("holidays")], static_cast<int32_t>(HolidayRules::kCurrentLaw));
  EXPECT_EQ(read.words[KeyIndex("today")], 0);  // not one of its words: the default
  EXPECT_EQ(read.words[KeyIndex("weekstart")], kWeekStartOfLocale);
  EXPECT_EQ(read.words[KeyIndex("month")], static_cast<int32_t>(MonthShown::kToday));
  EXPECT_EQ(read.words[KeyIndex("marks")], 1);
  EXPECT_TRUE(read.colours.Has(ColourKey::kPanel));
  EXPECT_EQ(read.colours.colour[static_cast<int32_t>(ColourKey::kPanel)], 0x400000u);
  EXPECT_FALSE(read.colours.Has(ColourKey::kMemo));
  EXPECT_EQ(read.daysOff, (std::vector<std::string>{"12-29", "2027-05-06=a"}));
  EXPECT_EQ(ReadEditedSettings("", TableCodec()), EditedSettings{});
}

TEST(EditedSettings, WritesOnlyWhatDiffers) {
  const std::string file =
      "; mine\n[calendar]\nweekstart=lundi ; typo\n[colours]\npanel=#000040\ntoday=#00FF00\n";
  EditedSettings edited = ReadEditedSettings(file, TableCodec());
  // Unchanged, even the typo stays: the program shows its default and writes nothing.
  EXPECT_EQ(Edited(file, edited), file);

  edited.words[KeyIndex("weekstart")] = kWeekStartOfLocale;
  edited.words[KeyIndex("marks")] = 1;
  edited.colours.chosen &= ~(1u << static_cast<int32_t>(ColourKey::kPanel));  // back to default
  edited.colours.chosen |= 1u << static_cast<int32_t>(ColourKey::kMark);
  edited.colours.colour[static_cast<int32_t>(ColourKey::kMark)] = 0x0080FF;  // RGB(255,128,0)
  edited.daysOff = {"12-29=x"};
  EXPECT_EQ(Edited(file, edited),
            "; mine\n[calendar]\nweekstart=locale ; typo\n[colours]\ntoday=#00FF00\nmark=#FF8000\n"
            "\n[memo]\nmarks=on\n\n[daysoff]\n12-29=x\n");
}

struct DayOffCase {
  const char* date;
  const char* note;
  settings_editor::DayOffProblem problem;
};

TEST(CheckDayOff, RefusesWhatThePluginWouldNotRead) {
  using settings_editor::DayOffProblem;
  const DayOffCase cases[] = {
      {"12-29", "", DayOffProblem::kNone},
      {" 02-29 ", "leap years", DayOffProblem::kNone},
      {"2027-05-06", "\xE5\x89\xB5", DayOffProblem::kNone},
      {"9999-12-31", "", DayOffProblem::kNone},
      {"12-32", "", DayOffProblem::kNoDate},
      {"2027-02-29", "", DayOffProblem::kNoDate},
      {"0000-01-01", "", DayOffProblem::kNoDate},
      {"1-2", "", DayOffProblem::kNoDate},
      {"12/29", "", DayOffProblem::kNoDate},
      {"", "", DayOffProblem::kNoDate},
      {"12-29=x", "", DayOffProblem::kNoDate},
      {"12-29", "a;b", DayOffProblem::kNoteCut},
      {"12-29", "#1", DayOffProblem::kNoteCut},
  };
  for (const DayOffCase& entry : cases) {
    EXPECT_EQ(settings_editor::CheckDayOff(entry.date, entry.note), entry.problem)
        << entry.date << " / " << entry.note;
  }
  std::string date;
  std::string note;
  settings_editor::SplitDayOffLine(" 12-29 = year end ", &date, &note);
  EXPECT_EQ(date, "12-29");
  EXPECT_EQ(note, "year end");
  EXPECT_EQ(settings_editor::DayOffLine(" 12-29 ", " year end "), "12-29=year end");
  EXPECT_EQ(settings_editor::DayOffLine("12-29", " "), "12-29");
}

}  // namespace
