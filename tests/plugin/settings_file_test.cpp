// The settings file beside the DLL on the simulated host: the colours that each file gives, a
// change that shows at the next paint, a file that is opened only when it changed and never kept
// open, and the colour of every date of the published years under the current law.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "tests/calendar/date_matchers.h"
#include "tests/cross_backend/utf16_bytes.h"
#include "tests/oracles/published_holidays.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

using namespace std::string_literals;

namespace {

const platform::Colour kRed = recorded::TextColourOf(DayColour::kRed);
const platform::Colour kGreen = recorded::TextColourOf(DayColour::kGreen);
const platform::Colour kBlue = recorded::TextColourOf(DayColour::kBlue);
const platform::Colour kWhite = recorded::TextColourOf(DayColour::kWhite);

const char* ColourName(platform::Colour colour) {
  return colour == kRed     ? "red"
         : colour == kGreen ? "green"
         : colour == kBlue  ? "blue"
         : colour == kWhite ? "white"
                            : "other";
}

class SettingsFileTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    // The plug-in's module lives in the test's directory, and so does its settings file.
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
  }

  std::filesystem::path Settings() const { return dir() / "MEQ_QWA.ini"; }

  // Writes the settings file as an editor saves it.
  void Save(const std::string& bytes, bool byRename = false) {
    SaveAsEditor(Settings(), bytes, byRename);
  }

  void Register(int year, int month) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d%02d.MEQ", year, month);
    ASSERT_EQ(RegistTargetFile(HostPathOf(name).c_str()), 1);
  }

  // One paint: the colour of each day cell, by its day.
  std::map<int, platform::Colour> PaintDays() {
    simulated_windows::ClearOperations();
    Draw(dc_.handle(), {0, 0, 420, 160});
    std::map<int, platform::Colour> days;
    for (const auto& text : recorded::DayCells(0))
      days[std::stoi(text.text)] = text.colour;
    return days;
  }

  simulated_windows::RecordingDeviceContext dc_;
};

// May 2009, 1 May a Friday: Saturdays 2, 9, 16, 23, 30 and Sundays 3, 10, 17, 24, 31. Under
// the 2002 rules 3, 4 and 5 May are holidays; under the current law Wednesday 6 May is the
// substitute holiday for Constitution Day on Sunday the 3rd.
std::map<int, platform::Colour> May2009(std::map<int, platform::Colour> changed = {}) {
  std::map<int, platform::Colour> days;
  for (int day = 1; day <= 31; ++day) {
    const int weekday = (day + 4) % 7;  // 0 = Sunday
    days[day] = weekday == 0 ? kRed : weekday == 6 ? kBlue : kWhite;
  }
  days[4] = days[5] = kRed;
  for (const auto& [day, colour] : changed)
    days[day] = colour;
  return days;
}
const std::map<int, platform::Colour> kMay2009Rules2002 = May2009();
const std::map<int, platform::Colour> kMay2009CurrentLaw = May2009({{6, kGreen}});

// A comment line that pads a file.
std::string Padding(size_t bytes) {
  std::string padding;
  while (padding.size() + 64 <= bytes)
    padding += "; " + std::string(60, 'x') + "\r\n";
  return padding;
}

std::string ManyDates(int count) {
  std::string lines = "[daysoff]\n";
  using namespace std::chrono;
  sys_days day = sys_days{year{2100} / January / 1};
  for (int i = 0; i < count; ++i, day += days{1}) {
    const year_month_day ymd{day};
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u\n", int{ymd.year()}, unsigned{ymd.month()},
                  unsigned{ymd.day()});
    lines += date;
  }
  return lines;
}

struct FileCase {
  const char* what;
  std::string file;  // "" : no settings file
  std::map<int, platform::Colour> colours;
};

