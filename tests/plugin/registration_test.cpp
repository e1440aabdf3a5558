// Registering the target file: results, the owned path and grid, and the companion files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "plugin/target_name.h"
#include "tests/support/plugin_fixture.h"

namespace fs = std::filesystem;

namespace {

class RegistrationTest : public PluginTest {
 protected:
  int32_t Register(std::string_view fileName) {
    return RegistTargetFile(HostPathOf(fileName).c_str());
  }
  bool Exists(std::string_view fileName) const { return fs::exists(dir() / fileName); }
  size_t FileCount() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir()), {}));
  }
  static int32_t GridFirstDay() { return pluginState.monthGrid->firstDayNumber; }
};

struct CompanionCase {
  const char* name;
  const char* first;
  const char* second;
  int32_t year;
  int32_t month;
};

TEST_F(RegistrationTest, RecognisedMonthBuildsItsGridAndTheNextTwoMonthsFiles) {
  const CompanionCase cases[] = {
      {"200212.MEQ", "200301.MEQ", "200302.MEQ", 2002, 12},
      {"200211.MEQ", "200212.MEQ", "200301.MEQ", 2002, 11},
      {"999912.MEQ", "1000001.MEQ", "1000002.MEQ", 9999, 12},
      {"000101.MEQ", "000102.MEQ", "000103.MEQ", 1, 1},
      {"200212.txt", "200301.MEQ", "200302.MEQ", 2002, 12},  // the extension is not examined
      {"20021x.MEQ", "200202.MEQ", "200203.MEQ", 2002, 1},   // "1x" reads as 1
  };
  for (const CompanionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Register(c.name), 1);
    ASSERT_NE(pluginState.monthGrid, nullptr);
    EXPECT_EQ(GridFirstDay(), DayNumberFromDate(c.year, c.month, 1));
    EXPECT_EQ(pluginState.monthGrid->layoutMode, 0);
    EXPECT_EQ(pluginState.monthGrid->weekStart, 0);
    EXPECT_STREQ(pluginState.targetPath, HostPathOf(c.name).c_str());
    EXPECT_TRUE(Exists(c.first));
    EXPECT_TRUE(Exists(c.second));
    EXPECT_EQ(fs::file_size(dir() / c.first), 0u);
  }
}

TEST_F(RegistrationTest, UnrecognisedNamesKeepThePathButBuildNothing) {
  struct Case {
    const char* name;
    int32_t result;
  };
  const Case cases[] = {
      {"2002.MEQ", 1},  // not ten bytes: accepted, shows the not-recognised message
      {"200212.MEQX", 1}, {"200213.MEQ", 0},  // month out of range
      {"200200.MEQ", 0},  {"000012.MEQ", 0},  // year 0
      {"-00112.MEQ", 0},                      // year -1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Register(c.name), c.result);
    EXPECT_EQ(pluginState.monthGrid, nullptr);
    EXPECT_STREQ(pluginState.targetPath, HostPathOf(c.name).c_str());
    EXPECT_EQ(FileCount(), 0u);
  }
}

TEST_F(RegistrationTest, EmptyOrNullPathRegistersNothingAndAnswersZero) {
  ASSERT_EQ(Register("200212.MEQ"), 1);
  EXPECT_EQ(RegistTargetFile(""), 0);
  EXPECT_EQ(pluginState.targetPath, nullptr);
  EXPECT_EQ(pluginState.monthGrid, nullptr);
  ASSERT_EQ(Register("200212.MEQ"), 1);
  EXPECT_EQ(RegistTargetFile(nullptr), 0);
  EXPECT_EQ(pluginState.targetPath, nullptr);
  EXPECT_EQ(pluginState.monthGrid, nullptr);
}

TEST_F(RegistrationTest, EachAllocationFailureHasItsDocumentedOutcome) {
  struct Case {
    int64_t failing;  // which allocation of the registration fails
    int32_t result;
    bool path;
    bool grid;
    bool companions;
  };
  const Case cases[] = {
      {1, 0, false, false, false},  // the path copy
      {2, 0, true, false, true},    // the grid: companion files are still made
      {3, 1, true, true, false},    // the companion name buffer: no companion files
      {4, 1, true, true, true},     // no fourth allocation
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    fs::remove(dir() / "200301.MEQ");
    fs::remove(dir() / "200302.MEQ");
    RegistTargetFile("");  // start from no registration
    portable::FailAllocationNumber(c.failing);
    EXPECT_EQ(Register("200212.MEQ"), c.result);
    EXPECT_EQ(pluginState.targetPath != nullptr, c.path);
    EXPECT_EQ(pluginState.monthGrid != nullptr, c.grid);
    EXPECT_EQ(Exists("200301.MEQ"), c.companions);
    EXPECT_EQ(Exists("200302.MEQ"), c.companions);
  }
}

TEST_F(RegistrationTest, ExistingCompanionFilesKeepTheirContent) {
  WriteFile(dir() / "200301.MEQ", "keep me\r\n");
  ASSERT_EQ(Register("200212.MEQ"), 1);
  EXPECT_EQ(ReadFile(dir() / "200301.MEQ"), "keep me\r\n");
  EXPECT_TRUE(Exists("200302.MEQ"));
}

TEST_F(RegistrationTest, BareNameWorksRelativeToTheCurrentDirectory) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir());
  EXPECT_EQ(RegistTargetFile("200212.MEQ"), 1);
  fs::current_path(previous);
  ASSERT_NE(pluginState.monthGrid, nullptr);
  EXPECT_TRUE(Exists("200301.MEQ"));
  EXPECT_TRUE(Exists("200302.MEQ"));
}

