// Registering the target file: results, the owned path and grid, and the companion files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "plugin/target_name.h"
#include "tests/sim_fixture/plugin_fixture.h"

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

// Every way a registration can end. Each case starts from a good registration in an empty
// directory, so a registration that builds no grid also shows that the earlier month is gone.
TEST_F(RegistrationTest, EachOutcomeHasItsResultPathGridAndCompanionFiles) {
  struct Case {
    const char* reason;
    std::string path;
    int64_t failing;  // which allocation of the registration fails; 0: none
    int32_t result;
    bool pathKept;
    bool grid;
    bool companions;  // 200301.MEQ and 200302.MEQ, the only files a case may make
  };
  const std::string december = HostPathOf("200212.MEQ");
  const Case cases[] = {
      {"recognised", december, 0, 1, true, true, true},
      {"three allocations in all: a fourth failure is none", december, 4, 1, true, true, true},
      {"the path copy fails", december, 1, 0, false, false, false},
      {"the grid fails: the companion files are still made", december, 2, 0, true, false, true},
      {"the companion name buffer fails", december, 3, 1, true, true, false},
      // A name part that is not ten bytes is accepted and paints the not-recognised message.
      {"eight bytes", HostPathOf("2002.MEQ"), 0, 1, true, false, false},
      {"eleven bytes", HostPathOf("200212.MEQX"), 0, 1, true, false, false},
      {"forward slashes: the whole path is the name part", dir().string() + "/200212.MEQ", 0, 1,
       true, false, false},
      {"month 13", HostPathOf("200213.MEQ"), 0, 0, true, false, false},
      {"month 0", HostPathOf("200200.MEQ"), 0, 0, true, false, false},
      {"year 0", HostPathOf("000012.MEQ"), 0, 0, true, false, false},
      {"year -1", HostPathOf("-00112.MEQ"), 0, 0, true, false, false},
      // ソ (0x83 0x5C) ends in a 0x5C byte that does not separate: the name part is the ten
      // bytes of ソ2002.MEQ, and its year reads 0.
      {"year 0 after a trail byte 0x5C", HostPathOf(std::string("\x83\x5c") + "2002.MEQ"), 0, 0,
       true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    ASSERT_EQ(Register("200212.MEQ"), 1);
    for (const auto& file : fs::directory_iterator(dir()))
      fs::remove(file.path());

    simulated_windows::FailCall(simulated_windows::PlatformCall::HeapAllocate, c.failing);
    EXPECT_EQ(RegistTargetFile(c.path.c_str()), c.result);
    simulated_windows::StopFailingCalls();
    if (c.pathKept)
      EXPECT_STREQ(pluginState.targetPath, c.path.c_str());
    else
      EXPECT_EQ(pluginState.targetPath, nullptr);
    EXPECT_EQ(pluginState.monthGrid != nullptr, c.grid);
    EXPECT_EQ(FileCount(), c.companions ? 2u : 0u);
    EXPECT_EQ(Exists("200301.MEQ"), c.companions);
    EXPECT_EQ(Exists("200302.MEQ"), c.companions);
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

TEST_F(RegistrationTest, The5CByteSeparatesInASingleByteCodePage) {
  simulated_windows::SetCodePage(simulated_windows::CodePage::kSingleByte);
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

TEST_F(RegistrationTest, ReregistrationStopsTheTimerAndResetsTheTickerState) {
  host_sim::BalloonHost host;
  ASSERT_EQ(Register("200212.MEQ"), 1);
  host.Paint();
  host.Paint();
  ASSERT_EQ(pluginState.timerActive, 1);
  ASSERT_TRUE(simulated_windows::FindTimer(host.window(), 1).has_value());
  const int32_t offset = pluginState.memoScrollOffset;
  const platform::Rect memoRect = pluginState.memoRect;

  ASSERT_EQ(Register("200301.MEQ"), 1);
  EXPECT_FALSE(simulated_windows::FindTimer(host.window(), 1).has_value());
  EXPECT_EQ(pluginState.timerActive, 0);
  EXPECT_EQ(pluginState.hostWindow, nullptr);
  EXPECT_EQ(pluginState.firstPaintPending, 1);
  EXPECT_EQ(pluginState.memoScrollOffset, offset);  // until the next first paint
  EXPECT_EQ(pluginState.memoRect.bottom, memoRect.bottom);
}

TEST(TargetNameTest, NamePartFollowsTheLastSeparatingBackslash) {
  simulated_windows::ResetSimulation();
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
       "x"},                          // 0x81 0x81 is one character; the 0x5C after it separates
      {"a\x83\x5c\x95\x5c\\b", "b"},  // a ソ 表 \ b: two trail bytes 0x5C, then a separator
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_STREQ(FileNamePart(c.path), c.namePart);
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
