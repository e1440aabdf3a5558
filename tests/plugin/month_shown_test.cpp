// The month shown with month=current on the simulated host: which month each paint shows, the memo
// it reads, the companion files it makes, and the ticks that turn the page as the local date
// moves on, back and across a year's end; with the local date failing or out of range; and,
// without the key, everything as the registered file's name says whatever the date.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/oracles/cp932_text.h"
#include "tests/sim_fixture/clipping_host.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

constexpr platform::Rect kContent{0, 0, 420, 160};
// The memo text rectangle: what a tick repaints when the calendar stays.
constexpr platform::Rect kMemoText{180, 4, 412, 152};

struct Date {
  int year, month, day;
};
// A local date the system answers, or its call failing.
using LocalDate = std::optional<Date>;
constexpr LocalDate kFails = std::nullopt;

std::string MonthName(int year, int month) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d%02d.MEQ", year, month);
  return name;
}

// The caption of a month as the balloon writes it: the year's last two digits and the month.
std::string Caption(int year, int month) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d年%02d月", year % 100, month);
  return reference::Cp932(text);
}

class MonthShownTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
  }

  void Settings(const std::string& text) { SaveAsEditor(dir() / "MEQ_QWA.ini", text, false); }

  // The memo of a month in `folder`, its first line naming the month.
  void Memo(const std::filesystem::path& folder, int year, int month) {
    WriteFile(folder / MonthName(year, month), "memo of " + MonthName(year, month) + "\nline 2\n");
  }

  // The files in the folder, by name.
  static std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

  static void SetDate(const LocalDate& date) {
    simulated_windows::StopFailingCalls();
    if (date.has_value()) {
      simulated_windows::SetLocalDate(date->year, date->month, date->day);
    } else {
      ASSERT_TRUE(simulated_windows::FailCall(simulated_windows::PlatformCall::GetLocalDate, 1,
                                              simulated_windows::FailureMode::kFromTheNthOn));
    }
  }

  static std::string FirstMemoLine() {
    const std::vector<std::string> lines = recorded::MemoLineTexts();
    return lines.empty() ? "" : lines.front();
  }
};

// What the balloon shows after a step: the month of the caption (when the calendar was drawn),
// the memo's first line, the files created by the step, and what the step's tick repainted.
struct Step {
  LocalDate date;
  const char* caption;  // "YYYYMM", or "" for a paint of the memo alone
  const char* memo;     // the first memo line drawn, "" for none
  std::set<std::string> created;
  bool whole = false;  // the tick repainted the whole balloon (only for the steps after the first)
};

struct PageCase {
  const char* what;
  std::string folder;           // under the test's directory; "" for the directory itself
  const char* registered;       // the registered name
  std::set<std::string> memos;  // the memos written before, by name ("YYYYMM")
  std::vector<Step> steps;      // the first is the first paint, whole; the others one tick each
};