TEST_F(RegistrationTest, ForwardSlashesDoNotSeparate) {
  const std::string path = dir().string() + "/200212.MEQ";  // the whole path is the name part
  EXPECT_EQ(RegistTargetFile(path.c_str()), 1);
  EXPECT_EQ(pluginState.monthGrid, nullptr);
  EXPECT_EQ(FileCount(), 0u);
}

TEST_F(RegistrationTest, TrailByte5CInTheNameIsNoSeparator) {
  // ソ (0x83 0x5C) followed by "2002.MEQ": the name part is those ten bytes; the year reads 0.
  const std::string name =
      "\x83\x5c"
      "2002.MEQ";
  EXPECT_EQ(Register(name), 0);
  EXPECT_STREQ(FileNamePart(pluginState.targetPath), name.c_str());
  EXPECT_EQ(pluginState.monthGrid, nullptr);
}

TEST_F(RegistrationTest, The5CByteSeparatesInASingleByteCodePage) {
  portable::SetCodePage(portable::CodePage::kSingleByte);
  EXPECT_EQ(Register("\x83\x5c"
                     "2002.MEQ"),
            1);  // name part "2002.MEQ": eight bytes
  EXPECT_STREQ(FileNamePart(pluginState.targetPath), "2002.MEQ");
  EXPECT_EQ(pluginState.monthGrid, nullptr);
}

TEST_F(RegistrationTest, DirectoryWithTrailByte5CGetsTheCompanionFiles) {
  const std::string table = "\x95\x5c";  // 表
  fs::create_directory(dir() / table);
  EXPECT_EQ(Register(table + "\\200212.MEQ"), 1);
  ASSERT_NE(pluginState.monthGrid, nullptr);
  EXPECT_EQ(GridFirstDay(), DayNumberFromDate(2002, 12, 1));
  EXPECT_TRUE(fs::exists(dir() / table / "200301.MEQ"));
  EXPECT_TRUE(fs::exists(dir() / table / "200302.MEQ"));
}

TEST_F(RegistrationTest, FailedRegistrationAfterAGoodOneLeavesNoGrid) {
  ASSERT_EQ(Register("200212.MEQ"), 1);
  EXPECT_EQ(Register("200213.MEQ"), 0);
  EXPECT_EQ(pluginState.monthGrid, nullptr);
}

TEST_F(RegistrationTest, ReregistrationStopsTheTimerAndResetsTheTickerState) {
  portable::BalloonHost host;
  ASSERT_EQ(Register("200212.MEQ"), 1);
  host.Paint();
  host.Paint();
  ASSERT_EQ(pluginState.timerActive, 1);
  ASSERT_TRUE(portable::FindTimer(host.window(), 1).has_value());
  const int32_t offset = pluginState.memoScrollOffset;
  const platform::Rect memoRect = pluginState.memoRect;

  ASSERT_EQ(Register("200301.MEQ"), 1);
  EXPECT_FALSE(portable::FindTimer(host.window(), 1).has_value());
  EXPECT_EQ(pluginState.timerActive, 0);
  EXPECT_EQ(pluginState.hostWindow, nullptr);
  EXPECT_EQ(pluginState.firstPaintPending, 1);
  EXPECT_EQ(pluginState.memoScrollOffset, offset);  // until the next first paint
  EXPECT_EQ(pluginState.memoRect.bottom, memoRect.bottom);
}

TEST(TargetNameTest, NamePartFollowsTheLastSeparatingBackslash) {
  portable::ResetSimulation();
  struct Case {
    const char* path;
    const char* namePart;
  };
  const Case cases[] = {
      {"D:\\memo\\200212.MEQ", "200212.MEQ"},
      {"200212.MEQ", "200212.MEQ"},
      {"D:200212.MEQ", "D:200212.MEQ"},  // a drive's colon does not separate
      {"D:/memo/200212.MEQ", "D:/memo/200212.MEQ"},
      {"dir\\", ""},
      {"a\\\x83\x5c"
       "b",
       "\x83\x5c"
       "b"},                                   // ソ ends in 0x5C
      {"\x95\x5c\\200212.MEQ", "200212.MEQ"},  // 表 then a separator
      {"\x81\x81\x5c"
       "x",
       "x"},  // 0x81 0x81 is one character; the 0x5C after it separates
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_STREQ(FileNamePart(c.path), c.namePart);
  }
}

TEST(TargetNameTest, TrailBytePositionFollowsTheCharacterWalk) {
  portable::ResetSimulation();
  const char text[] = "a\x83\x5c\x95\x5c\\b";  // a ソ 表 \ b
  const int32_t expected[] = {0, 0, 1, 0, 1, 0, 0};
  for (size_t at = 0; at < sizeof expected / sizeof expected[0]; ++at) {
    SCOPED_TRACE(at);
    EXPECT_EQ(IsTrailBytePosition(text, at), expected[at]);
  }
}

TEST(TargetNameTest, DecimalFieldsReadLikeAtoi) {
  struct Case {
    const char* bytes;
    size_t count;
    int32_t value;
  };
  const Case cases[] = {
      {"2002", 4, 2002}, {"0012", 4, 12}, {" 999", 4, 999},  {"1x.M", 2, 1},
      {"-001", 4, -1},   {"+12", 3, 12},  {"\t\n\v7", 4, 7}, {"x123", 4, 0},
      {"--12", 4, 0},    {"12", 2, 12},   {"- 12", 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ReadDecimalField(c.bytes, c.count), c.value);
  }
}

}  // namespace
