// The settings file beside the real DLL: MEQ_QWA.ini in the DLL's own folder switches the
// calendar to the current law and back, and saving it while the balloon paints never fails.
// Each test loads its own copy of the DLL from a folder of its own, so that no other test sees
// its settings file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "balloon_colours.h"
#include "canvas.h"
#include "owned_handles.h"
#include "plugin_library.h"
#include "test_files.h"
#include "utf16_bytes.h"

namespace {

constexpr RECT kContent{0, 0, 400, 170};
// The calendar panel with its day rows.
constexpr RECT kCalendar{4, 0, 172, 166};

// The cell of a day of May 2009, whose 1st is a Friday: Wednesday 6 May is the current law's
// substitute holiday for Constitution Day on Sunday the 3rd, a white weekday under the 2002 rules.
RECT CellOfMay2009(int day) {
  const int index = 5 + day - 1;  // cells from row 1, column 1; Sunday first
  const int left = 4 + 24 * (index % 7);
  const int top = kContent.top + 36 + 18 * (index / 7);
  return RECT{left, top, left + 24, top + 18};
}

class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(::CopyFileA(PluginPath().c_str(), (folder_.path() + "MEQ_QWA.dll").c_str(), FALSE))
        << PluginPath();
    plugin_ = std::make_unique<PluginLibrary>(folder_.path() + "MEQ_QWA.dll");
    ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
    ASSERT_EQ(plugin_->RegistTargetFile((memos_.path() + "200905.MEQ").c_str()), 1);
  }
  void TearDown() override { plugin_.reset(); }

  std::string Settings() const { return folder_.path() + "MEQ_QWA.ini"; }

  void Paint(Canvas& canvas) {
    canvas.Fill(kHostBackground);
    ASSERT_EQ(plugin_->Draw(canvas.dc(), kContent), 1);
  }
  // The text colour of a day's cell at a paint.
  std::string DayColour(int day) {
    Paint(canvas_);
    for (COLORREF colour : {kWhite, kRed, kGreen, kBlue}) {
      if (canvas_.Count(CellOfMay2009(day), colour) > 0)
        return ColourName(colour);
    }
    return "none";
  }

  TempDirectory folder_;  // the DLL and its settings file
  TempDirectory memos_;
  Canvas canvas_{400, 170};
  std::unique_ptr<PluginLibrary> plugin_;  // freed before its folder goes
};

TEST_F(SettingsFile, SwitchesToTheCurrentLawAndBack) {
  EXPECT_EQ(DayColour(6), "white") << "no settings file";
  ASSERT_TRUE(WriteBytes(Settings(), "[calendar]\r\nholidays=current\r\n"));
  EXPECT_EQ(DayColour(6), "green") << "the current law";
  EXPECT_EQ(DayColour(7), "white");
  ASSERT_TRUE(SaveByRename(Settings(), "[calendar]\r\nholidays=current\r\n[daysoff]\r\n05-07\r\n"));
  EXPECT_EQ(DayColour(7), "red") << "a day off";
  // Notepad's "Unicode": UTF-16 LE with its byte-order mark.
  ASSERT_TRUE(SaveInPlace(
      Settings(), Utf16File(u"[daysoff]\r\n05-06=\u5275\u7acb\u8a18\u5ff5\u65e5\r\n", false)));
  EXPECT_EQ(DayColour(6), "red") << "a day off in a UTF-16 file, under the 2002 rules";
  EXPECT_EQ(DayColour(7), "white");
  ASSERT_TRUE(::DeleteFileA(Settings().c_str()));
  EXPECT_EQ(DayColour(6), "white") << "the file deleted";
}

// A file that another program holds open without sharing cannot be read: the defaults, until
// the next paint after it was let go.
TEST_F(SettingsFile, ALockedFileGivesTheDefaultsWhileLocked) {
  ASSERT_TRUE(WriteBytes(Settings(), "[calendar]\r\nholidays=current\r\n"));
  {
    const win32_host::FileHandle locked(::CreateFileA(Settings().c_str(), GENERIC_READ, 0, nullptr,
                                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                                      nullptr));
    ASSERT_TRUE(locked);
    EXPECT_EQ(DayColour(6), "white");
    EXPECT_EQ(DayColour(6), "white");
  }
  EXPECT_EQ(DayColour(6), "green");
}

// While the plug-in paints back to back, an editor saves the settings by rename and then in
// place, 20 ms apart, switching between the current law and the 2002 rules. No save fails, every
// paint shows the calendar of the one or of the other, and the paint after the last save shows
// its setting.
TEST_F(SettingsFile, SavesNeverFailWhileThePluginPaints) {
  const std::string versions[] = {"[calendar]\r\nholidays=2002\r\n",
                                  "[calendar]\r\nholidays=current\r\n"};
  Canvas pictures[] = {Canvas(400, 170), Canvas(400, 170)};
  for (int version = 0; version < 2; ++version) {
    ASSERT_TRUE(SaveByRename(Settings(), versions[version]));
    Paint(pictures[version]);
  }
  ASSERT_FALSE(pictures[0].SameArea(pictures[1], kCalendar));

  Canvas painted(400, 170);
  bool looked = false;
  ExpectEachPaintShowsAVersion(Settings(), versions, [&](bool) {
    Paint(painted);
    const bool shows =
        painted.SameArea(pictures[0], kCalendar) || painted.SameArea(pictures[1], kCalendar);
    if (!shows && !std::exchange(looked, true))
      painted.Save("settings-other.bmp");
    return shows;
  });
  Paint(painted);
  EXPECT_TRUE(painted.SameArea(pictures[0], kCalendar)) << "the last save: the 2002 rules";
}

}  // namespace
