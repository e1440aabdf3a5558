// What the settings add to the calendar on the simulated host: today's frame, the marks of the
// memo's dates, the week's first day and the user's colours; and the ticks that repaint the whole
// balloon when the calendar shown is out of date.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/cross_backend/utf16_bytes.h"
#include "tests/sim_fixture/clipping_host.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

using namespace std::string_literals;

namespace {

constexpr platform::Rect kContent{0, 0, 420, 160};
// The frame and the mark, in the cell's own coordinates.
constexpr platform::Rect kFrame{4, 0, 20, 18};
constexpr platform::Rect kMark{8, 15, 16, 17};

// A cell of the day rows, row 1 to 6 and column 1 to 7, as the balloon lays them out.
struct Cell {
  int row;
  int column;
  bool operator==(const Cell&) const = default;
  bool operator<(const Cell& other) const {
    return std::pair(row, column) < std::pair(other.row, other.column);
  }
};
void PrintTo(const Cell& cell, std::ostream* out) {
  *out << "row " << cell.row << " column " << cell.column;
}

// The cell whose top left corner is on the device at (left, top), for the content's top at 0.
Cell CellAt(int32_t left, int32_t top) {
  return Cell{(top - 18) / 18, (left - 4) / 24 + 1};
}

// A box that a paint drew in a cell: where, and in which pen and brush colours.
struct Box {
  Cell cell;
  platform::Colour pen;
  platform::Colour brush;
};

// The colour that each drawing object had when the paint selected it: handles of deleted objects
// are handed out again, so each is taken from its latest creation before the operation.
struct ObjectColours {
  std::map<platform::DrawingObject, platform::Colour> made;
  void Note(const simulated_windows::Operation& op) {
    if (op.kind == simulated_windows::OpKind::kCreatePen ||
        op.kind == simulated_windows::OpKind::kCreateSolidBrush)
      made[op.object] = op.colour;
  }
  platform::Colour Of(platform::DrawingObject object) const {
    return made.count(object) ? made.at(object) : 0xFFFFFFFF;  // the host's own
  }
};

// The round rectangles of the recorded paint whose corners in their own coordinates are
// `shape` and whose ellipse is `ellipse` wide and high, in device coordinates.
std::vector<Box> BoxesOf(const platform::Rect& shape, int32_t ellipse = 0) {
  std::vector<Box> boxes;
  ObjectColours colours;
  for (const auto& op : simulated_windows::Operations()) {
    colours.Note(op);
    if (op.kind != simulated_windows::OpKind::kRoundRect || !(op.rect == shape) ||
        op.args[0] != ellipse || op.args[1] != ellipse)
      continue;
    boxes.push_back({CellAt(-op.state.originX, -op.state.originY), colours.Of(op.state.pen),
                     colours.Of(op.state.brush)});
  }
  return boxes;
}

std::set<Cell> CellsOf(const std::vector<Box>& boxes) {
  std::set<Cell> cells;
  for (const Box& box : boxes)
    cells.insert(box.cell);
  return cells;
}

// The day drawn in each cell of the recorded paint.
std::map<Cell, int> DaysByCell() {
  std::map<Cell, int> days;
  for (const auto& text : recorded::DayCells(0))
    days[CellAt(text.deviceLeft, text.deviceTop)] = std::stoi(text.text);
  return days;
}

std::set<int> DaysIn(const std::set<Cell>& cells) {
  const std::map<Cell, int> days = DaysByCell();
  std::set<int> found;
  for (const Cell& cell : cells)
    found.insert(days.count(cell) ? days.at(cell) : -1);
  return found;
}

// The weekday row's names, CP932, column by column, and their colours.
std::vector<std::pair<std::string, platform::Colour>> WeekdayRow() {
  std::vector<std::pair<std::string, platform::Colour>> row;
  for (const auto& text : recorded::Texts()) {
    if (text.deviceTop == 18 && text.rect.right == 24)
      row.emplace_back(text.text, text.colour);
  }
  return row;
}

class CalendarMarksTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
  }

  void Settings(const std::string& text) { SaveAsEditor(dir() / "MEQ_QWA.ini", text, false); }
  void Memo(const std::string& bytes) { SaveAsEditor(dir() / name_, bytes, false); }

  void Register(int year, int month) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d%02d.MEQ", year, month);
    name_ = name;
    if (!std::filesystem::exists(dir() / name_))
      Memo("");
    ASSERT_EQ(RegistTargetFile(HostPathOf(name_).c_str()), 1);
  }

  // One whole paint, recorded.
  void Paint() {
    simulated_windows::ClearOperations();
    ASSERT_EQ(Draw(dc_.handle(), kContent), 1);
  }

  std::string name_;
  simulated_windows::RecordingDeviceContext dc_;
};

