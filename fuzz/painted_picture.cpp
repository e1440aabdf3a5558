#include "fuzz/painted_picture.h"

#include <algorithm>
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
constexpr platform::Colour kAnyColour = 0xFFFFFFFFu;
constexpr simulated_windows::TextEncoding kCp932 = simulated_windows::TextEncoding::kCp932;

using Place = std::tuple<int32_t, int32_t, std::string_view>;

Place PlaceOf(const Text& t) {
  return {t.deviceTop, t.deviceLeft, t.text};
}

int32_t Wrapped(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

platform::Colour WeekdayColour(int32_t weekday) {
  return recorded::TextColourOf(WeekdayColourOf(weekday));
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

std::vector<Text> MonthPicture(int64_t year, int32_t month, const platform::Rect& content) {
  std::vector<Text> expected;
  char caption[64];
  PrintfDateText(caption, sizeof caption, static_cast<int32_t>(year), month, 1, "", 0,
                 kKanjiShortYearMonth, 1, '/');
  expected.push_back({caption,
                      platform::Rect{8, Wrapped(int64_t{content.top} + 4), 168,
                                     Wrapped(int64_t{content.bottom} - 4)},
                      0, 0, recorded::TextColourOf(DayColour::kWhite), kCaptionFormat, kCp932});
  const platform::Rect cell{0, 0, 24, 18};
  const reference::MonthLayout layout = reference::LayOutMonth(year, month, 0);
  // Sunday in column 1: the weekday row names Sunday to Saturday.
  for (int32_t column = 1; column <= 7; ++column) {
    expected.push_back({reference::kWeekdayNamesCp932[column - 1], cell, 4 + 24 * (column - 1),
                        Wrapped(int64_t{content.top} + 18), WeekdayColour(column - 1), kCellFormat,
                        kCp932});
  }
  const bool published = reference::IsInHolidayTable(year);
  int64_t place = (layout.firstRow - 1) * 7 + (layout.firstColumn - 1);
  for (int32_t day = 1; day <= layout.dayCount; ++day, ++place) {
    const int64_t row = place / 7 + 1;
    const int64_t column = place % 7 + 1;
    expected.push_back({std::to_string(day), cell, static_cast<int32_t>(4 + 24 * (column - 1)),
                        Wrapped(int64_t{content.top} + 18 + 18 * row),
                        published
                            ? recorded::TextColourOf(reference::DayCellColour2002(year, month, day))
                            : kAnyColour,
                        kCellFormat, kCp932});
  }
  std::sort(expected.begin(), expected.end(),
            [](const Text& a, const Text& b) { return PlaceOf(a) < PlaceOf(b); });
  return expected;
}

}  // namespace

void CheckPaintedMonth(int64_t year, int32_t month, const platform::Rect& content) {
  // The memo fuzzer paints one month in one rectangle hundreds of times over.
  static int64_t lastYear = 0;
  static int32_t lastMonth = 0;
  static platform::Rect lastContent{};
  static std::vector<Text> picture;
  if (year != lastYear || month != lastMonth || !SameRect(content, lastContent) ||
      picture.empty()) {
    picture = MonthPicture(year, month, content);
    lastYear = year;
    lastMonth = month;
    lastContent = content;
  }
  Compare(picture,
          [&] { return "the paint of " + std::to_string(year) + "-" + std::to_string(month); });
}

void CheckPaintedMessage(const platform::Rect& content) {
  Compare({{kMessage, content, 0, 0, kAnyColour, platform::kDtLeftTop, kCp932}},
          [] { return std::string("the message"); });
}

}  // namespace fuzzing
