#include "fuzz/painted_picture.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/portable/simulated_windows.h"
#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/holiday_reference.h"
#include "tests/oracles/month_colours.h"
#include "tests/oracles/printf_date_text.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace fuzzing {
namespace {

constexpr uint32_t kCellFormat =
    platform::kDtSingleLine | platform::kDtVCenter | platform::kDtCenter;
constexpr uint32_t kCaptionFormat = platform::kDtSingleLine | platform::kDtCenter;
constexpr uint32_t kMemoLineFormat = platform::kDtSingleLine | platform::kDtNoPrefix;
constexpr int32_t kKanjiShortYearMonth = 10;

// "カレンダーファイルとして認識できません。" LF "ファイル名を[YYYYMM.MEQ]として下さい。"
constexpr char kMessage[] =
    "\x83\x4a\x83\x8c\x83\x93\x83\x5f\x81\x5b\x83\x74\x83\x40\x83\x43"
    "\x83\x8b\x82\xc6\x82\xb5\x82\xc4\x94\x46\x8e\xaf\x82\xc5\x82\xab"
    "\x82\xdc\x82\xb9\x82\xf1\x81\x42\x0a\x83\x74\x83\x40\x83\x43\x83"
    "\x8b\x96\xbc\x82\xf0\x5b\x59\x59\x59\x59\x4d\x4d\x2e\x4d\x45\x51"
    "\x5d\x82\xc6\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81\x42";

// The picture's texts are recorded::DrawnText as the paint's are: where the rectangle's (0, 0)
// lands on the device, the rectangle as passed, the colour, the format and the encoding, which is
// code page 932 for every text but the memo's. A colour of kAnyColour is not compared.
using Text = recorded::DrawnText;
constexpr simulated_windows::TextEncoding kCp932 = simulated_windows::TextEncoding::kCp932;

using Place = std::tuple<int32_t, int32_t, std::string_view>;

Place PlaceOf(const Text& t) {
  return {t.deviceTop, t.deviceLeft, t.text};
}

int32_t Wrapped(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

platform::Colour WeekdayColour(int32_t weekday, const MonthLook& look) {
  return weekday == 0 ? look.sunday : weekday == 6 ? look.saturday : look.weekday;
}

// The texts of the recorded operations, but the memo lines, in the order of their places.
std::vector<Text> DrawnTexts() {
  std::vector<Text> texts = recorded::Texts();
  texts.erase(std::remove_if(texts.begin(), texts.end(),
                             [](const Text& t) { return t.format == kMemoLineFormat; }),
              texts.end());
  std::sort(texts.begin(), texts.end(),
            [](const Text& a, const Text& b) { return PlaceOf(a) < PlaceOf(b); });
  return texts;
}

bool SameRect(const platform::Rect& a, const platform::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// `expected` in the order of their places; `describe` names the picture in a failure.
template <typename Describe>
void Compare(const std::vector<Text>& expected, Describe describe) {
  const std::vector<Text> drawn = DrawnTexts();
  if (drawn.size() != expected.size())
    Fail(describe() + ": " + std::to_string(drawn.size()) + " texts drawn instead of " +
         std::to_string(expected.size()));
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Text& got = drawn[i];
    const Text& want = expected[i];
    const char* wrong = nullptr;
    if (PlaceOf(got) != PlaceOf(want)) {
      wrong = " is not in its place or reads otherwise";
    } else if (!SameRect(got.rect, want.rect) || got.format != want.format ||
               got.encoding != want.encoding) {
      wrong = " has another rectangle, format or encoding";
    } else if (want.colour != kAnyColour && got.colour != want.colour) {
      wrong = " is in another colour";
    }
    if (wrong != nullptr)
      Fail(describe() + ": the text at (" + std::to_string(want.deviceLeft) + ", " +
           std::to_string(want.deviceTop) + ")" + wrong);
  }
}

std::vector<Text> MonthPicture(int64_t year, int32_t month, const platform::Rect& content,
                               const MonthLook& look) {
  std::vector<Text> expected;
  char caption[64];
  PrintfDateText(caption, sizeof caption, static_cast<int32_t>(year), month, 1, "", 0,
                 kKanjiShortYearMonth, 1, '/');
  expected.push_back({caption,
                      platform::Rect{8, Wrapped(int64_t{content.top} + 4), 168,
                                     Wrapped(int64_t{content.bottom} - 4)},
                      0, 0, look.caption, kCaptionFormat, kCp932});
  const platform::Rect cell{0, 0, 24, 18};
  const reference::MonthLayout layout = reference::LayOutMonth(year, month, look.weekStart);
  // The weekday row names the days of the week from the first column's on.
  for (int32_t column = 1; column <= 7; ++column) {
    const int32_t weekday = (look.weekStart + column - 1) % 7;
    expected.push_back({reference::kWeekdayNamesCp932[weekday], cell, 4 + 24 * (column - 1),
                        Wrapped(int64_t{content.top} + 18), WeekdayColour(weekday, look),
                        kCellFormat, kCp932});
  }
  int64_t place = (layout.firstRow - 1) * 7 + (layout.firstColumn - 1);
  for (int32_t day = 1; day <= layout.dayCount; ++day, ++place) {
    const int64_t row = place / 7 + 1;
    const int64_t column = place % 7 + 1;
    const platform::Colour colour =
        static_cast<size_t>(day) <= look.days.size() ? look.days[day - 1] : kAnyColour;
    expected.push_back({std::to_string(day), cell, static_cast<int32_t>(4 + 24 * (column - 1)),
                        Wrapped(int64_t{content.top} + 18 + 18 * row), colour, kCellFormat,
                        kCp932});
  }
  std::sort(expected.begin(), expected.end(),
            [](const Text& a, const Text& b) { return PlaceOf(a) < PlaceOf(b); });
  return expected;
}

std::string DescribeMonth(int64_t year, int32_t month) {
  return "the paint of " + std::to_string(year) + "-" + std::to_string(month);
}

// The pen or brush that a paint made, by its handle: the colour it was made with. Handles are
// handed out again once deleted, so the record is read in order, each creation replacing what
// the handle named before.
struct MadeObject {
  simulated_windows::OpKind made;
  platform::Colour colour;
};

std::string Corners(const platform::Rect& rect) {
  return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
         std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

}  // namespace

// FNV-1a over every field of the texts that the recorded operations drew, but the memo lines,
// in the order drawn.
uint64_t DigestOfTexts() {
  uint64_t digest = 14695981039346656037u;
  const auto add = [&digest](const void* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i)
      digest = (digest ^ static_cast<const uint8_t*>(bytes)[i]) * 1099511628211u;
  };
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind != simulated_windows::OpKind::kDrawText || op.format == kMemoLineFormat)
      continue;
    const int32_t fields[] = {op.rect.left,
                              op.rect.top,
                              op.rect.right,
                              op.rect.bottom,
                              op.state.originX,
                              op.state.originY,
                              static_cast<int32_t>(op.state.textColour),
                              static_cast<int32_t>(op.format),
                              static_cast<int32_t>(op.encoding),
                              static_cast<int32_t>(op.text.size())};
    add(fields, sizeof fields);
    add(op.text.data(), op.text.size());
  }
  return digest;
}