TEST_F(SettingsFileTest, EachFileGivesItsColours) {
  const std::string example =
      "[calendar]\r\nholidays=current     ; or 2002, the default\r\n[daysoff]\r\n"
      "12-29                ; every year\r\n12-30\r\n2027-05-06=\x91\x6e\x97\xa7\x8b\x4c\x94\x4f"
      "\x93\xfa ; one date\r\n";
  const FileCase cases[] = {
      {"no settings file", "", kMay2009Rules2002},
      {"the example of the readme", example, kMay2009CurrentLaw},
      {"an empty file", "\n", kMay2009Rules2002},
      {"holidays=2002", "[calendar]\nholidays=2002\n", kMay2009Rules2002},
      {"an unknown value", "[calendar]\nholidays=newest\n", kMay2009Rules2002},
      {"the key outside its section", "holidays=current\n", kMay2009Rules2002},
      {"an unknown section and key", "[colours]\nholidays=current\n[calendar]\nred=current\n",
       kMay2009Rules2002},
      // Notepad's "Unicode": little endian with its mark.
      {"UTF-16 LE", Utf16File(u"[calendar]\r\nholidays=current\r\n", false), kMay2009CurrentLaw},
      {"UTF-8 with its mark", "\xEF\xBB\xBF[calendar]\nholidays=current\n", kMay2009CurrentLaw},
      {"days off on a weekday, a Saturday and a holiday, and one of another year",
       "[daysoff]\n05-07\n05-09\n05-05\n2009-05-08\n2010-05-11\n",
       May2009({{7, kRed}, {8, kRed}, {9, kRed}})},
      {"a day off on the substitute holiday", "[calendar]\nholidays=current\n[daysoff]\n05-06\n",
       May2009({{6, kRed}})},
      {"invalid dates", "[daysoff]\n05-32\n2009-13-07\n0000-05-07\n5-07\n2009-02-29\n",
       kMay2009Rules2002},
      {"binary bytes and NUL", "\x00\xff\xfe\x83\n[calendar\x00]\nholidays=current\n\x1a"s,
       kMay2009Rules2002},
      {"a lone lead byte", "[calendar]\nholidays=current\x83\n[daysoff]\n05-07=\x83\n",
       May2009({{7, kRed}})},
      {"a file of 100 KiB, its setting at the top",
       "[calendar]\nholidays=current\n" + Padding(100 * 1024), kMay2009CurrentLaw},
      {"a file of 100 KiB, its setting after the first 64 KiB",
       Padding(64 * 1024) + "[calendar]\nholidays=current\n" + Padding(36 * 1024),
       kMay2009Rules2002},
      {"thousands of dates: those past the 2048th are not kept",
       ManyDates(2048) + "2009-05-07\n05-08\n", May2009({{8, kRed}})},
      {"thousands of dates: the 2048th is kept", ManyDates(2047) + "2009-05-07\n",
       May2009({{7, kRed}})},
  };
  Register(2009, 5);
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Settings());
    if (!c.file.empty())
      Save(c.file);
    const auto painted = PaintDays();
    for (const auto& [day, colour] : c.colours) {
      EXPECT_EQ(painted.at(day), colour)
          << "May " << day << ": " << ColourName(painted.at(day)) << ", not " << ColourName(colour);
    }
    EXPECT_EQ(simulated_windows::OpenFiles(), 0);
    if (!c.file.empty()) {
      EXPECT_EQ(ReadFile(Settings()), c.file) << "the file is never written";
    }
  }
}

// Where the plug-in finds no settings file, the calendar is that of the 2002 rules and nothing
// is opened: the file's name is a folder's; the module's path is not known; or it names no folder,
// and the file is not looked for in the current directory. Once the file is where it belongs, the
// next paint follows it.
TEST_F(SettingsFileTest, WhereNoFileCanBeFoundTheDefaults) {
  const struct {
    const char* what;
    bool folderOfTheName;    // a folder named MEQ_QWA.ini in the module's folder, else the file
    std::string modulePath;  // "": none
    bool inTheCurrentDirectory;
  } cases[] = {
      {"a folder named like the file", true, HostPathOf("MEQ_QWA.dll"), false},
      {"without the module's path", false, "", false},
      {"a module path without a folder", false, "MEQ_QWA.dll", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_sim::UnloadPlugin();  // a new load, which knows nothing of the earlier file
    host_sim::LoadPlugin();
    std::filesystem::remove_all(Settings());
    if (c.folderOfTheName)
      std::filesystem::create_directory(Settings());
    else
      Save("[calendar]\nholidays=current\n");
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), c.modulePath);
    const std::filesystem::path before = std::filesystem::current_path();
    if (c.inTheCurrentDirectory)
      std::filesystem::current_path(dir());
    Register(2009, 5);  // no memo file: every shared opening would be the settings file's
    const int64_t opens = simulated_windows::SharedFileOpens();
    const auto painted = PaintDays();
    std::filesystem::current_path(before);
    EXPECT_EQ(painted, kMay2009Rules2002);
    EXPECT_EQ(simulated_windows::SharedFileOpens(), opens);

    std::filesystem::remove_all(Settings());
    Save("[calendar]\nholidays=current\n");
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
    EXPECT_EQ(PaintDays(), kMay2009CurrentLaw);
  }
}

// The folder's name ends in 表 (0x95 0x5C), whose second byte is a backslash only to a walk that
// does not know code page 932: the file is looked for inside that folder.
TEST_F(SettingsFileTest, TheFolderOfTheModuleUnderCodePage932) {
  const std::string folder = "\x95\x5c";
  std::filesystem::create_directory(dir() / folder);
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(),
                                       HostPathOf(folder + "\\MEQ_QWA.dll"));
  WriteFile(dir() / folder / "MEQ_QWA.ini", "[calendar]\nholidays=current\n");
  Register(2009, 5);
  EXPECT_EQ(PaintDays(), kMay2009CurrentLaw);
}