struct TodayCase {
  const char* what;
  int year, month;        // the month shown
  int today[3];           // the local date
  const char* weekStart;  // the settings' weekstart=
  std::set<Cell> frames;  // the cells framed
};

TEST_F(CalendarMarksTest, TodaysFrameInEachPlace) {
  // 1 December 2026 is a Tuesday, 1 November a Sunday, 1 June a Monday, 1 August a Saturday.
  const TodayCase cases[] = {
      {"the first day, a Tuesday", 2026, 12, {2026, 12, 1}, "sunday", {{1, 3}}},
      {"the last day", 2026, 12, {2026, 12, 31}, "sunday", {{5, 5}}},
      {"a Saturday", 2026, 12, {2026, 12, 26}, "sunday", {{4, 7}}},
      {"a holiday, row 1 empty", 2026, 11, {2026, 11, 23}, "sunday", {{5, 2}}},
      {"the first cell a month can take", 2026, 6, {2026, 6, 1}, "sunday", {{1, 2}}},
      {"the lowest row", 2026, 8, {2026, 8, 31}, "sunday", {{6, 2}}},
      {"the last day, Monday first", 2026, 12, {2026, 12, 31}, "monday", {{5, 4}}},
      {"another month", 2026, 11, {2026, 12, 1}, "sunday", {}},
      {"the same month of another year", 2025, 12, {2026, 12, 1}, "sunday", {}},
      // Dates that are none, each shown in the month where counting on from its month's first
      // day would land: no frame there either.
      {"day 0", 2026, 11, {2026, 12, 0}, "sunday", {}},
      {"day 32 of December", 2027, 1, {2026, 12, 32}, "sunday", {}},
      {"day 31 of November", 2026, 12, {2026, 11, 31}, "sunday", {}},
      {"29 February of a common year", 2026, 3, {2026, 2, 29}, "sunday", {}},
      {"month 13", 2027, 1, {2026, 13, 1}, "sunday", {}},
      {"month 0", 2027, 1, {2027, 0, 31}, "sunday", {}},
      {"a year past the calendar", 2026, 12, {10000, 12, 1}, "sunday", {}},
  };
  for (const TodayCase& c : cases) {
    Settings("[calendar]\ntoday=mark\nweekstart="s + c.weekStart + "\n");
    simulated_windows::SetLocalDate(c.today[0], c.today[1], c.today[2]);
    Register(c.year, c.month);
    const int64_t asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
    Paint();
    EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate), asked + 1)
        << c.what << ": the date asked once a paint";
    const std::vector<Box> frames = BoxesOf(kFrame);
    EXPECT_EQ(CellsOf(frames), c.frames) << c.what;
    for (const Box& frame : frames) {
      EXPECT_EQ(frame.pen, platform::Rgb(0, 255, 255)) << c.what;
      EXPECT_EQ(frame.brush, platform::Rgb(0, 0, 0)) << c.what << ": filled as the panel is";
    }
  }

  // Without the key, and when the system cannot say the local date: no frame.
  simulated_windows::SetLocalDate(2026, 12, 1);
  Register(2026, 12);
  Settings("[calendar]\ntoday=none\n");
  const int64_t asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
  Paint();
  EXPECT_TRUE(BoxesOf(kFrame).empty());
  EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate), asked)
      << "the date is asked only while today is framed";
  Settings("[calendar]\ntoday=mark\n");
  ASSERT_TRUE(simulated_windows::FailCall(simulated_windows::PlatformCall::GetLocalDate, 1));
  Paint();
  EXPECT_TRUE(BoxesOf(kFrame).empty()) << "the local date failed";
  Paint();
  EXPECT_EQ(CellsOf(BoxesOf(kFrame)), (std::set<Cell>{{1, 3}})) << "the next paint";
}

