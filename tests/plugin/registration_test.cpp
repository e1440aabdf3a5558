// Registering the target file: results, the owned path and grid, and the companion files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "plugin/refresh_timer.h"
#include "plugin/target_name.h"
#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/cp932_text.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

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

  // One paint of the balloon; answers the memo lines it drew.
  std::vector<std::string> Paint() {
    simulated_windows::ClearOperations();
    Draw(dc_.handle(), kContent);
    return recorded::MemoLineTexts();
  }

  // The paint drew the month's calendar, Sunday first: its caption, and each of its days in the
  // cell of its weekday, as std::chrono lays the month out.
  static void ExpectCalendarOf(int32_t year, int32_t month) {
    char caption[32];
    std::snprintf(caption, sizeof caption, "%02d年%02d月", year % 100, month);
    EXPECT_EQ(recorded::Captions(), std::vector<std::string>{reference::Cp932(caption)});
    const reference::MonthLayout layout = reference::LayOutMonth(year, month, 0);
    const std::vector<recorded::DrawnText> cells = recorded::DayCells(kContent.top);
    ASSERT_EQ(cells.size(), static_cast<size_t>(layout.dayCount));
    for (int32_t day = 1; day <= layout.dayCount; ++day) {
      SCOPED_TRACE(testing::Message() << "day " << day);
      const recorded::DrawnText& cell = cells[static_cast<size_t>(day - 1)];
      const int32_t index = (layout.firstRow - 1) * 7 + layout.firstColumn - 1 + day - 1;
      EXPECT_EQ(cell.text, std::to_string(day));
      EXPECT_EQ(cell.deviceLeft, 4 + 24 * (index % 7));
      EXPECT_EQ(cell.deviceTop, kContent.top + 36 + 18 * (index / 7));
    }
  }

  static constexpr platform::Rect kContent{0, 0, 420, 160};
  simulated_windows::RecordingDeviceContext dc_;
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
    // Each month in a folder of its own, its file a memo that names it.
    const std::string folder = std::string("of ") + c.name;
    fs::create_directory(dir() / folder);
    WriteFile(dir() / folder / c.name, std::string("the memo of ") + c.name + "\n");
    EXPECT_EQ(Register(folder + "\\" + c.name), 1);
    EXPECT_EQ(Paint(), std::vector<std::string>{std::string("the memo of ") + c.name});
    ExpectCalendarOf(c.year, c.month);
    EXPECT_TRUE(fs::exists(dir() / folder / c.first));
    EXPECT_TRUE(fs::exists(dir() / folder / c.second));
    EXPECT_EQ(fs::file_size(dir() / folder / c.first), 0u);
  }
}

// Every way a registration can end. Each case starts from a good registration, then leaves only
// the memo of December 2002 in the directory, so a registration that builds no grid also shows
// that the earlier month is gone. What the plug-in keeps shows in its heap blocks (the path's
// copy, of the path's length, and the grid) and in the next paint: the month and the memo at
// the path kept, or the message.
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
    WriteFile(dir() / "200212.MEQ", "the memo of December\n");

    simulated_windows::FailCall(simulated_windows::PlatformCall::HeapAllocate, c.failing);
    EXPECT_EQ(RegistTargetFile(c.path.c_str()), c.result);
    simulated_windows::StopFailingCalls();
    const int64_t pathBytes = c.pathKept ? static_cast<int64_t>(c.path.size() + 1) : 0;
    const int64_t gridBytes = c.grid ? static_cast<int64_t>(sizeof(MonthGrid)) : 0;
    EXPECT_EQ(simulated_windows::LiveAllocations(), int{c.pathKept} + int{c.grid});
    EXPECT_EQ(simulated_windows::LiveAllocatedBytes(), pathBytes + gridBytes);
    EXPECT_EQ(FileCount(), c.companions ? 3u : 1u);
    EXPECT_EQ(Exists("200301.MEQ"), c.companions);
    EXPECT_EQ(Exists("200302.MEQ"), c.companions);
    const std::vector<std::string> memo = Paint();
    if (c.grid) {
      // Every case with a grid registers December's memo.
      EXPECT_EQ(memo, std::vector<std::string>{"the memo of December"});
      ExpectCalendarOf(2002, 12);
    } else {
      EXPECT_TRUE(recorded::OnlyTheMessage(kContent));
    }
  }
}