// Each save shows at the next paint: in place, with the same size, by rename, and deleting the
// file; the paints in between find the file as it was and do not open it.
TEST_F(SettingsFileTest, AChangeShowsAtTheNextPaint) {
  Register(2009, 5);  // no memo file: every shared opening is the settings file's
  const int64_t opensBefore = simulated_windows::SharedFileOpens();
  EXPECT_EQ(PaintDays(), kMay2009Rules2002);

  const struct {
    const char* what;
    std::string file;  // "" : deleted
    bool byRename;
    std::map<int, platform::Colour> colours;
  } saves[] = {
      {"the current law", "[calendar]\nholidays=current\n", false, kMay2009CurrentLaw},
      {"the same size, another value", "[calendar]\nholidays=cUrrent\n", false, kMay2009CurrentLaw},
      {"the same size, the 2002 rules", "[calendar]\nholidays=2002xxx\n", false, kMay2009Rules2002},
      {"by rename", "[calendar]\nholidays=current\n[daysoff]\n05-07\n", true,
       May2009({{6, kGreen}, {7, kRed}})},
      {"deleted", "", false, kMay2009Rules2002},
      {"written again", "[daysoff]\n05-07\n", false, May2009({{7, kRed}})},
  };
  int64_t opens = 0;
  for (const auto& save : saves) {
    SCOPED_TRACE(save.what);
    if (save.file.empty()) {
      std::filesystem::remove(Settings());
    } else {
      Save(save.file, save.byRename);
      ++opens;
    }
    EXPECT_EQ(PaintDays(), save.colours);
    for (int paint = 0; paint < 20; ++paint) {
      ASSERT_EQ(PaintDays(), save.colours);
      ASSERT_EQ(simulated_windows::OpenFiles(), 0) << "the file is never kept open";
    }
    EXPECT_EQ(simulated_windows::SharedFileOpens() - opensBefore, opens);
  }
}

// A file that opens but cannot be read to its end gives the defaults at that paint, and the
// next paint reads it again.
TEST_F(SettingsFileTest, AReadErrorGivesTheDefaultsForThatPaint) {
  Register(2009, 5);  // no memo file: every read is the settings file's
  Save("[calendar]\nholidays=current\n");
  simulated_windows::SetReadableBytes(12);
  EXPECT_EQ(PaintDays(), kMay2009Rules2002);
  EXPECT_EQ(PaintDays(), kMay2009Rules2002) << "the reads still fail";
  simulated_windows::SetReadableBytes(-1);
  EXPECT_EQ(PaintDays(), kMay2009CurrentLaw);
  EXPECT_EQ(PaintDays(), kMay2009CurrentLaw);
  EXPECT_EQ(simulated_windows::SharedFileOpens(), 3)
      << "read again until a read succeeds, then no more";
  EXPECT_EQ(simulated_windows::OpenFiles(), 0);
}