// The memo text rectangle of the balloon: the memo panel inset by 4 pixels.
constexpr platform::Rect kMemoText{180, 4, 412, 152};

// This month of the C runtime's clock, in UTC and in the local time zone, and days of it that are
// neither of those dates nor a day next to them (the test may run over midnight).
struct RuntimeMonth {
  int year;
  int month;
  std::vector<int> otherDays;
};

RuntimeMonth ThisMonthOfTheRuntimesClock() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  std::tm local{};
  gmtime_r(&now, &utc);
  localtime_r(&now, &local);
  RuntimeMonth shown{utc.tm_year + 1900, utc.tm_mon + 1, {}};
  for (int day = 1; day <= 28; ++day) {
    if (std::abs(day - utc.tm_mday) > 1 && std::abs(day - local.tm_mday) > 1)
      shown.otherDays.push_back(day);
  }
  return shown;
}

// Gives a file the last-write time of noon (UTC) of a date, and `second` seconds.
void SetLastWriteTime(const std::filesystem::path& path, int year, int month, int day, int second) {
  using namespace std::chrono;
  const sys_seconds time =
      sys_days{std::chrono::year{year} / month / day} + hours{12} + seconds{second};
  std::filesystem::last_write_time(path, file_clock::from_sys(time));
}

// When the system cannot say the local date, or says no date of the calendar, no day is framed,
// whatever the other clocks that the plug-in could read say: the system's UTC date, the C
// runtime's clock, the last-write times of the memo and of the settings file, and the local date
// that the paint before framed, each a day of its own in the month shown. A tick after the date
// went repaints the whole balloon, without a frame, and the ticks after it the memo alone.
TEST_F(CalendarMarksTest, ALocalDateThatCannotBeHadFramesNoDayOfAnotherClock) {
  const RuntimeMonth shown = ThisMonthOfTheRuntimesClock();
  ASSERT_GE(shown.otherDays.size(), 4u);
  const int utcDay = shown.otherDays[0];
  const int localDay = shown.otherDays[1];
  const int memoDay = shown.otherDays[2];
  const int settingsDay = shown.otherDays[3];
  simulated_windows::SetUtcDate(shown.year, shown.month, utcDay);
  Register(shown.year, shown.month);
  int saves = 0;
  const auto save = [&] {
    // Saved again, so that the next paint reads both files, with times in the month shown.
    WriteFile(dir() / name_, "a memo without dates\n");
    WriteFile(dir() / "MEQ_QWA.ini", "[calendar]\ntoday=mark\n");
    ++saves;
    SetLastWriteTime(dir() / name_, shown.year, shown.month, memoDay, saves);
    SetLastWriteTime(dir() / "MEQ_QWA.ini", shown.year, shown.month, settingsDay, saves);
  };
  const auto boxesInCells = [] {
    int boxes = 0;
    for (const auto& op : simulated_windows::Operations())
      boxes += op.kind == simulated_windows::OpKind::kRoundRect && op.state.originY != 0;
    return boxes;
  };
  ClippingHost host(kContent);
  using simulated_windows::PlatformCall;
  const struct {
    const char* what;
    std::function<void()> fail;
  } failures[] = {
      {"the call fails",
       [] {
         simulated_windows::FailCall(PlatformCall::GetLocalDate, 1,
                                     simulated_windows::FailureMode::kFromTheNthOn);
       }},
      {"day 0", [&] { simulated_windows::SetLocalDate(shown.year, shown.month, 0); }},
      {"day 32", [&] { simulated_windows::SetLocalDate(shown.year, shown.month, 32); }},
      {"day 31 of a month of 30",
       [&] { simulated_windows::SetLocalDate(shown.year, shown.month == 4 ? 6 : 4, 31); }},
      {"month 0", [&] { simulated_windows::SetLocalDate(shown.year, 0, localDay); }},
      {"month 13", [&] { simulated_windows::SetLocalDate(shown.year, 13, localDay); }},
      {"year 0", [&] { simulated_windows::SetLocalDate(0, shown.month, localDay); }},
      {"year 10000", [&] { simulated_windows::SetLocalDate(10000, shown.month, localDay); }},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    simulated_windows::StopFailingCalls();
    simulated_windows::SetLocalDate(shown.year, shown.month, localDay);
    save();
    host.PaintWhole();
    ASSERT_EQ(DaysIn(CellsOf(BoxesOf(kFrame))), std::set<int>{localDay}) << "the frame before";

    failure.fail();
    host.Tick();
    EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kContent});
    EXPECT_FALSE(DaysByCell().empty()) << "the tick painted the calendar";
    EXPECT_EQ(boxesInCells(), 0) << "a tick's paint";
    host.Tick();
    EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kMemoText}) << "the next tick";
    save();
    host.PaintWhole();
    EXPECT_FALSE(DaysByCell().empty());
    EXPECT_EQ(boxesInCells(), 0) << "a whole paint, the files read again";
    host.PaintWhole();
    EXPECT_EQ(boxesInCells(), 0) << "a whole paint, the files as they were";
  }
  simulated_windows::StopFailingCalls();
  simulated_windows::SetLocalDate(shown.year, shown.month, localDay);
  host.PaintWhole();
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kFrame))), std::set<int>{localDay}) << "the date back";
}

