// The settings file's keys beyond the holidays, on the real DLL: today's frame, the memo's date
// marks, the week's first day and the user's colours, against pictures described here by hand.
// Each test loads its own copy of the DLL from a folder of its own, with MEQ_QWA.ini beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "balloon_colours.h"
#include "canvas.h"
#include "code_page.h"
#include "plugin_library.h"
#include "test_files.h"

namespace {

constexpr RECT kContent{0, 0, 400, 170};
constexpr RECT kCalendar{4, 0, 172, 166};  // the calendar panel with its cells
constexpr RECT kMemoText{180, 4, 392, 162};
constexpr RECT kCaption{20, 2, 156, 18};  // inside the calendar panel, clear of its corners

// The colours that the settings of the first and the last test choose: none the balloon's own,
// none the host's background.
constexpr COLORREF kHoliday = RGB(200, 0, 0);
constexpr COLORREF kSubstitute = RGB(0, 160, 80);
constexpr COLORREF kSaturday = RGB(48, 96, 255);
constexpr COLORREF kSunday = RGB(255, 64, 160);
constexpr COLORREF kWeekday = RGB(224, 224, 224);
constexpr COLORREF kCaptionColour = RGB(255, 208, 160);
constexpr COLORREF kMemoColour = RGB(128, 255, 128);
constexpr COLORREF kPanel = RGB(32, 32, 64);
constexpr COLORREF kToday = RGB(255, 0, 255);
constexpr COLORREF kMark = RGB(255, 255, 0);
// The balloon's own colours of the frame and the mark.
constexpr COLORREF kDefaultToday = RGB(0, 255, 255);
constexpr COLORREF kDefaultMark = RGB(255, 128, 0);

constexpr char kEveryKey[] =
    "[calendar]\r\nholidays=current\r\ntoday=mark\r\nweekstart=Monday\r\n"
    "[memo]\r\nmarks=on\r\n"
    "[colours]\r\nholiday=#C80000\r\nsubstitute=0,160,80\r\nsaturday=#3060ff\r\n"
    "sunday=255, 64, 160\r\nweekday=#E0E0E0\r\ncaption=255,208,160\r\nmemo=#80FF80\r\n"
    "panel=32,32,64\r\ntoday=#FF00FF\r\nmark=255,255,0\r\n";

// The memo of May 2009: lines that begin with days of the month in each form, and some that
// begin with no day of it. Shift-JIS: 日 is 93 FA, 月 is 8C 8E.
constexpr char kMay2009Memo[] =
    "5/6 x\r\n"
    "10\x93\xfa y\r\n"
    "2009-05-20 z\r\n"
    "5\x8c\x8e"
    "25\x93\xfa w\r\n"
    "2009/05/02 v\r\n"
    "12:15 lunch\r\n"
    "6/1 June\r\n"
    "2008-05-13 a year before\r\n"
    "note 5/14\r\n";

// May 2009 under the current law with Monday first: Friday the 1st in column 5; Constitution
// Day (Sunday 3), Greenery Day (4) and Children's Day (5) holidays, Wednesday 6 the substitute.
struct ExpectedDay {
  int day;
  int row;
  int column;
  COLORREF colour;
  bool marked;
};
// clang-format off
constexpr ExpectedDay kMay2009[] = {
    // day, row, column, colour, marked
    {1, 1, 5, kWeekday, false},  {2, 1, 6, kSaturday, true},    {3, 1, 7, kHoliday, false},
    {4, 2, 1, kHoliday, false},  {5, 2, 2, kHoliday, false},    {6, 2, 3, kSubstitute, true},
    {7, 2, 4, kWeekday, false},  {8, 2, 5, kWeekday, false},    {9, 2, 6, kSaturday, false},
    {10, 2, 7, kSunday, true},
    {11, 3, 1, kWeekday, false}, {12, 3, 2, kWeekday, false},   {13, 3, 3, kWeekday, false},
    {14, 3, 4, kWeekday, false}, {15, 3, 5, kWeekday, false},   {16, 3, 6, kSaturday, false},
    {17, 3, 7, kSunday, false},
    {18, 4, 1, kWeekday, false}, {19, 4, 2, kWeekday, false},   {20, 4, 3, kWeekday, true},
    {21, 4, 4, kWeekday, false}, {22, 4, 5, kWeekday, false},   {23, 4, 6, kSaturday, false},
    {24, 4, 7, kSunday, false},
    {25, 5, 1, kWeekday, true},  {26, 5, 2, kWeekday, false},   {27, 5, 3, kWeekday, false},
    {28, 5, 4, kWeekday, false}, {29, 5, 5, kWeekday, false},   {30, 5, 6, kSaturday, false},
    {31, 5, 7, kSunday, false},
};
// clang-format on
// The weekday row, Monday first.
constexpr COLORREF kWeekdayRow[] = {kWeekday, kWeekday,  kWeekday, kWeekday,
                                    kWeekday, kSaturday, kSunday};

// The cell of row 0 (the weekday row) to 6 and column 1 to 7; day rows start at 36.
RECT Cell(int row, int column) {
  const int left = 4 + 24 * (column - 1);
  const int top = kContent.top + 18 + 18 * row;
  return RECT{left, top, left + 24, top + 18};
}
// The part of a cell that today's frame outlines (x 4 to 19): inside the panel in every column.
RECT FrameBox(const RECT& cell) {
  return RECT{cell.left + 4, cell.top, cell.left + 20, cell.bottom};
}
RECT MarkBar(const RECT& cell) {
  return RECT{cell.left + 8, cell.top + 15, cell.left + 16, cell.top + 17};
}
int Pixels(const RECT& area) {
  return (area.right - area.left) * (area.bottom - area.top);
}

class SettingsKeys : public testing::Test {
 protected:
  void Load(const std::string& memoName, const std::string& memo) {
    ASSERT_TRUE(::CopyFileA(PluginPath().c_str(), (folder_.path() + "MEQ_QWA.dll").c_str(), FALSE))
        << PluginPath();
    plugin_ = std::make_unique<PluginLibrary>(folder_.path() + "MEQ_QWA.dll");
    ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
    ASSERT_TRUE(WriteBytes(memos_.path() + memoName, memo));
    ASSERT_EQ(plugin_->RegistTargetFile((memos_.path() + memoName).c_str()), 1);
  }
  void TearDown() override { plugin_.reset(); }

