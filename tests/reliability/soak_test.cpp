// A long run on the simulated host: 100,000 paints driven by ticks, with registrations in
// between; heap blocks and drawing objects stay flat.
#include <gtest/gtest.h>

#include "tests/sim_fixture/plugin_fixture.h"

namespace {

class SoakTest : public PluginTest {};

TEST_F(SoakTest, HundredThousandPaintsStayFlat) {
  std::string memo;
  for (int i = 0; i < 20; ++i)
    memo += "memo line " + std::to_string(i) + "\n";
  WriteFile(dir() / "200212.MEQ", memo);
  WriteFile(dir() / "200301.MEQ", "only line\n");
  const std::string paths[] = {HostPathOf("200212.MEQ"), HostPathOf("200301.MEQ"),
                               HostPathOf("2002.MEQ"), HostPathOf("200213.MEQ")};
  simulated_windows::SetRecording(false);
  host_sim::BalloonHost host;
  int64_t peakAllocations = 0;
  int64_t peakBytes = 0;
  size_t registration = 0;
  while (host.paints() < 100000) {
    RegistTargetFile(paths[registration++ % 4].c_str());
    host.Paint();
    simulated_windows::Advance(2500 + 600 * 200);  // about 200 ticks, each painting at once
    peakAllocations = std::max(peakAllocations, simulated_windows::LiveAllocations());
    peakBytes = std::max(peakBytes, simulated_windows::LiveAllocatedBytes());
    ASSERT_EQ(simulated_windows::LiveDrawingObjects(), 0);
  }
  EXPECT_LE(peakAllocations, 2);  // the path copy and the grid
  EXPECT_LT(peakBytes, 512);
  EXPECT_EQ(simulated_windows::RefusedDeletions(), 0);
}

}  // namespace
