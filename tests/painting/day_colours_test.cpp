// The colour and cell of every day of a month: holidays red, substitute Mondays green,
// Saturdays blue, Sundays red, other days white.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/oracles/month_colours.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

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

    const std::vector<recorded::DrawnText> dayCells = recorded::DayCells(top);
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
      EXPECT_EQ(cell.colour, recorded::TextColourOf(ColourOfDay(month, day)));
    }
  }
}

}  // namespace