MonthLook DefaultLook(int64_t year, int32_t month) {
  MonthLook look;
  if (reference::IsInHolidayTable(year)) {
    const int32_t days = reference::DaysInMonth(year, month);
    for (int32_t day = 1; day <= days; ++day)
      look.days.push_back(recorded::TextColourOf(reference::DayCellColour2002(year, month, day)));
  }
  return look;
}

void CheckPaintedMonth(int64_t year, int32_t month, const platform::Rect& content,
                       const MonthLook& look) {
  Compare(MonthPicture(year, month, content, look), [&] { return DescribeMonth(year, month); });
  CheckPaintedBoxes(year, month, content, look.weekStart, look.boxes);
}

uint32_t CheckPaintedMonth(int64_t year, int32_t month, const platform::Rect& content,
                           const CellBoxes& boxes) {
  const uint32_t marked = CheckPaintedBoxes(year, month, content, 0, boxes);
  static int64_t lastYear = 0;
  static int32_t lastMonth = 0;
  static platform::Rect lastContent{};
  static std::vector<Text> picture;
  // The digest of the texts of the last paint that matched the picture: a paint whose texts
  // have the same digest drew the same texts in the same order, and matches too.
  static std::optional<uint64_t> matched;
  if (year != lastYear || month != lastMonth || !SameRect(content, lastContent) ||
      picture.empty()) {
    picture = MonthPicture(year, month, content, DefaultLook(year, month));
    lastYear = year;
    lastMonth = month;
    lastContent = content;
    matched.reset();
  }
  const uint64_t digest = DigestOfTexts();
  if (matched == digest)
    return marked;
  Compare(picture, [&] { return DescribeMonth(year, month); });
  matched = digest;
  return marked;
}

