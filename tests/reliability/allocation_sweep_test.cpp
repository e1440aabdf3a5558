// Every heap allocation of a scenario fails in turn, first, second, ... until the scenario needs
// no more: each time the outcome is the documented one and nothing leaks.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/plugin_fixture.h"

namespace {

class AllocationSweepTest : public PluginTest {
 protected:
  bool Exists(const char* name) const { return std::filesystem::exists(dir() / name); }
  void RemoveCompanions() {
    std::filesystem::remove(dir() / "200301.MEQ");
    std::filesystem::remove(dir() / "200302.MEQ");
  }
};

TEST_F(AllocationSweepTest, Registration) {
  const std::string path = HostPathOf("200212.MEQ");
  int64_t failing = 1;
  for (;; ++failing) {
    SCOPED_TRACE(failing);
    RegistTargetFile("");
    RemoveCompanions();
    const int64_t before = portable::AllocationsRequested();
    portable::FailAllocationNumber(failing);
    const int32_t result = RegistTargetFile(path.c_str());
    const int64_t used = portable::AllocationsRequested() - before;
    if (used < failing) {
      // Nothing failed: the full registration.
      EXPECT_EQ(result, 1);
      EXPECT_NE(pluginState.monthGrid, nullptr);
      EXPECT_TRUE(Exists("200301.MEQ") && Exists("200302.MEQ"));
      break;
    }
    switch (failing) {
      case 1:  // the path copy
        EXPECT_EQ(result, 0);
        EXPECT_EQ(pluginState.targetPath, nullptr);
        EXPECT_FALSE(Exists("200301.MEQ"));
        break;
      case 2:  // the grid; the companion files are made all the same
        EXPECT_EQ(result, 0);
        EXPECT_NE(pluginState.targetPath, nullptr);
        EXPECT_EQ(pluginState.monthGrid, nullptr);
        EXPECT_TRUE(Exists("200301.MEQ") && Exists("200302.MEQ"));
        break;
      case 3:  // the companion name buffer
        EXPECT_EQ(result, 1);
        EXPECT_NE(pluginState.monthGrid, nullptr);
        EXPECT_FALSE(Exists("200301.MEQ"));
        break;
      default:
        ADD_FAILURE() << "an allocation nobody expected";
    }
    // Whatever failed, a paint copes with the state left behind.
    portable::RecordingDeviceContext dc;
    EXPECT_EQ(Draw(dc.handle(), {0, 0, 420, 160}), 1);
  }
  EXPECT_EQ(failing, 4);  // three allocations in all
  RegistTargetFile("");
  EXPECT_EQ(portable::LiveAllocations(), 0);
}

TEST_F(AllocationSweepTest, PaintsNeedNoHeap) {
  WriteFile(dir() / "200212.MEQ", "P\nQ\n");
  portable::BalloonHost host;
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  const int64_t before = portable::AllocationsRequested();
  portable::FailAllocationsFrom(1);
  for (int paint = 0; paint < 3; ++paint)
    host.Paint();
  portable::Advance(5000);
  EXPECT_EQ(portable::AllocationsRequested(), before);
  EXPECT_GT(host.paints(), 3);
}

TEST_F(AllocationSweepTest, DrawingObjectsFailingOneByOne) {
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  portable::RecordingDeviceContext dc;
  const portable::DcState before = dc.state();
  for (int64_t failing = 1; failing <= 4; ++failing) {
    SCOPED_TRACE(failing);
    portable::FailObjectCreationNumber(failing);
    EXPECT_EQ(Draw(dc.handle(), {0, 0, 420, 160}), 1);
    EXPECT_EQ(dc.state().pen, before.pen);
    EXPECT_EQ(dc.state().brush, before.brush);
    EXPECT_EQ(dc.state().originX, 0);
    EXPECT_EQ(dc.state().saveDepth, 0);
    EXPECT_EQ(portable::LiveDrawingObjects(), 0);
    EXPECT_EQ(portable::RefusedDeletions(), 0);
  }
}

}  // namespace
