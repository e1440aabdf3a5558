// month=current on the real DLL: the balloon shows the month of the local date, with its memo,
// whatever month the registered file names; and a month change while the balloon shows turns
// the page at the next tick. Each test loads its own copy of the DLL from a folder of its own,
// with MEQ_QWA.ini beside it.
//
// The ctest entry runs these tests in a zone far from UTC (TZ, from which Wine takes the zone):
// the month change at local midnight then falls within a UTC day, so a plug-in that took the UTC
// date (or the C runtime's localtime, which gives UTC under Wine) would not turn the page. The
// clock is the test's own: the copy's import of GetSystemTime answers a time that the test sets,
// and the system's own conversion makes it local, as it does for the real clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "balloon_colours.h"
#include "canvas.h"
#include "import_redirect.h"
#include "plugin_library.h"
#include "recording_balloon.h"
#include "test_files.h"

namespace {

constexpr RECT kContent{0, 0, 400, 170};
// Far more than any wait below needs on a quiet machine: only a test that fails waits so long.
constexpr double kPatience = 30.0;

std::string MonthName(int year, int month) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d%02d.MEQ", year, month);
  return name;
}

// The memo of a month: lines that say which month's they are.
std::string MemoOf(int year, int month) {
  std::string memo;
  for (int line = 1; line <= 4; ++line)
    memo += MonthName(year, month) + " line " + std::to_string(line) + "\r\n";
  return memo;
}

// A copy of the DLL in a folder of its own, with its settings file.
class DllCopy {
 public:
  explicit DllCopy(const std::string& settings) {
    EXPECT_TRUE(::CopyFileA(PluginPath().c_str(), (folder_.path() + "MEQ_QWA.dll").c_str(), FALSE))
        << PluginPath();
    if (!settings.empty()) {
      EXPECT_TRUE(WriteBytes(folder_.path() + "MEQ_QWA.ini", settings));
    }
    plugin_ = std::make_unique<PluginLibrary>(folder_.path() + "MEQ_QWA.dll");
  }
  PluginLibrary& plugin() { return *plugin_; }

 private:
  TempDirectory folder_;
  std::unique_ptr<PluginLibrary> plugin_;  // freed before its folder goes
};

// The picture of `paints` whole paints of a month's memo as registered, without settings.
void PaintRegistered(const std::string& path, int paints, Canvas& canvas) {
  DllCopy reference("");
  ASSERT_TRUE(reference.plugin().loaded()) << reference.plugin().error();
  ASSERT_EQ(reference.plugin().RegistTargetFile(path.c_str()), 1);
  for (int paint = 0; paint < paints; ++paint) {
    canvas.Fill(kHostBackground);
    ASSERT_EQ(reference.plugin().Draw(canvas.dc(), kContent), 1);
  }
}

SYSTEMTIME LocalNow() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return now;
}

// Registered last month's file, the balloon shows this month's calendar and memo with
// month=current, as this month's registered file shows it without the key; with month=file,
// last month's. The two months after this one get their files.
TEST(TodaysMonth, ShowsTheMonthOfTheLocalDate) {
  TempDirectory memos;
  const SYSTEMTIME today = LocalNow();
  const int year = today.wYear;
  const int month = today.wMonth;
  const int lastYear = month == 1 ? year - 1 : year;
  const int lastMonth = month == 1 ? 12 : month - 1;
  const std::string lastName = memos.path() + MonthName(lastYear, lastMonth);
  const std::string thisName = memos.path() + MonthName(year, month);
  ASSERT_TRUE(WriteBytes(lastName, MemoOf(lastYear, lastMonth)));
  ASSERT_TRUE(WriteBytes(thisName, MemoOf(year, month)));

  for (const bool current : {true, false}) {
    SCOPED_TRACE(current ? "month=current" : "month=file");
    DllCopy copy(current ? "[calendar]\r\nmonth=current\r\n" : "[calendar]\r\nmonth=file\r\n");
    ASSERT_TRUE(copy.plugin().loaded()) << copy.plugin().error();
    ASSERT_EQ(copy.plugin().RegistTargetFile(lastName.c_str()), 1);
    Canvas painted(400, 170);
    painted.Fill(kHostBackground);
    ASSERT_EQ(copy.plugin().Draw(painted.dc(), kContent), 1);
    if (!(LocalNow().wMonth == month))
      GTEST_SKIP() << "the month changed during the paint";
    Canvas expected(400, 170);
    ASSERT_NO_FATAL_FAILURE(PaintRegistered(current ? thisName : lastName, 1, expected));
    EXPECT_TRUE(painted.SameArea(expected, kContent));
    if (HasFailure()) {
      painted.Save(current ? "todays-month-current.bmp" : "todays-month-file.bmp");
      expected.Save("todays-month-expected.bmp");
    }
  }
  const int nextYear = month >= 11 ? year + 1 : year;
  EXPECT_TRUE(FileExists(memos.path() + MonthName(nextYear, month % 12 + 1)));
  EXPECT_TRUE(FileExists(memos.path() + MonthName(nextYear, (month + 1) % 12 + 1)))
      << "the second month after this one, which only this month's showing makes";
}

// The time that the DLL copy's GetSystemTime answers.
SYSTEMTIME fakeUtc{};
void WINAPI FakeGetSystemTime(LPSYSTEMTIME time) {
  *time = fakeUtc;
}

