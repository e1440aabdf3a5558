// Every day cell of every month of 1970 to 2050, painted with no settings file, in the colour
// that the 2002 rules give the day of the published calendar (holiday_reference.h): the colour
// read back from the text colour that the paint set on the device context for the cell's text.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "tests/oracles/holiday_reference.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

class PublishedColoursTest : public PluginTest {};

TEST_F(PublishedColoursTest, EveryDayOf1970To2050InTheColourOfThe2002Rules) {
  const int32_t top = 7;
  std::map<DayColour, int32_t> painted;
  int64_t failures = 0;
  for (int32_t year = kFirstPublishedYear; year <= kLastPublishedYear && failures < 10; ++year) {
    for (int32_t month = 1; month <= 12; ++month) {
      char fileName[16];
      std::snprintf(fileName, sizeof fileName, "%04d%02d.MEQ", year, month);
      SCOPED_TRACE(fileName);
      ASSERT_EQ(RegistTargetFile(HostPathOf(fileName).c_str()), 1);
      simulated_windows::RecordingDeviceContext dc;
      simulated_windows::ClearOperations();
      ASSERT_EQ(Draw(dc.handle(), {0, top, 420, top + 160}), 1);
      const std::vector<recorded::DrawnText> cells = recorded::DayCells(top);
      const int32_t days = reference::DaysInMonth(year, month);
      ASSERT_EQ(cells.size(), static_cast<size_t>(days));
      for (int32_t day = 1; day <= days; ++day) {
        const recorded::DrawnText& cell = cells[static_cast<size_t>(day - 1)];
        const DayColour expected = reference::DayCellColour2002(year, month, day);
        if (cell.text != std::to_string(day) || cell.colour != recorded::TextColourOf(expected)) {
          ADD_FAILURE() << "day " << day << ": \"" << cell.text << "\" in colour 0x" << std::hex
                        << cell.colour << std::dec;
          ++failures;
        }
        ++painted[expected];
      }
    }
  }
  EXPECT_EQ(painted[DayColour::kRed] + painted[DayColour::kGreen] + painted[DayColour::kBlue] +
                painted[DayColour::kWhite],
            29585);
  EXPECT_GT(painted[DayColour::kGreen], 100);
}

}  // namespace
