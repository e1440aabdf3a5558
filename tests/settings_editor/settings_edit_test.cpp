// The editor of the settings file: each file of the table, edited, against the literal text it
// must become; what was not changed stays byte for byte.
#include "settings_editor/settings_edit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "test_codec.h"

namespace {

using settings_editor::KeyChange;
using settings_editor::SettingsChanges;

// A UTF-16 text as the bytes of a file: the mark, then each code unit in the byte order given.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

const std::vector<std::string> kCalendar = {"calendar"};
const std::vector<std::string> kMemo = {"memo"};
const std::vector<std::string> kColours = {"colours", "colors"};
const std::vector<std::string> kDaysOff = {"daysoff"};

SettingsChanges Keys(std::vector<KeyChange> keys) {
  SettingsChanges changes;
  changes.keys = std::move(keys);
  return changes;
}

SettingsChanges DaysOff(std::vector<std::string> entries, std::vector<KeyChange> keys = {}) {
  SettingsChanges changes = Keys(std::move(keys));
  changes.replaceDaysOff = true;
  changes.daysOffSections = kDaysOff;
  changes.daysOff = std::move(entries);
  return changes;
}

// Shift-JIS texts: "; 祝日" and "; 年末", "創立記念日".
const std::string kSjisHolidayComment = "; \x8F\x6A\x93\xFA";
const std::string kSjisYearEnd = "; \x94\x4E\x96\x96";
const std::string kSjisFoundingDay = "\x91\x6E\x97\xA7\x8B\x4C\x94\x4F\x93\xFA";
const std::string kUtf8FoundingDay = "\xE5\x89\xB5\xE7\xAB\x8B\xE8\xA8\x98\xE5\xBF\xB5\xE6\x97\xA5";

struct EditCase {
  const char* name;
  std::string file;
  SettingsChanges changes;
  std::string expected;
  // Lines of the file that the edit changes or removes; all the others must be found again,
  // whole and in their order.
  size_t changedLines;
};
// Named in the test's listing by its name, not by its bytes.
void PrintTo(const EditCase& edit, std::ostream* out) {
  *out << edit.name;
}

std::vector<EditCase> EditCases() {
  return {
      {"ShiftJisCrLfKeepsCommentsAndAddsKeyAtSectionEnd",
       kSjisHolidayComment + "\r\n[calendar]\r\nholidays=current     " + kSjisHolidayComment +
           "\r\ntoday=mark\r\n\r\n[memo]\r\nmarks=on\r\n",
       Keys({{kCalendar, "holidays", "2002"}, {kCalendar, "weekstart", "monday"}}),
       kSjisHolidayComment + "\r\n[calendar]\r\nholidays=2002     " + kSjisHolidayComment +
           "\r\ntoday=mark\r\nweekstart=monday\r\n\r\n[memo]\r\nmarks=on\r\n",
       1},
      {"Utf8WithMarkAndLfAddsMissingSectionAtEnd",
       "\xEF\xBB\xBF[Calendar]\nholidays = current\n[extra]\nfoo=bar\n",
       Keys({{kCalendar, "holidays", "2002"}, {kColours, "panel", "#102030"}}),
       "\xEF\xBB\xBF[Calendar]\nholidays = 2002\n[extra]\nfoo=bar\n\n[colours]\npanel=#102030\n",
       1},
      {"Utf8WithoutMarkKeepsItsCharacters",
       "[daysoff]\n2027-05-06=" + kUtf8FoundingDay + "\n[memo]\nmarks=off\n",
       Keys({{kMemo, "marks", "on"}}),
       "[daysoff]\n2027-05-06=" + kUtf8FoundingDay + "\n[memo]\nmarks=on\n", 1},
      {"Utf16LittleEndianCrLf", Utf16(u"[calendar]\r\ntoday=none\r\n; \u795D\u65E5\r\n", false),
       Keys({{kCalendar, "today", "mark"}, {kCalendar, "month", "current"}}),
       Utf16(u"[calendar]\r\ntoday=mark\r\nmonth=current\r\n; \u795D\u65E5\r\n", false), 1},
      {"Utf16BigEndianGetsDayOffWithJapaneseNote",
       Utf16(u"[daysoff]\n12-29\n; \u5E74\u672B\n", true),
       DaysOff({"12-29", "2027-05-06=" + kUtf8FoundingDay}),
       Utf16(u"[daysoff]\n12-29\n2027-05-06=\u5275\u7ACB\u8A18\u5FF5\u65E5\n; \u5E74\u672B\n",
             true),
       0},
      {"KeyGivenTwiceChangesTheLastLine",
       "[calendar]\nweekstart=monday\nweekstart=tuesday ; the last counts\n",
       Keys({{kCalendar, "weekstart", "friday"}}),
       "[calendar]\nweekstart=monday\nweekstart=friday ; the last counts\n", 1},
      {"KeyInRepeatedSectionIsAddedToTheLastOne",
       "[calendar]\nholidays=current\n[memo]\nmarks=on\n[CALENDAR]\ntoday=mark\n\n; end\n",
       Keys({{kCalendar, "weekstart", "sunday"}, {kMemo, "marks", "off"}}),
       "[calendar]\nholidays=current\n[memo]\nmarks=off\n[CALENDAR]\ntoday=mark\nweekstart=sunday\n"
       "\n; end\n",
       1},
      {"FileWithoutFinalLineEndStaysWithout", "[calendar]\r\ntoday=mark",
       Keys({{kCalendar, "holidays", "current"}, {kMemo, "marks", "on"}}),
       "[calendar]\r\ntoday=mark\r\nholidays=current\r\n\r\n[memo]\r\nmarks=on", 0},
      {"LastLineWithoutLineEndReplacedInPlace", "[calendar]\nholidays=2002",
       Keys({{kCalendar, "holidays", "current"}}), "[calendar]\nholidays=current", 1},
      {"BrokenLinesAndUnknownSectionsAreKept",
       "[calendar\nholidays=current\n[calendar]\n=no key\nnot a setting\n[unknown]\nx=1\n",
       Keys({{kCalendar, "holidays", "2002"}}),
       "[calendar\nholidays=current\n[calendar]\n=no key\nnot a setting\nholidays=2002\n"
       "[unknown]\nx=1\n",
       0},
      {"ColourInSectionOfOtherSpellingKeepsComment", "[colors]\npanel = #000040 # dark\n",
       Keys({{kColours, "panel", "#102030"}, {kColours, "today", "255,0,0"}}),
       "[colors]\npanel = #102030 # dark\ntoday=255,0,0\n", 1},
      {"EmptyValueGetsTheNewOneBeforeItsComment", "[calendar]\nholidays=   ; not yet\n",
       Keys({{kCalendar, "holidays", "current"}}), "[calendar]\nholidays=current   ; not yet\n", 1},
      {"NewFileIsShiftJisWithCrLf", "",
       DaysOff({"2027-05-06=" + kUtf8FoundingDay}, {{kCalendar, "holidays", "current"}}),
       "[calendar]\r\nholidays=current\r\n[daysoff]\r\n2027-05-06=" + kSjisFoundingDay + "\r\n", 0},
      {"DaysOffKeepTheirLinesAndComments",
       "[daysoff]\r\n12-29\r\n12-30 " + kSjisYearEnd + "\r\n; keep\r\n01-03\r\n",
       DaysOff({"12-29", "12-31", "01-03", "2027-05-06=" + kUtf8FoundingDay}),
       "[daysoff]\r\n12-29\r\n12-31 " + kSjisYearEnd +
           "\r\n; keep\r\n01-03\r\n2027-05-06=" + kSjisFoundingDay + "\r\n",
       1},
      {"RemovedDaysOffTakeTheirLines", "[daysoff]\n12-29\n12-30\n; keep\n01-03\n[memo]\n",
       DaysOff({"12-29"}), "[daysoff]\n12-29\n; keep\n[memo]\n", 2},
      {"DayOffAddedBeforeTheFirstKeptOne", "[daysoff]\n12-30\n", DaysOff({"12-29", "12-30"}),
       "[daysoff]\n12-29\n12-30\n", 0},
      {"DaysOffSectionMissingInCrFile", "[calendar]\rtoday=mark\r", DaysOff({"12-29"}),
       "[calendar]\rtoday=mark\r\r[daysoff]\r12-29\r", 0},
      {"RemovedKeyTakesEveryLineOfItsOwn",
       "[colours]\r\npanel=#000040\r\n; dark\r\nPanel = 1,2,3 ; again\r\nmemo=#FFFF00\r\n"
       "[other]\r\npanel=#000000\r\n",
       Keys({{kColours, "panel", "", true}}),
       "[colours]\r\n; dark\r\nmemo=#FFFF00\r\n[other]\r\npanel=#000000\r\n", 2},
      {"Utf16OddLastByteStaysLast", Utf16(u"[calendar]\r\ntoday=mark", false) + "\x41",
       Keys({{kCalendar, "holidays", "current"}}),
       Utf16(u"[calendar]\r\ntoday=mark\r\nholidays=current", false) + "\x41", 1},
      {"DaysOffUnchangedLeaveTheFileAlone", "[daysoff]\n12-29 ; a\n12-30=x\n",
       DaysOff({"12-29", "12-30=x"}), "[daysoff]\n12-29 ; a\n12-30=x\n", 0},
  };
}

// The file's lines with their line ends (the last one may have none), in units of `width` bytes
// after a mark of `mark` bytes; the mark is a line of its own.
std::vector<std::string> LinesOf(const std::string& bytes, size_t mark, size_t width) {
  std::vector<std::string> lines = {bytes.substr(0, mark)};
  const auto unit = [&](size_t at) {
    const std::string code = bytes.substr(at, width);
    const bool bigEndian = width == 2 && bytes.rfind("\xFE\xFF", 0) == 0;
    return width == 1 ? code[0] : bigEndian ? code[1] : code[0];
  };
  const auto isZeroHigh = [&](size_t at) {
    const bool bigEndian = width == 2 && bytes.rfind("\xFE\xFF", 0) == 0;
    return width == 1 || bytes[at + (bigEndian ? 0 : 1)] == 0;
  };
  const auto isLineEnd = [&](size_t at, char c) { return isZeroHigh(at) && unit(at) == c; };
  size_t begin = mark;
  for (size_t at = mark; at + width <= bytes.size(); at += width) {
    const bool crAlone =
        isLineEnd(at, '\r') && (at + 2 * width > bytes.size() || !isLineEnd(at + width, '\n'));
    if (isLineEnd(at, '\n') || crAlone) {
      lines.push_back(bytes.substr(begin, at + width - begin));
      begin = at + width;
    }
  }
  if (begin < bytes.size())
    lines.push_back(bytes.substr(begin));
  return lines;
}

class EditTable : public testing::TestWithParam<EditCase> {};

TEST_P(EditTable, GivesTheLiteralText) {
  const EditCase& edit = GetParam();
  std::string edited;
  std::string failure;
  ASSERT_TRUE(
      settings_editor::EditSettings(edit.file, edit.changes, TableCodec(), &edited, &failure))
      << failure;
  EXPECT_EQ(edited, edit.expected);
}

TEST_P(EditTable, KeepsEveryOtherLineWholeAndInOrder) {
  const EditCase& edit = GetParam();
  std::string edited;
  std::string failure;
  ASSERT_TRUE(
      settings_editor::EditSettings(edit.file, edit.changes, TableCodec(), &edited, &failure));
  const settings_editor::TextEncoding encoding = settings_editor::DetectEncoding(edit.file);
  const size_t mark = settings_editor::MarkLength(encoding);
  const size_t width = settings_editor::UnitBytes(encoding);
  const std::vector<std::string> before = LinesOf(edit.file, mark, width);
  const std::vector<std::string> after = LinesOf(edited, mark, width);
  // A line that lost its line end at the file's end is found again with the one it got.
  size_t found = 0;
  size_t at = 0;
  for (const std::string& line : before) {
    for (size_t look = at; look < after.size(); ++look) {
      if (after[look] == line || (after[look].rfind(line, 0) == 0 && &line == &before.back())) {
        ++found;
        at = look + 1;
        break;
      }
    }
  }
  EXPECT_EQ(found + edit.changedLines, before.size());
}

TEST_P(EditTable, NoChangeKeepsEveryByte) {
  const EditCase& edit = GetParam();
  std::string edited;
  std::string failure;
  ASSERT_TRUE(
      settings_editor::EditSettings(edit.file, SettingsChanges{}, TableCodec(), &edited, &failure));
  EXPECT_EQ(edited, edit.file);
}

INSTANTIATE_TEST_SUITE_P(Files, EditTable, testing::ValuesIn(EditCases()),
                         [](const testing::TestParamInfo<EditCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(EditSettings, RefusesTextTheFileEncodingLacks) {
  // U+2000B has no code in code page 932: the Shift-JIS file cannot take it.
  std::string edited = "untouched";
  std::string failure;
  EXPECT_FALSE(settings_editor::EditSettings("[daysoff]\r\n", DaysOff({"12-29=\xF0\xA0\x80\x8B"}),
                                             TableCodec(), &edited, &failure));
  EXPECT_EQ(failure, "12-29=\xF0\xA0\x80\x8B\r\n");
  EXPECT_EQ(edited, "untouched");
  // A UTF-16 file takes it, as a surrogate pair.
  ASSERT_TRUE(settings_editor::EditSettings(Utf16(u"[daysoff]\r\n", false),
                                            DaysOff({"12-29=\xF0\xA0\x80\x8B"}), TableCodec(),
                                            &edited, &failure));
  EXPECT_EQ(edited, Utf16(u"[daysoff]\r\n12-29=\U0002000B\r\n", false));
}

struct ValueCase {
  const char* name;
  std::string file;
  std::vector<std::string> sections;
  std::string key;
  bool found;
  std::string value;
};
void PrintTo(const ValueCase& read, std::ostream* out) {
  *out << read.name;
}

class LastValueTable : public testing::TestWithParam<ValueCase> {};

TEST_P(LastValueTable, ReadsWhatThePluginReads) {
  const ValueCase& read = GetParam();
  std::string value;
  EXPECT_EQ(settings_editor::LastValueOf(read.file, read.sections, read.key, TableCodec(), &value),
            read.found);
  if (read.found) {
    EXPECT_EQ(value, read.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LastValueTable,
    testing::Values(ValueCase{"LastLineCounts",
                              "[calendar]\nweekstart=monday\nWeekStart = Friday ;x\n", kCalendar,
                              "weekstart", true, "Friday"},
                    ValueCase{"HashBeginsAColour", "[colours]\npanel= #102030#c\n", kColours,
                              "panel", true, "#102030"},
                    ValueCase{"OtherSpellingOfSection", "[Colors]\npanel=1,2,3\n", kColours,
                              "panel", true, "1,2,3"},
                    ValueCase{"UnclosedSectionIsNone", "[calendar\nholidays=current\n", kCalendar,
                              "holidays", false, ""},
                    ValueCase{"SectionWithTextAfterIsNone", "[calendar] x\nholidays=current\n",
                              kCalendar, "holidays", false, ""},
                    ValueCase{"CommentedKeyIsNone", "[calendar]\n;holidays=current\n", kCalendar,
                              "holidays", false, ""},
                    ValueCase{"Utf16Value", Utf16(u"[memo]\r\nmarks=on\r\n", false), kMemo, "marks",
                              true, "on"},
                    ValueCase{"ShiftJisValueDecoded",
                              "[x]\nnote=" + kSjisFoundingDay + "\n",
                              {"x"},
                              "note",
                              true,
                              kUtf8FoundingDay}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(DaysOffLines, ListsTheEntriesWithoutComments) {
  const std::string file =
      "[daysoff]\r\n12-29 ; x\r\n\r\n; 12-30\r\n2027-05-06=" + kSjisFoundingDay +
      "\r\n[memo]\r\n12-31\r\n[daysoff]\r\n01-02\r\n";
  EXPECT_EQ(settings_editor::DaysOffLines(file, kDaysOff, TableCodec()),
            (std::vector<std::string>{"12-29", "2027-05-06=" + kUtf8FoundingDay, "01-02"}));
}

}  // namespace