TEST_F(CalendarMarksTest, ATickRepaintsTheWholeBalloonOnceWhenTheCalendarIsOutOfDate) {
  Register(2026, 12);
  Memo("line 1\nline 2\nline 3\nline 4\n");
  Settings("[calendar]\ntoday=mark\n[memo]\nmarks=on\n");
  simulated_windows::SetLocalDate(2026, 12, 30);
  ClippingHost host(kContent);
  host.PaintWhole();
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kFrame))), std::set<int>{30});

  // Tick by tick: what changed before it, what it repainted, and the days framed and marked when
  // it repainted the calendar. A tick that repaints the memo alone draws no calendar.
  const auto date = [](int year, int month, int day) {
    return [=] { simulated_windows::SetLocalDate(year, month, day); };
  };
  const std::function<void()> nothing = [] {};
  const struct {
    const char* what;
    std::function<void()> change;
    platform::Rect repainted;
    std::set<int> framed, marked;
  } ticks[] = {
      {"the first tick: the memo alone", nothing, kMemoText, {}, {}},
      {"the second", nothing, kMemoText, {}, {}},
      {"the third", nothing, kMemoText, {}, {}},
      {"midnight: everything, the frame on the new day", date(2026, 12, 31), kContent, {31}, {}},
      {"then the memo alone again", nothing, kMemoText, {}, {}},
      {"a clock put back a day", date(2026, 12, 30), kContent, {30}, {}},
      {"a time-zone change into the next year's January", date(2027, 1, 1), kContent, {}, {}},
      {"once", nothing, kMemoText, {}, {}},
      {"a memo saved with a dated line, found by the paint of the memo alone",
       [this] { Memo("12/24 party\nline 2\n"); },
       kMemoText,
       {},
       {}},
      {"the next tick shows its mark", nothing, kContent, {}, {24}},
      {"once", nothing, kMemoText, {}, {}},
      {"a memo saved with the same marks", [this] { Memo("12/24 party!\n"); }, kMemoText, {}, {}},
      {"changes nothing of the calendar", nothing, kMemoText, {}, {}},
      {"new settings, found by the paint of the memo alone",
       [this] { Settings("[calendar]\ntoday=mark\nweekstart=monday\n[memo]\nmarks=on\n"); },
       kMemoText,
       {},
       {}},
      {"the next tick repaints the whole balloon", nothing, kContent, {}, {24}},
      {"once", nothing, kMemoText, {}, {}},
  };
  for (const auto& tick : ticks) {
    tick.change();
    host.Tick();
    EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{tick.repainted}) << tick.what;
    EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kFrame))), tick.framed) << tick.what;
    EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kMark))), tick.marked) << tick.what;
  }

  // Without today's frame the ticks do not ask the date.
  Settings("[memo]\nmarks=on\n");
  host.Tick();
  host.Tick();
  const int64_t asked = simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate);
  simulated_windows::SetLocalDate(2027, 1, 2);
  host.Tick();
  host.Tick();
  EXPECT_EQ(host.repainted(), std::vector<platform::Rect>{kMemoText});
  EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::GetLocalDate), asked);
}

struct MemoCase {
  const char* what;
  std::string memo;  // UTF-8; written in the encoding of the run
  std::set<int> days;
};

