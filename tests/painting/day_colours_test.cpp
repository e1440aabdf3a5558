// The colour and cell of every day of a month: holidays red, substitute Mondays green,
// Saturdays blue, Sundays red, other days white.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "painting/palette.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/recorded_paint.h"

namespace {

struct MonthCase {
  const char* fileName;
  int32_t days;
  int32_t firstWeekday;  // of the 1st, 0 = Sunday
  std::set<int> red;
  std::set<int> green;
  std::set<int> blue;
};

const MonthCase kMonths[] = {
    // 23 December, a Monday and a holiday, is red; 24 December is white.
    {"200212.MEQ", 31, 0, {1, 8, 15, 22, 23, 29}, {}, {7, 14, 21, 28}},
    // 3 November is a Sunday holiday, so Monday the 4th is green; Saturday the 23rd is a holiday.
    {"200211.MEQ", 30, 5, {3, 10, 17, 23, 24}, {4}, {2, 9, 16, 30}},
    // 3 to 5 May are holidays, Monday the 6th is their substitute.
    {"200205.MEQ", 31, 3, {3, 4, 5, 12, 19, 26}, {6}, {11, 18, 25}},
    // New Year's Day on a Sunday; Coming of Age Day on the second Monday.
    {"200601.MEQ", 31, 0, {1, 8, 9, 15, 22, 29}, {2}, {7, 14, 21, 28}},
    // Begins on a Saturday: the 1st alone in row 1, the 30th in row 6, column 1.
    {"200206.MEQ", 30, 6, {2, 9, 16, 23, 30}, {}, {1, 8, 15, 22, 29}},
    // 28 days from a Sunday: rows 2 to 5 exactly.
    {"201502.MEQ", 28, 0, {1, 8, 11, 15, 22}, {}, {7, 14, 21, 28}},
    // Marine Day on a Sunday (20 July 2003) gives a green Monday.
    {"200307.MEQ", 31, 2, {6, 13, 20, 27}, {21}, {5, 12, 19, 26}},
};

class DayColoursTest : public PluginTest {};

TEST_F(DayColoursTest, EveryDayHasItsCellAndColour) {
  const int32_t top = 7;
  for (const MonthCase& month : kMonths) {
    SCOPED_TRACE(month.fileName);
    ASSERT_EQ(RegistTargetFile(HostPathOf(month.fileName).c_str()), 1);
    portable::RecordingDeviceContext dc;
    portable::ClearOperations();
    Draw(dc.handle(), {0, top, 420, top + 160});

    std::vector<recorded::DrawnText> dayCells;
    for (const auto& text : recorded::Texts()) {
      if (text.deviceTop >= top + 36 && text.rect.right == 24)
        dayCells.push_back(text);
    }
    ASSERT_EQ(dayCells.size(), static_cast<size_t>(month.days));
    // A month beginning on Sunday starts in row 2.
    const int32_t firstCell = month.firstWeekday == 0 ? 7 : month.firstWeekday;
    for (int day = 1; day <= month.days; ++day) {
      SCOPED_TRACE(day);
      const recorded::DrawnText& cell = dayCells[static_cast<size_t>(day - 1)];
      EXPECT_EQ(cell.text, std::to_string(day));
      const int32_t index = firstCell + day - 1;  // cells counted from row 1, column 1
      EXPECT_EQ(cell.deviceLeft, 4 + 24 * (index % 7));
      EXPECT_EQ(cell.deviceTop, top + 36 + 18 * (index / 7));
      platform::Colour expected = kWhite;
      if (month.red.count(day))
        expected = kHolidayRed;
      if (month.green.count(day))
        expected = kSubstituteGreen;
      if (month.blue.count(day))
        expected = kSaturdayBlue;
      EXPECT_EQ(cell.colour, expected);
    }
  }
}

}  // namespace