// The earlier month is let go: no heap block is left, and a paint shows the message.
TEST_F(RegistrationTest, EmptyOrNullPathRegistersNothingAndAnswersZero) {
  for (const char* path : {"", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(path == nullptr ? "null" : "empty");
    ASSERT_EQ(Register("200212.MEQ"), 1);
    ASSERT_EQ(simulated_windows::LiveAllocations(), 2);
    EXPECT_EQ(RegistTargetFile(path), 0);
    EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
    Paint();
    EXPECT_TRUE(recorded::OnlyTheMessage(kContent));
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
  WriteFile("200212.MEQ", "a memo by its bare name\n");
  EXPECT_EQ(RegistTargetFile("200212.MEQ"), 1);
  const std::vector<std::string> memo = Paint();
  fs::current_path(previous);
  EXPECT_EQ(memo, std::vector<std::string>{"a memo by its bare name"});
  ExpectCalendarOf(2002, 12);
  EXPECT_TRUE(Exists("200301.MEQ"));
  EXPECT_TRUE(Exists("200302.MEQ"));
}

TEST_F(RegistrationTest, The5CByteSeparatesInASingleByteCodePage) {
  simulated_windows::SetCodePage(simulated_windows::CodePage::kSingleByte);
  EXPECT_EQ(Register("\x83\x5c"
                     "2002.MEQ"),
            1);  // name part "2002.MEQ": eight bytes
  Paint();
  EXPECT_TRUE(recorded::OnlyTheMessage(kContent));
  EXPECT_EQ(FileCount(), 0u);  // no companion files either
}

TEST_F(RegistrationTest, DirectoryWithTrailByte5CGetsTheCompanionFiles) {
  const std::string table = "\x95\x5c";  // 表
  fs::create_directory(dir() / table);
  WriteFile(dir() / table / "200212.MEQ", "the memo in the folder\n");
  EXPECT_EQ(Register(table + "\\200212.MEQ"), 1);
  EXPECT_EQ(Paint(), std::vector<std::string>{"the memo in the folder"});
  ExpectCalendarOf(2002, 12);
  EXPECT_TRUE(fs::exists(dir() / table / "200301.MEQ"));
  EXPECT_TRUE(fs::exists(dir() / table / "200302.MEQ"));
}

// A new registration stops the timer at once; a tick still on its way repaints nothing, and the
// next paint is a first one: the new memo from its first line, the balloon looked up again and
// the timer started with its first period.
TEST_F(RegistrationTest, ReregistrationStopsTheTimerAndResetsTheTickerState) {
  host_sim::BalloonHost host;
  WriteFile(dir() / "200212.MEQ", "P\nQ\nR\n");
  WriteFile(dir() / "200301.MEQ", "X\nY\nZ\n");
  ASSERT_EQ(Register("200212.MEQ"), 1);
  host.Paint();
  host.Paint();
  ASSERT_TRUE(simulated_windows::FindTimer(host.window(), 1).has_value());

  ASSERT_EQ(Register("200301.MEQ"), 1);
  EXPECT_FALSE(simulated_windows::FindTimer(host.window(), 1).has_value());
  const size_t invalidations = simulated_windows::Invalidations().size();
  RefreshTimerProc(host.window(), 0x113, 1, 0);
  EXPECT_EQ(simulated_windows::Invalidations().size(), invalidations);
  EXPECT_EQ(host.paints(), 2);

  const int64_t lookups = simulated_windows::CountedWindowQueries().enumerations;
  const size_t timerEvents = simulated_windows::TimerEvents().size();
  simulated_windows::ClearOperations();
  host.Paint();
  ASSERT_FALSE(recorded::MemoLines().empty());
  EXPECT_EQ(recorded::MemoLines().front().text, "X");
  EXPECT_EQ(simulated_windows::CountedWindowQueries().enumerations, lookups + 1);
  ASSERT_EQ(simulated_windows::TimerEvents().size(), timerEvents + 1);
  EXPECT_EQ(simulated_windows::TimerEvents().back().kind, simulated_windows::TimerEventKind::kSet);
  EXPECT_EQ(simulated_windows::TimerEvents().back().period, 2500u);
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