  std::string Settings() const { return folder_.path() + "MEQ_QWA.ini"; }

  void Paint(Canvas& canvas) {
    canvas.Fill(kHostBackground);
    ASSERT_EQ(plugin_->Draw(canvas.dc(), kContent), 1);
  }

  TempDirectory folder_;  // the DLL and its settings file
  TempDirectory memos_;
  Canvas canvas_{400, 170};
  std::unique_ptr<PluginLibrary> plugin_;  // freed before its folder goes
};

// Pixels of an area in neither of the colours, nor in the third when it is given.
int Others(const Canvas& canvas, const RECT& area, COLORREF a, COLORREF b, COLORREF c) {
  return Pixels(area) - canvas.Count(area, a) - canvas.Count(area, b) -
         (c == a || c == b ? 0 : canvas.Count(area, c));
}
int Others(const Canvas& canvas, const RECT& area, COLORREF a, COLORREF b) {
  return Others(canvas, area, a, b, a);
}

TEST_F(SettingsKeys, EveryKeyPaintsMay2009AsDescribed) {
  ASSERT_NO_FATAL_FAILURE(Load("200905.MEQ", kMay2009Memo));
  ASSERT_TRUE(WriteBytes(Settings(), kEveryKey));
  Paint(canvas_);

  // Both panels filled and outlined in the panel colour.
  EXPECT_EQ(canvas_.Pixel(10, 150), kPanel) << "calendar panel, below the day rows";
  EXPECT_EQ(canvas_.Pixel(8, 80), kPanel) << "calendar panel's outline";
  EXPECT_EQ(canvas_.Pixel(178, 80), kPanel) << "memo panel, left of the text";
  EXPECT_EQ(canvas_.Pixel(176, 80), kPanel) << "memo panel's outline";
  // The caption and the memo in their colours, on the panel.
  EXPECT_GT(canvas_.Count(kCaption, kCaptionColour), 20);
  EXPECT_EQ(Others(canvas_, kCaption, kCaptionColour, kPanel), 0) << "caption";
  EXPECT_GT(canvas_.Count(kMemoText, kMemoColour), 200);
  EXPECT_EQ(Others(canvas_, kMemoText, kMemoColour, kPanel), 0) << "memo";

  // The weekday row, Monday first.
  for (int column = 1; column <= 7; ++column) {
    const RECT box = FrameBox(Cell(0, column));
    EXPECT_GT(canvas_.Count(box, kWeekdayRow[column - 1]), 10) << "weekday column " << column;
    EXPECT_EQ(Others(canvas_, box, kWeekdayRow[column - 1], kPanel), 0)
        << "weekday column " << column;
  }
  // Each day in its cell and colour, the marked ones with the bar; the other cells empty.
  bool filled[7][8] = {};
  for (const ExpectedDay& expected : kMay2009) {
    SCOPED_TRACE(testing::Message() << "5/" << expected.day);
    filled[expected.row][expected.column] = true;
    const RECT box = FrameBox(Cell(expected.row, expected.column));
    const RECT bar = MarkBar(Cell(expected.row, expected.column));
    EXPECT_GT(canvas_.Count(box, expected.colour), 5);
    EXPECT_EQ(canvas_.Count(bar, kMark), expected.marked ? Pixels(bar) : 0);
    EXPECT_EQ(Others(canvas_, box, expected.colour, kPanel, kMark), 0);
  }
  for (int row = 1; row <= 6; ++row) {
    for (int column = 1; column <= 7; ++column) {
      if (!filled[row][column]) {
        EXPECT_EQ(canvas_.CountOther(FrameBox(Cell(row, column)), kPanel), 0)
            << "empty cell, row " << row << " column " << column;
      }
    }
  }
  EXPECT_EQ(canvas_.Count(kContent, kMark), 5 * 16) << "the five marks and nothing else";
  // May 2009 is not this month: no frame.
  EXPECT_EQ(canvas_.Count(kContent, kToday), 0);
  if (HasFailure())
    canvas_.Save("settings-keys-may2009.bmp");
}

// Today's local date, as GetLocalTime gives it.
struct LocalDate {
  int year;
  int month;
  int day;
  int dayOfWeek;  // 0 = Sunday
  bool operator==(const LocalDate&) const = default;
};
LocalDate Today() {
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  return LocalDate{now.wYear, now.wMonth, now.wDay, now.wDayOfWeek};
}

// The frame around today's cell in the balloon's own colour, and only there; today's memo line
// marks it in the balloon's own mark colour. Wednesday first, so that the columns move.
TEST_F(SettingsKeys, FramesTodayOfTheCurrentMonth) {
  const LocalDate before = Today();
  char name[16];
  std::snprintf(name, sizeof name, "%04d%02d.MEQ", before.year, before.month);
  ASSERT_NO_FATAL_FAILURE(Load(name, std::to_string(before.day) + "\x93\xfa today\r\n"));
  ASSERT_TRUE(WriteBytes(Settings(),
                         "[calendar]\r\ntoday=mark\r\nweekstart=wednesday\r\n"
                         "[memo]\r\nmarks=on\r\n"));
  Paint(canvas_);
  if (!(Today() == before))
    GTEST_SKIP() << "the date changed during the paint";

  constexpr int kWeekStart = 3;
  const int firstDayOfWeek = ((before.dayOfWeek - (before.day - 1)) % 7 + 7) % 7;
  const int firstColumn = (firstDayOfWeek - kWeekStart + 7) % 7;  // from 0
  // A month that begins on the week's first day begins in row 2.
  const int index = firstColumn + (firstColumn == 0 ? 7 : 0) + before.day - 1;
  const int row = index / 7 + 1;
  const int column = index % 7 + 1;
  SCOPED_TRACE(testing::Message() << "today " << before.year << "-" << before.month << "-"
                                  << before.day << ": row " << row << ", column " << column);
  const RECT box = FrameBox(Cell(row, column));
  const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  EXPECT_EQ(canvas_.Count(box, kDefaultToday), Pixels(box) - Pixels(inside)) << "all four sides";
  EXPECT_EQ(canvas_.Count(inside, kDefaultToday), 0);
  EXPECT_EQ(canvas_.Count(kContent, kDefaultToday), Pixels(box) - Pixels(inside))
      << "no frame elsewhere";
  const RECT bar = MarkBar(Cell(row, column));
  EXPECT_EQ(canvas_.Count(bar, kDefaultMark), Pixels(bar));
  EXPECT_EQ(canvas_.Count(kContent, kDefaultMark), Pixels(bar));
  if (HasFailure())
    canvas_.Save("settings-keys-today.bmp");
}

// While the plug-in paints back to back, an editor saves the settings by rename and in place,
// switching between the defaults and every key set; every paint shows the one or the other.
TEST_F(SettingsKeys, SavesWhileThePluginPaintsShowOneOfTwoPictures) {
  ASSERT_NO_FATAL_FAILURE(Load("200905.MEQ", kMay2009Memo));
  // The first version keeps the defaults, as a file caught empty by a save in place does.
  const std::string versions[] = {"[calendar]\r\nweekstart=sunday\r\n[memo]\r\nmarks=off\r\n",
                                  kEveryKey};
  Canvas pictures[] = {Canvas(400, 170), Canvas(400, 170)};
  Canvas defaults(400, 170);
  Paint(defaults);
  for (int version = 0; version < 2; ++version) {
    ASSERT_TRUE(SaveByRename(Settings(), versions[version]));
    Paint(pictures[version]);
  }
  ASSERT_TRUE(pictures[0].SameArea(defaults, kCalendar));
  // Characteristic pixels: the panel, and the first weekday (Sunday, or Monday) in its colour.
  EXPECT_EQ(pictures[0].Pixel(10, 150), kBlack);
  EXPECT_EQ(pictures[1].Pixel(10, 150), kPanel);
  EXPECT_GT(pictures[0].Count(FrameBox(Cell(0, 1)), kRed), 10);
  EXPECT_GT(pictures[1].Count(FrameBox(Cell(0, 1)), kWeekday), 10);
  EXPECT_EQ(pictures[1].Count(kCalendar, kMark), 5 * 16);

  Canvas painted(400, 170);
  bool looked = false;
  ExpectEachPaintShowsAVersion(Settings(), versions, [&](bool) {
    Paint(painted);
    const auto shows = [&](const Canvas& picture) {
      return painted.SameArea(picture, kCalendar) &&
             painted.Pixel(178, 80) == picture.Pixel(178, 80);
    };
    const bool either = shows(pictures[0]) || shows(pictures[1]);
    if (!either && !std::exchange(looked, true))
      painted.Save("settings-keys-other.bmp");
    return either;
  });
  Paint(painted);
  EXPECT_TRUE(painted.SameArea(pictures[0], kCalendar)) << "the last save: the defaults";
}

// weekstart=locale under the locale of the run (two ctest entries: Japan's, which starts the week
// on Sunday, and Britain's, on Monday): the same picture as the day's own name gives, and not
// the one of the other day.
class LocaleWeekStart : public SettingsKeys {};

TEST_F(LocaleWeekStart, TheWeekStartsOnTheLocalesFirstDay) {
  const int expected = ExpectedLocaleWeekStart();
  ASSERT_GE(expected, 0) << "run with --locale-week-start=N";
  ASSERT_LE(expected, 6);
  // What the system says, in its numbering of 0 = Monday to 6 = Sunday: the run's locale is the
  // one the entry names.
  wchar_t answer[4] = {};
  ASSERT_GT(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, answer, 4), 0);
  EXPECT_EQ((answer[0] - L'0' + 1) % 7, expected) << "the locale's own answer";

  constexpr const char* kDays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                   "thursday", "friday", "saturday"};
  ASSERT_NO_FATAL_FAILURE(Load("200905.MEQ", "x\r\n"));
  ASSERT_TRUE(WriteBytes(Settings(), "[calendar]\r\nweekstart=locale\r\n"));
  Canvas fromLocale(400, 170);
  Paint(fromLocale);
  Canvas named(400, 170);
  ASSERT_TRUE(
      SaveByRename(Settings(), std::string("[calendar]\r\nweekstart=") + kDays[expected] + "\r\n"));
  Paint(named);
  Canvas other(400, 170);
  ASSERT_TRUE(SaveByRename(
      Settings(), std::string("[calendar]\r\nweekstart=") + kDays[(expected + 1) % 7] + "\r\n"));
  Paint(other);
  EXPECT_TRUE(fromLocale.SameArea(named, kCalendar)) << kDays[expected];
  EXPECT_FALSE(fromLocale.SameArea(other, kCalendar));
  if (HasFailure())
    fromLocale.Save("settings-keys-locale.bmp");
}

}  // namespace