// Sets the DLL's clock to a local time, by the system's conversion for the zone of this process.
void SetLocalClock(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME local{};
  local.wYear = year;
  local.wMonth = month;
  local.wDay = day;
  local.wHour = hour;
  local.wMinute = minute;
  local.wSecond = second;
  ASSERT_TRUE(::TzSpecificLocalTimeToSystemTime(nullptr, &local, &fakeUtc));
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The balloon shows January 2027 at 23:59:50 local time on the 31st; the clock passes midnight.
// The next tick repaints the whole balloon once, which then shows February with its memo from
// the first line, and later ticks the memo alone again.
TEST(TodaysMonth, TheNextTickAfterMidnightTurnsThePage) {
  TIME_ZONE_INFORMATION zone{};
  ::GetTimeZoneInformation(&zone);
  if (zone.Bias == 0)
    GTEST_SKIP() << "run in a zone away from UTC (TZ), as the ctest entry does";

  TempDirectory memos;
  ASSERT_TRUE(WriteBytes(memos.path() + "202612.MEQ", MemoOf(2026, 12)));
  ASSERT_TRUE(WriteBytes(memos.path() + "202701.MEQ", MemoOf(2027, 1)));
  ASSERT_TRUE(WriteBytes(memos.path() + "202702.MEQ", MemoOf(2027, 2)));
  DllCopy copy("[calendar]\r\nmonth=current\r\n");
  ASSERT_TRUE(copy.plugin().loaded()) << copy.plugin().error();
  ASSERT_TRUE(RedirectImport(copy.plugin().module(), "kernel32.dll", "GetSystemTime",
                             reinterpret_cast<void*>(&FakeGetSystemTime)));
  ASSERT_NO_FATAL_FAILURE(SetLocalClock(2027, 1, 31, 23, 59, 50));
  // Local midnight falls within a UTC day: the UTC date stays the same over it.
  const SYSTEMTIME beforeMidnight = fakeUtc;
  ASSERT_NO_FATAL_FAILURE(SetLocalClock(2027, 2, 1, 0, 0, 5));
  const SYSTEMTIME afterMidnight = fakeUtc;
  fakeUtc = beforeMidnight;
  ASSERT_EQ(beforeMidnight.wDay, afterMidnight.wDay);

  // What the host's paint after the turn is to show: February, its memo from the second line, as
  // the registered February shows at its second paint. Painted before the balloon opens, whose
  // timer the reference's copy would otherwise take over, and of a memo in another folder, whose
  // companion files are not these.
  TempDirectory february;
  ASSERT_TRUE(WriteBytes(february.path() + "202702.MEQ", MemoOf(2027, 2)));
  Canvas expected(400, 170);
  ASSERT_NO_FATAL_FAILURE(PaintRegistered(february.path() + "202702.MEQ", 2, expected));

  // Registered December: the first paint already shows January, and makes its files.
  ASSERT_EQ(copy.plugin().RegistTargetFile((memos.path() + "202612.MEQ").c_str()), 1);
  RecordingBalloon balloon;
  balloon.SetDraw(copy.plugin().Draw);
  balloon.Show();
  ASSERT_EQ(balloon.paints().size(), 1u);
  EXPECT_TRUE(FileExists(memos.path() + "202703.MEQ")) << "January's second month after";
  EXPECT_FALSE(FileExists(memos.path() + "202704.MEQ"));

  const RECT whole{0, 0, RecordingBalloon::kWidth, RecordingBalloon::kHeight};
  const RECT memoText{180, 4, RecordingBalloon::kWidth - 8, RecordingBalloon::kHeight - 8};
  balloon.PumpUntilPaints(3, kPatience);  // two ticks before midnight
  ASSERT_EQ(balloon.paints().size(), 3u);
  EXPECT_TRUE(SameRect(balloon.paints()[1].updateArea, memoText));
  EXPECT_TRUE(SameRect(balloon.paints()[2].updateArea, memoText));

  fakeUtc = afterMidnight;
  balloon.PumpUntilPaints(4, kPatience);
  ASSERT_EQ(balloon.paints().size(), 4u);
  const RECT& turned = balloon.paints()[3].updateArea;
  EXPECT_TRUE(SameRect(turned, whole))
      << "the tick after midnight repainted (" << turned.left << ", " << turned.top << ", "
      << turned.right << ", " << turned.bottom << ")";
  EXPECT_TRUE(FileExists(memos.path() + "202704.MEQ")) << "February's second month after";
  // No more paints of the balloon: the memo stays where the page's turn left it.
  balloon.SetDraw(nullptr);

  // The host paints the balloon.
  Canvas painted(400, 170);
  painted.Fill(kHostBackground);
  ASSERT_EQ(copy.plugin().Draw(painted.dc(), kContent), 1);
  EXPECT_TRUE(painted.SameArea(expected, kContent));
  if (HasFailure()) {
    painted.Save("todays-month-turned.bmp");
    expected.Save("todays-month-february.bmp");
  }

  // Later ticks repaint the memo alone again: first that of the host's paint, then the
  // balloon's own.
  const RECT hostsMemoText{180, 4, kContent.right - 8, kContent.bottom - 8};
  balloon.SetDraw(copy.plugin().Draw);
  const size_t later = balloon.paints().size();
  balloon.PumpUntilPaints(later + 2, kPatience);
  ASSERT_EQ(balloon.paints().size(), later + 2);
  EXPECT_TRUE(SameRect(balloon.paints()[later].updateArea, hostsMemoText));
  EXPECT_TRUE(SameRect(balloon.paints()[later + 1].updateArea, memoText));
  balloon.SetDraw(nullptr);
}

}  // namespace