TEST_F(MonthShownTest, ThePageTurnsWithTheLocalDate) {
  // The host's path of the registered file then has 259 bytes, MAX_PATH less its zero.
  const std::string longFolder(259 - HostPathOf("\\202612.MEQ").size(), 'x');
  const PageCase cases[] = {
      {"a month's end, while the balloon shows",
       "",
       "202612.MEQ",
       {"202612", "202701", "202702"},
       {
           {Date{2026, 12, 31}, "202612", "memo of 202612.MEQ", {}},
           {Date{2026, 12, 31}, "", "line 2", {}, false},
           {Date{2027, 1, 1}, "202701", "memo of 202701.MEQ", {"202703.MEQ"}, true},
           {Date{2027, 1, 1}, "", "line 2", {}, false},
       }},
      {"registered last month: the first paint shows this month",
       "",
       "202612.MEQ",
       {"202612", "202701"},
       {
           {Date{2027, 1, 15}, "202701", "memo of 202701.MEQ", {"202702.MEQ", "202703.MEQ"}},
           {Date{2027, 1, 16}, "", "line 2", {}, false},
       }},
      {"a year's end, the new month's memo missing: an empty memo",
       "",
       "202711.MEQ",
       {"202711"},
       {
           {Date{2027, 12, 31}, "202712", "", {"202712.MEQ", "202801.MEQ", "202802.MEQ"}},
           {Date{2028, 1, 1}, "202801", "", {"202803.MEQ"}, true},
       }},
      {"a clock put back, then forward again",
       "",
       "202701.MEQ",
       {"202612", "202701"},
       {
           {Date{2027, 1, 1}, "202701", "memo of 202701.MEQ", {"202702.MEQ", "202703.MEQ"}},
           {Date{2026, 12, 31}, "202612", "memo of 202612.MEQ", {}, true},
           {Date{2027, 1, 1}, "202701", "memo of 202701.MEQ", {}, true},
           {Date{2027, 1, 2}, "", "line 2", {}, false},
       }},
      {"a failing date call keeps the registered month",
       "",
       "202612.MEQ",
       {"202612"},
       {
           {kFails, "202612", "memo of 202612.MEQ", {"202701.MEQ", "202702.MEQ"}},
           {Date{2027, 3, 3}, "202703", "", {"202704.MEQ", "202705.MEQ"}, true},
           {kFails, "", "", {}, false},
           {kFails, "", "", {}, false},
       }},
      {"years outside 1 to 9999 keep the month shown",
       "",
       "202612.MEQ",
       {"202612"},
       {
           {Date{10000, 1, 1}, "202612", "memo of 202612.MEQ", {"202701.MEQ", "202702.MEQ"}},
           {Date{0, 12, 31}, "", "line 2", {}, false},
           {Date{-5, 6, 1}, "", "", {}, false},
           {Date{2027, 1, 13}, "202701", "", {"202703.MEQ"}, true},
           {Date{10000, 1, 1}, "", "", {}, false},
       }},
      {"a DBCS folder: 表 ends in the byte of a backslash",
       "\x95\x5c",
       "202612.MEQ",
       {"202612", "202701"},
       {
           {Date{2027, 1, 31}, "202701", "memo of 202701.MEQ", {"202702.MEQ", "202703.MEQ"}},
           {Date{2027, 2, 1}, "202702", "", {"202704.MEQ"}, true},
       }},
      {"a path at the length limit: MAX_PATH less its zero",
       longFolder,
       "202612.MEQ",
       {"202612", "202701"},
       {
           {Date{2027, 1, 31}, "202701", "memo of 202701.MEQ", {"202702.MEQ", "202703.MEQ"}},
       }},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : std::filesystem::directory_iterator(dir()))
      std::filesystem::remove_all(entry.path());
    const std::filesystem::path folder = dir() / c.folder;
    std::filesystem::create_directories(folder);
    for (const std::string& memo : c.memos)
      Memo(folder, std::stoi(memo.substr(0, 4)), std::stoi(memo.substr(4, 2)));
    // The registered file exists, as the host's settings dialog makes sure.
    if (!std::filesystem::exists(folder / c.registered))
      WriteFile(folder / c.registered, "");
    Settings("[calendar]\nmonth=current\n");
    const std::string registered =
        HostPathOf(c.folder.empty() ? c.registered : c.folder + "\\" + c.registered);
    if (c.folder == longFolder) {
      ASSERT_EQ(registered.size(), 259u);
    }
    ClippingHost host(kContent);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      const std::set<std::string> before = FilesIn(folder);
      SetDate(step.date);
      if (i == 0) {
        ASSERT_EQ(RegistTargetFile(registered.c_str()), 1);
        host.PaintWhole();
      } else {
        host.Tick();
        EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{step.whole ? kContent : kMemoText});
      }
      const std::string caption = step.caption;
      EXPECT_EQ(recorded::Captions(),
                caption.empty() ? std::vector<std::string>{}
                                : std::vector<std::string>{Caption(std::stoi(caption.substr(0, 4)),
                                                                   std::stoi(caption.substr(4)))});
      EXPECT_EQ(FirstMemoLine(), step.memo);
      std::set<std::string> created;
      for (const std::string& name : FilesIn(folder)) {
        if (!before.count(name))
          created.insert(name);
      }
      EXPECT_EQ(created, step.created);
    }
    simulated_windows::StopFailingCalls();
    ASSERT_EQ(RegistTargetFile(nullptr), 0);
  }
}