uint32_t CheckPaintedBoxes(int64_t year, int32_t month, const platform::Rect& content,
                           int32_t weekStart, const CellBoxes& boxes) {
  using simulated_windows::OpKind;
  // The frame and the mark in the cell's own coordinates, and the day of each cell by where
  // the cell lies on the device.
  constexpr platform::Rect kFrame{4, 0, 20, 18};
  constexpr platform::Rect kMark{8, 15, 16, 17};
  const reference::MonthLayout layout = reference::LayOutMonth(year, month, weekStart);
  std::map<std::pair<int32_t, int32_t>, int32_t> dayAt;
  int64_t place = (layout.firstRow - 1) * 7 + (layout.firstColumn - 1);
  for (int32_t day = 1; day <= layout.dayCount; ++day, ++place) {
    const int32_t left = static_cast<int32_t>(4 + 24 * (place % 7));
    dayAt[{left, Wrapped(int64_t{content.top} + 18 + 18 * (place / 7 + 1))}] = day;
  }
  const std::string paint = DescribeMonth(year, month);
  std::map<platform::DrawingObject, MadeObject> made;
  uint32_t framed = 0;
  uint32_t marked = 0;
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == OpKind::kCreatePen || op.kind == OpKind::kCreateSolidBrush) {
      if (op.object != nullptr)
        made[op.object] = {op.kind, op.colour};
      continue;
    }
    if (op.kind != OpKind::kRoundRect || (op.state.originX == 0 && op.state.originY == 0))
      continue;  // a panel
    const std::pair<int32_t, int32_t> cell{Wrapped(-int64_t{op.state.originX}),
                                           Wrapped(-int64_t{op.state.originY})};
    const auto day = dayAt.find(cell);
    if (day == dayAt.end())
      Fail(paint + ": a box drawn outside the cells of the days, at (" +
           std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")");
    const std::string where = paint + ": in the cell of day " + std::to_string(day->second);
    const bool frame = SameRect(op.rect, kFrame);
    if ((!frame && !SameRect(op.rect, kMark)) || op.args[0] != 0 || op.args[1] != 0)
      Fail(where + ", a box at " + Corners(op.rect) + " that is neither frame nor mark");
    const platform::Colour outline = frame ? boxes.todayColour : boxes.markColour;
    const platform::Colour fill = frame ? boxes.panelFill : boxes.markColour;
    const auto pen = made.find(op.state.pen);
    const auto brush = made.find(op.state.brush);
    if (pen == made.end() || pen->second.made != OpKind::kCreatePen ||
        pen->second.colour != outline)
      Fail(where + ", a " + (frame ? "frame" : "mark") + " not outlined in a pen of its colour");
    if (brush == made.end() || brush->second.made != OpKind::kCreateSolidBrush ||
        brush->second.colour != fill)
      Fail(where + ", a " + (frame ? "frame" : "mark") + " not filled with a brush of its colour");
    uint32_t& drawn = frame ? framed : marked;
    const uint32_t bit = uint32_t{1} << (day->second - 1);
    if ((drawn & bit) != 0)
      Fail(where + ", a second " + (frame ? "frame" : "mark"));
    drawn |= bit;
  }
  const uint32_t today =
      boxes.today >= 1 && boxes.today <= layout.dayCount ? uint32_t{1} << (boxes.today - 1) : 0;
  const auto days = [](uint32_t bits) {
    std::string text;
    for (int32_t day = 1; day <= 31; ++day) {
      if ((bits >> (day - 1) & 1) != 0)
        text += " " + std::to_string(day);
    }
    return text.empty() ? std::string(" none") : text;
  };
  if (framed != today)
    Fail(paint + ": the days framed are" + days(framed) + ", today is" + days(today));
  if ((marked & boxes.marks) != boxes.marks)
    Fail(paint + ": days that memo lines begin with are not marked:" + days(boxes.marks & ~marked));
  if ((marked & ~(boxes.marks | boxes.maybeMarks)) != 0)
    Fail(paint + ": days that no memo line begins with are marked:" +
         days(marked & ~(boxes.marks | boxes.maybeMarks)));
  return marked;
}