std::string InEncoding(const std::string& utf8, int encoding) {
  switch (encoding) {
    case 0:
      return utf8;
    case 1:
      return "\xEF\xBB\xBF" + utf8;
    default: {
      std::u16string units;
      for (size_t at = 0; at < utf8.size();) {
        const uint8_t lead = static_cast<uint8_t>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int i = 1; i < length; ++i)
          code = code << 6 | (static_cast<uint8_t>(utf8[at + i]) & 0x3F);
        units += static_cast<char16_t>(code);
        at += length;
      }
      const bool bigEndian = encoding == 3;
      return (bigEndian ? "\xFE\xFF"s : "\xFF\xFE"s) + Utf16Bytes(units, bigEndian);
    }
  }
}

TEST_F(CalendarMarksTest, TheMemosDatesMarkTheirDays) {
  const MemoCase cases[] = {
      {"every form",
       "12/1 a\n12/02 b\n3日 c\n12月4日 d\n2026/12/05 e\n2026-12-06 f\n"
       "１２／７ g\n８日 h\n２０２６－１２－０９\n１２月１０日\n",
       {1, 2, 3, 4, 5, 6, 7, 8, 10}},
      {"after spaces, full-width ones too",
       "  12/11\n\t12/12\n\u3000\u300012/13 x\n",
       {11, 12, 13}},
      {"CR LF and a last line without a line end", "12/14\r\n12/15\r\n12/16", {14, 15, 16}},
      {"times and near misses",
       "12:15 lunch\n12.17\n17\n12/245\n11/18\n2025/12/19\n12/32\n0日\n12月20\nx 12/21\n"
       "2026/12-22\n",
       {}},
      {"no memo lines", "", {}},
      {"the same day twice", "12/23\n23日\n", {23}},
  };
  const char* const encodings[] = {"UTF-8", "UTF-8 with its mark", "UTF-16 LE", "UTF-16 BE"};
  Settings("[memo]\nmarks=on\n");
  Register(2026, 12);
  for (int encoding = 0; encoding < 4; ++encoding) {
    for (const MemoCase& c : cases) {
      Memo(InEncoding(c.memo, encoding));
      Paint();
      const std::vector<Box> marks = BoxesOf(kMark);
      EXPECT_EQ(DaysIn(CellsOf(marks)), c.days) << c.what << " in " << encodings[encoding];
      for (const Box& mark : marks) {
        EXPECT_EQ(mark.pen, platform::Rgb(255, 128, 0));
        EXPECT_EQ(mark.brush, platform::Rgb(255, 128, 0));
      }
    }
  }
  // Shift-JIS: "12/24 忘年会", "25日 x", "１２月２６日".
  Memo(
      "12/24 \x96\x59\x94\x4e\x89\xef\r\n25\x93\xfa "
      "x\r\n\x82\x50\x82\x51\x8c\x8e\x82\x51\x82\x55\x93\xfa\r\n");
  Paint();
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kMark))), (std::set<int>{24, 25, 26})) << "Shift-JIS";
  // Without the key, the same memo marks nothing.
  Settings("[memo]\nmarks=off\n");
  Paint();
  EXPECT_TRUE(BoxesOf(kMark).empty());
}

TEST_F(CalendarMarksTest, TheMarksComeFromTheFirst64KiBOfTheMemo) {
  Settings("[memo]\nmarks=on\n");
  Register(2026, 12);
  // A line that goes on past 511 bytes is two memo lines; the second may begin with a date.
  std::string memo = "12/1\n" + std::string(511, 'x') + "12/2 after the cut\n";
  // Lines up to 64 KiB, then a dated line cut by the end of the first read, and one after it.
  while (memo.size() < 65536 - 40)
    memo += "12/3 " + std::string(30, '-') + "\n";
  memo += std::string(65536 - 3 - memo.size(), ' ') + "12/28\n12/29\n";
  ASSERT_EQ(memo.substr(65533, 5), "12/28");
  Memo(memo);
  Paint();
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kMark))), (std::set<int>{1, 2, 3}));

  // A million dated lines: the first 64 KiB are read for them, once per change of the memo.
  std::string million;
  for (int line = 0; line < 1000000; ++line)
    million += std::to_string(12) + "/" + std::to_string(line % 28 + 1) + " x\n";
  Memo(million);
  Paint();
  std::set<int> all;
  for (int day = 1; day <= 28; ++day)
    all.insert(day);
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kMark))), all);
  const int64_t opens = simulated_windows::SharedFileOpens();
  for (int paint = 0; paint < 5; ++paint)
    Paint();
  EXPECT_EQ(simulated_windows::SharedFileOpens(), opens) << "the memo was not read again";
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kMark))), all);

  // Binary bytes mark nothing and break nothing.
  std::string binary;
  for (int i = 0; i < 70000; ++i)
    binary += static_cast<char>(i * 7 % 256);
  Memo(binary);
  Paint();
  EXPECT_TRUE(BoxesOf(kMark).empty());
}