// A settings file that cannot be found, looked at, opened or read whole gives that paint the
// defaults, every pixel of a paint without the file, and not what the file held when it was read
// before: that every key was set (the frame of today, the memo's marks, the week start, the
// colours, the current law and days off) would show in any of them.
TEST_F(SettingsFileTest, SettingsThatCannotBeHadGiveTheDefaultsNotTheSettingsReadBefore) {
  const std::string everyKey =
      "[calendar]\nholidays=current\ntoday=mark\nweekstart=monday\n[memo]\nmarks=on\n"
      "[colours]\nholiday=#010101\nsubstitute=#020202\nsaturday=#030303\nsunday=#040404\n"
      "weekday=#050505\ncaption=#060606\nmemo=#070707\npanel=#080808\ntoday=#090909\n"
      "mark=#0A0A0A\n[daysoff]\n12-29\n";
  const std::string otherKeys =
      "[calendar]\ntoday=mark\nweekstart=friday\n[memo]\nmarks=on\n[colors]\npanel=1,2,3\n";
  simulated_windows::SetUtcDate(2026, 12, 10);
  simulated_windows::SetLocalDate(2026, 12, 11);
  // Lines that all read alike, so that every paint draws the same memo lines.
  std::string memo;
  for (int line = 0; line < 400; ++line)
    memo += "12/24 x\n";
  WriteFile(dir() / "202612.MEQ", memo);
  Register(2026, 12);
  const auto paint = [this] {
    simulated_windows::ClearOperations();
    EXPECT_EQ(Draw(dc_.handle(), {0, 0, 420, 160}), 1);
    return recorded::PaintedPicture();
  };
  const recorded::Picture defaults = paint();
  Save(everyKey);
  const recorded::Picture ofEveryKey = paint();
  ASSERT_NE(ofEveryKey, defaults);
  Save(otherKeys);
  const recorded::Picture ofOtherKeys = paint();
  ASSERT_NE(ofOtherKeys, defaults);
  ASSERT_NE(ofOtherKeys, ofEveryKey);

  using simulated_windows::PlatformCall;
  // The settings file is the first file that a paint looks at, opens and reads (the memo has
  // not changed).
  const struct {
    const char* what;
    PlatformCall call;      // failing once
    int64_t readableBytes;  // or, when not -1, a read that ends after so many bytes
  } failures[] = {
      {"looked at", PlatformCall::QueryFileAttributes, -1},
      {"opened", PlatformCall::OpenFileShared, -1},
      {"read", PlatformCall::ReadFileBytes, -1},
      {"read to its end", PlatformCall::ReadFileBytes, static_cast<int64_t>(otherKeys.size()) - 2},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    Save(everyKey);
    ASSERT_EQ(paint(), ofEveryKey);
    Save(otherKeys);
    if (failure.readableBytes >= 0)
      simulated_windows::SetReadableBytes(failure.readableBytes);
    else
      ASSERT_TRUE(simulated_windows::FailCall(failure.call, 1));
    EXPECT_EQ(paint(), defaults);
    simulated_windows::StopFailingCalls();
    simulated_windows::SetReadableBytes(-1);
    EXPECT_EQ(paint(), ofOtherKeys) << "the next paint";
  }

  // The module's path, which a new load asks for at its first paint: the settings file of the
  // current directory is none of the plug-in's.
  host_sim::UnloadPlugin();
  host_sim::LoadPlugin();
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
  Register(2026, 12);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir());
  ASSERT_TRUE(simulated_windows::FailCall(PlatformCall::GetModuleFilePath, 1));
  const recorded::Picture withoutThePath = paint();
  simulated_windows::StopFailingCalls();
  std::filesystem::current_path(before);
  EXPECT_EQ(withoutThePath, defaults);
  EXPECT_EQ(paint(), ofOtherKeys) << "the next paint";
}

// A new load knows nothing of what the old one read: the DLL loaded from another folder reads
// the settings file of that folder.
TEST_F(SettingsFileTest, ANewLoadLooksBesideItsOwnModule) {
  Save("[calendar]\nholidays=current\n");
  Register(2009, 5);
  EXPECT_EQ(PaintDays(), kMay2009CurrentLaw);
  host_sim::UnloadPlugin();
  std::filesystem::create_directory(dir() / "other");
  WriteFile(dir() / "other" / "MEQ_QWA.ini", "[daysoff]\n05-07\n");
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(),
                                       HostPathOf("other\\MEQ_QWA.dll"));
  host_sim::LoadPlugin();
  Register(2009, 5);
  EXPECT_EQ(PaintDays(), May2009({{7, kRed}}));
}

// Every day cell of 1970 to 2050 under the current law: red for a public holiday of any kind,
// green for a substitute holiday whatever its weekday, else the colour of its weekday (from
// std::chrono); and the 2002 rules again once the file is gone.
TEST_F(SettingsFileTest, EveryDateOfThePublishedYearsInItsColour) {
  std::map<std::tuple<int, int, int>, PublishedKind> published;
  for (const PublishedHoliday& holiday : kPublishedHolidays)
    published[{holiday.year, holiday.month, holiday.day}] = holiday.kind;
  Save("[calendar]\nholidays=current\n");
  int64_t green = 0;
  for (int year = kFirstPublishedYear; year <= kLastPublishedYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      Register(year, month);
      const auto painted = PaintDays();
      const std::chrono::year_month_day_last last{std::chrono::year{year} / month /
                                                  std::chrono::last};
      ASSERT_EQ(painted.size(), unsigned{last.day()});
      for (const auto& [day, colour] : painted) {
        const auto found = published.find({year, month, day});
        const int32_t weekday = ChronoWeekday(year, month, day);
        platform::Colour expected = weekday == 0 ? kRed : weekday == 6 ? kBlue : kWhite;
        if (found != published.end())
          expected = found->second == PublishedKind::kSubstitute ? kGreen : kRed;
        ASSERT_EQ(colour, expected) << year << "-" << month << "-" << day << ": "
                                    << ColourName(colour) << ", not " << ColourName(expected);
        green += colour == kGreen;
      }
    }
  }
  EXPECT_EQ(green, 133);
  std::filesystem::remove(Settings());
  Register(2009, 5);
  EXPECT_EQ(PaintDays(), kMay2009Rules2002);
}

}  // namespace