// A clock that jumps between two months at every tick: one whole repaint and one switch per
// change, each file created once, and no existing file opened for writing.
TEST_F(MonthShownTest, AClockJumpingEveryTickCostsOneSwitchPerChange) {
  Memo(dir(), 2026, 12);
  Memo(dir(), 2027, 1);
  Settings("[calendar]\nmonth=current\n");
  simulated_windows::SetLocalDate(2026, 12, 31);
  ASSERT_EQ(RegistTargetFile(HostPathOf("202612.MEQ").c_str()), 1);
  ClippingHost host(kContent);
  host.PaintWhole();
  const int64_t opened = simulated_windows::Calls(simulated_windows::PlatformCall::OpenFile);
  constexpr int kTicks = 20;
  for (int tick = 0; tick < kTicks; ++tick) {
    const bool january = tick % 2 == 0;
    simulated_windows::SetLocalDate(january ? 2027 : 2026, january ? 1 : 12, january ? 1 : 31);
    const int64_t asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
    host.Tick();
    EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kContent}) << "tick " << tick;
    EXPECT_EQ(recorded::Captions(),
              std::vector<std::string>{january ? Caption(2027, 1) : Caption(2026, 12)});
    EXPECT_EQ(FirstMemoLine(), january ? "memo of 202701.MEQ" : "memo of 202612.MEQ");
    EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate), asked + 2)
        << "once for the tick, once for its paint";
  }
  // Registration made 202701 and 202702 (202701 existed); the first January made 202703 alone.
  EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::OpenFile) - opened, 1)
      << "one file created, none opened twice";
  EXPECT_TRUE(std::filesystem::exists(dir() / "202703.MEQ"));
}

// A paint that comes before any tick after the change, the host's own: a whole one shows the new
// month with its memo from the first line at once; one of the memo alone shows the new memo from
// its first line, and the next tick repaints the whole balloon once, with the new month.
TEST_F(MonthShownTest, TheHostsOwnPaintBeforeAnyTickShowsTheNewMonth) {
  Memo(dir(), 2026, 12);
  Memo(dir(), 2027, 1);
  Memo(dir(), 2027, 2);
  Settings("[calendar]\nmonth=current\n");
  simulated_windows::SetLocalDate(2026, 12, 31);
  ASSERT_EQ(RegistTargetFile(HostPathOf("202612.MEQ").c_str()), 1);
  ClippingHost host(kContent);
  host.PaintWhole();
  host.PaintWhole();
  ASSERT_EQ(FirstMemoLine(), "line 2");

  simulated_windows::SetLocalDate(2027, 1, 1);
  host.PaintWhole();
  EXPECT_EQ(recorded::Captions(), std::vector<std::string>{Caption(2027, 1)});
  EXPECT_EQ(FirstMemoLine(), "memo of 202701.MEQ");

  simulated_windows::SetLocalDate(2027, 2, 1);
  host.PaintReaching(kMemoText);
  EXPECT_TRUE(recorded::Captions().empty());
  EXPECT_EQ(FirstMemoLine(), "memo of 202702.MEQ");
  host.Tick();
  EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kContent});
  EXPECT_EQ(recorded::Captions(), std::vector<std::string>{Caption(2027, 2)});
  EXPECT_EQ(FirstMemoLine(), "line 2");
  host.Tick();
  EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kMemoText});
}

// A folder that cannot be written (every creation refused), and a registered path whose folder
// is gone: no files, the month still turns, nothing fails.
TEST_F(MonthShownTest, AFolderThatCannotBeWrittenOrIsGone) {
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "the folder is gone" : "creations refused");
    Settings("[calendar]\nmonth=current\n");
    simulated_windows::SetLocalDate(2026, 12, 31);
    const std::string path = gone ? HostPathOf("gone\\202612.MEQ") : HostPathOf("202612.MEQ");
    if (!gone) {
      Memo(dir(), 2026, 12);
      Memo(dir(), 2027, 1);
      ASSERT_TRUE(simulated_windows::FailCall(simulated_windows::PlatformCall::OpenFile, 1,
                                              simulated_windows::FailureMode::kFromTheNthOn));
    }
    const std::set<std::string> before = FilesIn(dir());
    ASSERT_EQ(RegistTargetFile(path.c_str()), 1);
    ClippingHost host(kContent);
    host.PaintWhole();
    EXPECT_EQ(recorded::Captions(), std::vector<std::string>{Caption(2026, 12)});
    simulated_windows::SetLocalDate(2027, 1, 1);
    host.Tick();
    EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kContent});
    EXPECT_EQ(recorded::Captions(), std::vector<std::string>{Caption(2027, 1)});
    EXPECT_EQ(FirstMemoLine(), gone ? "" : "memo of 202701.MEQ");
    EXPECT_EQ(FilesIn(dir()), before);
    simulated_windows::StopFailingCalls();
    ASSERT_EQ(RegistTargetFile(nullptr), 0);
  }
}