void CheckPaintedMessage(const platform::Rect& content) {
  Compare({{kMessage, content, 0, 0, kAnyColour, platform::kDtLeftTop, kCp932}},
          [] { return std::string("the message"); });
}

void CheckPaintedPanels(const platform::Rect& content, bool memoOnly, const PanelColours& colours) {
  using simulated_windows::OpKind;
  const int32_t bottom = Wrapped(int64_t{content.bottom} - 4);
  struct Panel {
    const char* name;
    platform::Rect corners;
    platform::Colour outline;
  };
  std::vector<Panel> expected = {{"the memo panel",
                                  {176, content.top, Wrapped(int64_t{content.right} - 4), bottom},
                                  colours.memoOutline}};
  if (!memoOnly)
    expected.push_back(
        {"the calendar panel", {8, content.top, 168, bottom}, colours.calendarOutline});
  std::map<platform::DrawingObject, MadeObject> made;
  size_t drawn = 0;
  const char* const paint = memoOnly ? "a paint of the memo alone" : "a whole paint";
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == OpKind::kCreatePen || op.kind == OpKind::kCreateSolidBrush) {
      if (op.object != nullptr)
        made[op.object] = {op.kind, op.colour};
      continue;
    }
    // The boxes of today's frame and of the memo's marks are drawn in their cells.
    if (op.kind != OpKind::kRoundRect)
      continue;
    if (op.state.originX != 0 || op.state.originY != 0) {
      if (memoOnly)
        Fail("a paint of the memo alone drew a box in a cell, at " + Corners(op.rect));
      continue;
    }
    if (drawn == expected.size())
      Fail(std::string(paint) + " drew a panel too many at " + Corners(op.rect));
    const Panel& panel = expected[drawn++];
    if (!SameRect(op.rect, panel.corners) || op.args[0] != 12 || op.args[1] != 12)
      Fail(std::string(paint) + ": " + panel.name + " drawn at " + Corners(op.rect) +
           " instead of " + Corners(panel.corners));
    const auto pen = made.find(op.state.pen);
    const auto brush = made.find(op.state.brush);
    if (pen == made.end() || pen->second.made != OpKind::kCreatePen ||
        pen->second.colour != panel.outline)
      Fail(std::string(paint) + ": " + panel.name + " not outlined in a pen of its own colour");
    if (brush == made.end() || brush->second.made != OpKind::kCreateSolidBrush ||
        brush->second.colour != colours.fill)
      Fail(std::string(paint) + ": " + panel.name + " not filled with a brush of its own colour");
  }
  if (drawn != expected.size())
    Fail(std::string(paint) + ": " + expected[drawn].name + " not drawn");
}

void CheckNothingButMemoLines() {
  const std::vector<Text> drawn = DrawnTexts();
  if (!drawn.empty())
    Fail("a paint of the memo alone drew " + std::to_string(drawn.size()) +
         " texts besides the memo lines");
}

reference::Memo ReferenceMemo(const std::string& file) {
  return reference::ReadMemo(file);
}

}  // namespace fuzzing
