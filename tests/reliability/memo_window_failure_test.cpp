// A memo longer than one read of the reader: as the memo moves on, the file is opened again for
// each window further down. When that opening fails, the paint draws no memo line and the memo
// keeps its place; what was read is no longer trusted, and the next paint reads the memo again
// from its top to that place.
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
  // 40,000 lines of 12 bytes, about 5,460 to a read of 64 KiB.
  std::string memo;
  for (int i = 0; i < 40000; ++i)
    memo += "line " + std::to_string(100000 + i) + "\n";
  WriteFile(dir() / "200212.MEQ", memo);
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  // A balloon whose content has no height: each paint draws one memo line, so that the opening
  // of each window further down falls to the paint whose line begins beyond the last window.
  host_sim::BalloonHost host({0, 0, 420, 0});
  ASSERT_EQ(MemoLinesOfOnePaint(host), std::vector<std::string>{"line 100000"});
  ASSERT_EQ(simulated_windows::SharedFileOpens(), 1);

  // The memo moves on, one line a paint, over the second window; the opening for the third, far
  // beyond the first 64 KiB, fails.
  simulated_windows::FailCall(PlatformCall::OpenFileShared, 2);
  int line = 1;  // the memo line that the next paint begins with
  std::vector<std::string> lines;
  for (;; ++line) {
    ASSERT_LT(line, 40000) << "the opening never failed";
    const int64_t opens = simulated_windows::SharedFileOpens();
    lines = MemoLinesOfOnePaint(host);
    if (simulated_windows::InjectedFailures(PlatformCall::OpenFileShared) > 0) {
      EXPECT_EQ(simulated_windows::SharedFileOpens(), opens);
      break;
    }
    ASSERT_EQ(lines, std::vector<std::string>{"line " + std::to_string(100000 + line)});
  }
  EXPECT_GT(line, 2 * 5000);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(simulated_windows::InjectedFailures(PlatformCall::OpenFileShared), 1);

  // Read again from the top in one opening: the memo kept its place, and goes on from there.
  const int64_t opens = simulated_windows::SharedFileOpens();
  EXPECT_EQ(MemoLinesOfOnePaint(host),
            std::vector<std::string>{"line " + std::to_string(100000 + line)});
  EXPECT_EQ(simulated_windows::SharedFileOpens(), opens + 1);
  EXPECT_EQ(MemoLinesOfOnePaint(host),
            std::vector<std::string>{"line " + std::to_string(100000 + line + 1)});
  EXPECT_EQ(simulated_windows::OpenFiles(), 0);
}

}  // namespace