// 日 月 火 水 木 金 土 in code page 932.
const char* const kDayNames[] = {"\x93\xfa", "\x8c\x8e", "\x89\xce", "\x90\x85",
                                 "\x96\xd8", "\x8b\xe0", "\x93\x79"};

struct WeekCase {
  const char* weekStart;
  int year, month;
  int firstDayOfWeek;         // the weekday row's first name, 0 = 日
  std::map<int, Cell> cells;  // days and their cells
};

TEST_F(CalendarMarksTest, TheWeekStartsOnTheChosenDay) {
  // 1 February 2026 is a Sunday, 1 June a Monday, 1 December a Tuesday.
  const WeekCase cases[] = {
      {"Monday", 2026, 2, 1, {{1, {1, 7}}, {2, {2, 1}}, {28, {5, 6}}}},
      {"monday", 2026, 6, 1, {{1, {2, 1}}, {7, {2, 7}}, {30, {6, 2}}}},
      {"MONDAY", 2026, 12, 1, {{1, {1, 2}}, {6, {1, 7}}, {7, {2, 1}}, {31, {5, 4}}}},
      {"saturday", 2026, 12, 6, {{1, {1, 4}}, {5, {2, 1}}, {31, {5, 6}}}},
      {"wednesday", 2026, 12, 3, {{1, {1, 7}}, {2, {2, 1}}, {31, {6, 2}}}},
      {"sunday", 2026, 12, 0, {{1, {1, 3}}, {31, {5, 5}}}},
      {"lundi", 2026, 12, 0, {{1, {1, 3}}, {31, {5, 5}}}},
  };
  for (const WeekCase& c : cases) {
    Settings("[calendar]\nweekstart="s + c.weekStart + "\n");
    Register(c.year, c.month);
    Paint();
    const auto row = WeekdayRow();
    ASSERT_EQ(row.size(), 7u) << c.weekStart;
    for (int column = 0; column < 7; ++column)
      EXPECT_EQ(row[column].first, kDayNames[(c.firstDayOfWeek + column) % 7])
          << c.weekStart << " column " << column + 1;
    std::map<int, Cell> cells;
    for (const auto& [cell, day] : DaysByCell()) {
      if (c.cells.count(day))
        cells.emplace(day, cell);
    }
    EXPECT_EQ(cells, c.cells) << c.weekStart;
    EXPECT_EQ(DaysByCell().size(), static_cast<size_t>(c.month == 2 ? 28 : c.month == 6 ? 30 : 31));
  }
  // Back to Sunday with the file gone.
  std::filesystem::remove(dir() / "MEQ_QWA.ini");
  Paint();
  EXPECT_EQ(WeekdayRow().front().first, kDayNames[0]);
}

