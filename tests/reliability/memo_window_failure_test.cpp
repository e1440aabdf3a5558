// A memo longer than one read of the reader: the file is opened again for each window further
// down. When that opening fails, the paint draws no memo line and the memo keeps its place; what
// was read is no longer trusted, and the next paint reads the memo again from its top to that
// place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using simulated_windows::PlatformCall;

class MemoWindowFailureTest : public PluginTest {};

std::vector<std::string> MemoLinesOfOnePaint(host_sim::BalloonHost& host) {
  simulated_windows::ClearOperations();
  host.Paint();
  std::vector<std::string> lines;
  for (const recorded::DrawnText& line : recorded::MemoLines())
    lines.push_back(line.text);
  return lines;
}

TEST_F(MemoWindowFailureTest, AWindowFurtherDownThatCannotBeOpenedIsReadAgainFromTheTop) {
  // 40,000 lines of 12 bytes: line 20,000 lies far beyond the first 64 KiB.
  std::string memo;
  for (int i = 0; i < 40000; ++i)
    memo += "line " + std::to_string(100000 + i) + "\n";
  WriteFile(dir() / "200212.MEQ", memo);
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  host_sim::BalloonHost host;
  ASSERT_EQ(MemoLinesOfOnePaint(host).front(), "line 100000");  // the first window is read
  pluginState.memoScrollOffset = 20000;

  const int64_t opens = simulated_windows::SharedFileOpens();
  simulated_windows::FailCall(PlatformCall::OpenFileShared, 1);
  EXPECT_TRUE(MemoLinesOfOnePaint(host).empty());
  EXPECT_EQ(simulated_windows::InjectedFailures(PlatformCall::OpenFileShared), 1);
  EXPECT_EQ(pluginState.memoScrollOffset, 20000);
  EXPECT_EQ(simulated_windows::SharedFileOpens(), opens);

  // Read again from the top in one opening, and on from that place.
  const std::vector<std::string> lines = MemoLinesOfOnePaint(host);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "line 120000");
  EXPECT_EQ(pluginState.memoScrollOffset, 20001);
  EXPECT_EQ(simulated_windows::SharedFileOpens(), opens + 1);
  EXPECT_EQ(MemoLinesOfOnePaint(host).front(), "line 120001");
  EXPECT_EQ(simulated_windows::OpenFiles(), 0);
}

}  // namespace