// The key read at each paint: a change between current and file shows at the next paint; the
// memo of the month shown from its first line.
TEST_F(MonthShownTest, ASettingsChangeShowsAtTheNextPaint) {
  Memo(dir(), 2026, 12);
  Memo(dir(), 2027, 1);
  simulated_windows::SetLocalDate(2027, 1, 20);
  ASSERT_EQ(RegistTargetFile(HostPathOf("202612.MEQ").c_str()), 1);
  ClippingHost host(kContent);
  const struct {
    const char* settings;
    const char* caption;
    const char* memo;
  } paints[] = {
      {"", "202612", "memo of 202612.MEQ"},
      {"[calendar]\nmonth=current\n", "202701", "memo of 202701.MEQ"},
      {"[calendar]\nmonth=current\n", "202701", "line 2"},
      {"[calendar]\nmonth=file\n", "202612", "memo of 202612.MEQ"},
      {"[calendar]\nMONTH=Current\n", "202701", "memo of 202701.MEQ"},
      {"[calendar]\nmonth=now\n", "202612", "memo of 202612.MEQ"},
  };
  for (const auto& paint : paints) {
    SCOPED_TRACE(paint.settings);
    Settings(paint.settings);
    host.PaintWhole();
    const std::string caption = paint.caption;
    EXPECT_EQ(recorded::Captions(),
              std::vector<std::string>{
                  Caption(std::stoi(caption.substr(0, 4)), std::stoi(caption.substr(4)))});
    EXPECT_EQ(FirstMemoLine(), paint.memo);
  }
}

// Without the key, with month=file and with a bad value: the registered month whatever the date,
// every pixel and every file as without the settings file; and the date is asked only while
// today=mark or month=current is on, once a paint.
TEST_F(MonthShownTest, WithoutTheKeyEverythingAsTheRegisteredName) {
  const Date dates[] = {{2026, 12, 1}, {2027, 1, 1}, {2030, 7, 7}, {1, 1, 1}};
  std::optional<recorded::Picture> expected;
  std::optional<std::set<std::string>> expectedFiles;
  for (const char* settings : {"", "[calendar]\nmonth=file\n", "[calendar]\nmonth=currently\n",
                               "[calendar]\nmonth=\n", "[memo]\nmonth=current\n"}) {
    for (const Date& date : dates) {
      SCOPED_TRACE(std::string(settings) + " on " + std::to_string(date.year));
      for (const auto& entry : std::filesystem::directory_iterator(dir()))
        std::filesystem::remove(entry.path());
      Memo(dir(), 2026, 12);
      Memo(dir(), 2027, 1);
      if (*settings != '\0')
        Settings(settings);
      simulated_windows::SetLocalDate(date.year, date.month, date.day);
      const int64_t asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
      ASSERT_EQ(RegistTargetFile(HostPathOf("202612.MEQ").c_str()), 1);
      ClippingHost host(kContent);
      host.PaintWhole();
      recorded::Picture picture = recorded::PaintedPicture();
      for (int tick = 0; tick < 3; ++tick) {
        host.Tick();
        EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kMemoText});
        const recorded::Picture memo = recorded::PaintedPicture();
        picture.insert(picture.end(), memo.begin(), memo.end());
      }
      EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate), asked);
      std::set<std::string> files = FilesIn(dir());
      files.erase("MEQ_QWA.ini");
      if (!expected.has_value()) {
        expected = picture;
        expectedFiles = files;
      }
      EXPECT_EQ(picture, *expected);
      EXPECT_EQ(files, *expectedFiles);
    }
  }
  EXPECT_EQ(*expectedFiles, (std::set<std::string>{"202612.MEQ", "202701.MEQ", "202702.MEQ"}));

  // With month=current one date question a tick and one for its paint of the memo; with
  // today=mark alone, the tick's only, as a paint of the memo alone frames nothing.
  for (const char* settings : {"[calendar]\nmonth=current\n", "[calendar]\ntoday=mark\n"}) {
    SCOPED_TRACE(settings);
    const bool current = std::string(settings).find("month") != std::string::npos;
    Settings(settings);
    ASSERT_EQ(RegistTargetFile(HostPathOf("202612.MEQ").c_str()), 1);
    ClippingHost host(kContent);
    int64_t asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
    host.PaintWhole();
    EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate), asked + 1);
    host.Tick();
    host.Tick();
    asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
    host.Tick();
    ASSERT_EQ(host.repainted(), std::vector<platform::Rect>{kMemoText});
    EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate),
              asked + (current ? 2 : 1));
  }
}

}  // namespace