// weekstart=locale: the locale's first day (Windows numbers it 0 = Monday to 6 = Sunday), asked
// at each reading of the file and at no other paint; Sunday when the locale cannot say it.
TEST_F(CalendarMarksTest, TheWeekStartsOnTheLocalesFirstDay) {
  using simulated_windows::PlatformCall;
  struct LocaleCase {
    const char* what;
    int32_t answer;      // the locale's first day, as Windows numbers it
    bool fails;          // the call fails instead
    int firstDayOfWeek;  // the weekday row's first name, 0 = 日
  };
  const LocaleCase cases[] = {
      {"a Monday locale (Germany)", 0, false, 1},
      {"a Sunday locale (Japan)", 6, false, 0},
      {"a Saturday locale", 5, false, 6},
      {"a Wednesday locale", 2, false, 3},
      {"an answer that is no day", 7, false, 0},
      {"a negative answer", -1, false, 0},
      {"a failing call", 0, true, 0},
  };
  Register(2026, 12);
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    simulated_windows::SetLocaleFirstDayOfWeek(c.answer);
    if (c.fails) {
      ASSERT_TRUE(simulated_windows::FailCall(PlatformCall::GetLocaleFirstDayOfWeek, 1));
    }
    const int64_t asked = simulated_windows::Calls(PlatformCall::GetLocaleFirstDayOfWeek);
    Settings("[calendar]\nweekstart=Locale\n");
    Paint();
    EXPECT_EQ(simulated_windows::Calls(PlatformCall::GetLocaleFirstDayOfWeek), asked + 1);
    ASSERT_EQ(WeekdayRow().size(), 7u);
    EXPECT_EQ(WeekdayRow().front().first, kDayNames[c.firstDayOfWeek]);
  }
  simulated_windows::StopFailingCalls();

  // Later paints keep the day of the reading without asking; a new locale shows with the next
  // change of the file.
  simulated_windows::SetLocaleFirstDayOfWeek(0);
  Settings("[calendar]\nweekstart=locale\n");
  Paint();
  EXPECT_EQ(WeekdayRow().front().first, kDayNames[1]);
  const int64_t asked = simulated_windows::Calls(PlatformCall::GetLocaleFirstDayOfWeek);
  simulated_windows::SetLocaleFirstDayOfWeek(6);
  for (int paint = 0; paint < 3; ++paint)
    Paint();
  EXPECT_EQ(simulated_windows::Calls(PlatformCall::GetLocaleFirstDayOfWeek), asked);
  EXPECT_EQ(WeekdayRow().front().first, kDayNames[1]) << "the day of the reading";
  Settings("[calendar]\nweekstart=locale\ntoday=none\n");
  Paint();
  EXPECT_EQ(WeekdayRow().front().first, kDayNames[0]) << "read again";

  // A named day, or no weekstart=, never asks the locale.
  const int64_t before = simulated_windows::Calls(PlatformCall::GetLocaleFirstDayOfWeek);
  Settings("[calendar]\nweekstart=monday\n");
  Paint();
  Settings("[calendar]\nweekstart=locale\nweekstart=friday\n");
  Paint();
  EXPECT_EQ(WeekdayRow().front().first, kDayNames[5]);
  EXPECT_EQ(simulated_windows::Calls(PlatformCall::GetLocaleFirstDayOfWeek), before);
}

TEST_F(CalendarMarksTest, ChosenColoursInEachPlace) {
  // May 2026: 1 May a Friday; 3 (Sunday), 4, 5 and 6 May are holidays, the 6th the substitute.
  simulated_windows::SetLocalDate(2026, 5, 7);
  Register(2026, 5);
  Memo("5/8 memo\n");
  Settings(
      "[calendar]\nholidays=current\ntoday=mark\n[memo]\nmarks=on\n[colours]\n"
      "holiday=#010101\nsubstitute=#020202\nsaturday=#030303\nsunday=#040404\n"
      "weekday=#050505\ncaption=#060606\nmemo=#070707\npanel=#080808\ntoday=#090909\n"
      "mark=#0A0A0A\n[daysoff]\n05-11\n");
  Paint();
  const auto grey = [](int level) {
    return platform::Rgb(static_cast<uint8_t>(level), static_cast<uint8_t>(level),
                         static_cast<uint8_t>(level));
  };
  std::map<int, platform::Colour> days;
  for (const auto& text : recorded::DayCells(0))
    days[std::stoi(text.text)] = text.colour;
  EXPECT_EQ(days[4], grey(1)) << "a holiday";
  EXPECT_EQ(days[11], grey(1)) << "a day off";
  EXPECT_EQ(days[6], grey(2)) << "the substitute holiday";
  EXPECT_EQ(days[9], grey(3)) << "a Saturday";
  EXPECT_EQ(days[10], grey(4)) << "a Sunday";
  EXPECT_EQ(days[3], grey(1)) << "a holiday on a Sunday";
  EXPECT_EQ(days[7], grey(5)) << "a weekday";
  const auto row = WeekdayRow();
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[0].second, grey(4)) << "Sunday";
  EXPECT_EQ(row[3].second, grey(5)) << "Wednesday";
  EXPECT_EQ(row[6].second, grey(3)) << "Saturday";
  int captions = 0;
  for (const auto& text : recorded::Texts()) {
    if (text.format == (platform::kDtSingleLine | platform::kDtCenter)) {
      EXPECT_EQ(text.colour, grey(6)) << "the caption";
      ++captions;
    }
  }
  EXPECT_EQ(captions, 1);
  const auto memo = recorded::MemoLines();
  ASSERT_FALSE(memo.empty());
  EXPECT_EQ(memo[0].colour, grey(7));
  // The calendar panel, and the memo panel, each in the panel's colour.
  for (const platform::Rect& panel : {platform::Rect{8, 0, 168, 156}, {176, 0, 416, 156}}) {
    const auto boxes = BoxesOf(panel, 12);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].pen, grey(8));
    EXPECT_EQ(boxes[0].brush, grey(8));
  }
  const auto frames = BoxesOf(kFrame);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].pen, grey(9));
  EXPECT_EQ(frames[0].brush, grey(8)) << "filled with the panel's colour";
  const auto marks = BoxesOf(kMark);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(DaysIn({marks[0].cell}), std::set<int>{8});
  EXPECT_EQ(marks[0].pen, grey(10));
  EXPECT_EQ(marks[0].brush, grey(10));
  EXPECT_EQ(dc_.state().textColour, grey(6)) << "the paint leaves the caption's colour";
}

}  // namespace

