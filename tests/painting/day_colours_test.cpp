// The colour and cell of every day of a month: holidays red, substitute Mondays green,
// Saturdays blue, Sundays red, other days white.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/cross_backend/month_colours.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

platform::Colour TextColourOf(DayColour colour) {
  switch (colour) {
    case DayColour::kRed:
      return platform::Rgb(240, 0, 0);
    case DayColour::kGreen:
      return platform::Rgb(0, 128, 0);
    case DayColour::kBlue:
      return platform::Rgb(0, 0, 255);
    case DayColour::kWhite:
      break;
  }
  return platform::Rgb(255, 255, 255);
}

class DayColoursTest : public PluginTest {};

TEST_F(DayColoursTest, EveryDayHasItsCellAndColour) {
  const int32_t top = 7;
  for (const MonthColours& month : kMonthColours) {
    char fileName[16];
    std::snprintf(fileName, sizeof fileName, "%04d%02d.MEQ", month.year, month.month);
    SCOPED_TRACE(fileName);
    ASSERT_EQ(RegistTargetFile(HostPathOf(fileName).c_str()), 1);
    simulated_windows::RecordingDeviceContext dc;
    simulated_windows::ClearOperations();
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
      EXPECT_EQ(cell.colour, TextColourOf(ColourOfDay(month, day)));
    }
  }
}

}  // namespace