namespace {

// Every drawing call of a paint with today's frame and three marks failing in turn: the paint
// still answers 1, leaves the device context as it found it, and keeps and leaks no pen or brush.
TEST_F(CalendarMarksTest, FramesAndMarksSurviveEachFailingDrawingCall) {
  simulated_windows::SetLocalDate(2026, 12, 24);
  Register(2026, 12);
  Memo("12/24 a\n12/25 b\n31日 c\n");
  Settings("[calendar]\ntoday=mark\n[memo]\nmarks=on\n[colours]\nmark=#123456\n");
  Paint();  // the memo and the settings are read; the paints below draw from what was read
  ASSERT_EQ(BoxesOf(kFrame).size(), 1u);
  ASSERT_EQ(BoxesOf(kMark).size(), 3u);
  using simulated_windows::PlatformCall;
  const PlatformCall calls[] = {PlatformCall::CreateSolidBrush, PlatformCall::CreatePen,
                                PlatformCall::SelectObject,     PlatformCall::RoundRect,
                                PlatformCall::SaveDC,           PlatformCall::RestoreDC};
  const simulated_windows::DcState before = dc_.state();
  for (const PlatformCall call : calls) {
    const int64_t callsOfAPaint = [&] {
      const int64_t start = simulated_windows::Calls(call);
      Paint();
      return simulated_windows::Calls(call) - start;
    }();
    ASSERT_GT(callsOfAPaint, 0) << simulated_windows::NameOf(call);
    for (int64_t n = 1; n <= callsOfAPaint; ++n) {
      ASSERT_TRUE(simulated_windows::FailCall(call, n));
      Paint();
      simulated_windows::StopFailingCalls();
      const simulated_windows::DcState after = dc_.state();
      EXPECT_EQ(after.pen, before.pen) << simulated_windows::NameOf(call) << " #" << n;
      EXPECT_EQ(after.brush, before.brush) << simulated_windows::NameOf(call) << " #" << n;
      EXPECT_EQ(after.originX, before.originX) << simulated_windows::NameOf(call) << " #" << n;
      // A RestoreDC that fails keeps the saved state on the stack, as the system's does.
      if (call != PlatformCall::RestoreDC) {
        EXPECT_EQ(after.saveDepth, before.saveDepth)
            << simulated_windows::NameOf(call) << " #" << n;
      }
      EXPECT_EQ(simulated_windows::LiveDrawingObjects(), 0)
          << simulated_windows::NameOf(call) << " #" << n;
      EXPECT_EQ(simulated_windows::RefusedDeletions(), 0)
          << simulated_windows::NameOf(call) << " #" << n;
    }
  }
  // And the paint after them all is whole again.
  Paint();
  EXPECT_EQ(BoxesOf(kFrame).size(), 1u);
  EXPECT_EQ(DaysIn(CellsOf(BoxesOf(kMark))), (std::set<int>{24, 25, 31}));
}

}  // namespace
