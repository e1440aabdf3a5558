// GetAuthor, GetPluginVer and the load and unload notifications.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

TEST(GetAuthorTest, WritesWhatFitsAndZeroFillsTheRest) {
  struct Case {
    int32_t length;
    std::string expected;  // all `length` bytes of the buffer
  };
  const Case cases[] = {
      {1, std::string(1, '\0')},
      {10, std::string("Brindlewa\0", 10)},
      {34, std::string("Brindlewax by NAVU.(Calendar&Memo\0", 34)},
      {35, std::string("Brindlewax by NAVU.(Calendar&Memo)\0", 35)},
      {100, std::string("Brindlewax by NAVU.(Calendar&Memo)") + std::string(66, '\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ASSERT_EQ(c.expected.size(), static_cast<size_t>(c.length));
    std::vector<char> buffer(static_cast<size_t>(c.length) + 8, '#');  // '#' marks untouched bytes
    EXPECT_EQ(GetAuthor(buffer.data(), c.length), buffer.data());
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), c.expected + std::string(8, '#'));
  }
}

TEST(GetAuthorTest, NullBufferOrNoRoomWritesNothing) {
  EXPECT_EQ(GetAuthor(nullptr, 35), nullptr);
  char buffer[4] = {'#', '#', '#', '#'};
  for (int32_t length : {0, -1, INT32_MIN}) {
    EXPECT_EQ(GetAuthor(buffer, length), buffer);
    EXPECT_EQ(std::string(buffer, 4), "####");
  }
}

class LifecycleTest : public PluginTest {};

TEST_F(LifecycleTest, VersionIs1010WhateverTheState) {
  EXPECT_EQ(GetPluginVer(), 1010);
  RegistTargetFile(HostPathOf("200212.MEQ").c_str());
  EXPECT_EQ(GetPluginVer(), 1010);
}

TEST_F(LifecycleTest, LoadInitialisesTheStateAndRemembersTheModule) {
  // Before any registration no month is held, and a paint shows the message.
  EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
  simulated_windows::RecordingDeviceContext dc;
  simulated_windows::ClearOperations();
  Draw(dc.handle(), {0, 0, 420, 160});
  EXPECT_TRUE(recorded::OnlyTheMessage({0, 0, 420, 160}));
  // No outside observation reaches these before a registration, which sets both again: they are
  // the load's own contract (the next paint with a month is a first one, no timer is running).
  EXPECT_EQ(pluginState.firstPaintPending, 1);
  EXPECT_EQ(pluginState.timerActive, 0);

  // The module it was loaded as is the one whose folder holds the settings file: there, a
  // settings file that makes Sundays green shows at the first paint.
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
  WriteFile(dir() / "MEQ_QWA.ini", "[colours]\nsunday=0,128,0\n");
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  simulated_windows::ClearOperations();
  Draw(dc.handle(), {0, 0, 420, 160});
  const std::vector<recorded::DrawnText> days = recorded::DayCells(0);
  ASSERT_EQ(days.size(), 31u);
  EXPECT_EQ(days[0].text, "1");  // Sunday 1 December 2002
  EXPECT_EQ(days[0].colour, platform::Rgb(0, 128, 0));
}

TEST_F(LifecycleTest, UnloadWithoutRegistrationStopsAndReleasesNothing) {
  host_sim::UnloadPlugin();
  EXPECT_TRUE(simulated_windows::TimerEvents().empty());
  EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
}

TEST_F(LifecycleTest, UnloadStopsTheRunningTimerAndReleasesPathAndGrid) {
  host_sim::BalloonHost host;
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  EXPECT_EQ(simulated_windows::LiveAllocations(), 2);  // the path copy and the grid
  host.Paint();
  ASSERT_TRUE(simulated_windows::FindTimer(host.window(), 1).has_value());

  host_sim::UnloadPlugin();
  EXPECT_FALSE(simulated_windows::FindTimer(host.window(), 1).has_value());
  ASSERT_FALSE(simulated_windows::TimerEvents().empty());
  const simulated_windows::TimerEvent& last = simulated_windows::TimerEvents().back();
  EXPECT_EQ(last.kind, simulated_windows::TimerEventKind::kKill);
  EXPECT_EQ(last.window, host.window());
  EXPECT_EQ(last.id, 1u);
  EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
  // Nothing of the registration is left behind: loaded again, the plug-in holds no month.
  host_sim::LoadPlugin();
  simulated_windows::ClearOperations();
  host.Paint();
  EXPECT_TRUE(recorded::OnlyTheMessage(host.content()));
  EXPECT_FALSE(simulated_windows::FindTimer(host.window(), 1).has_value());
}

TEST_F(LifecycleTest, UnloadWithARegistrationButNoTimerReleasesOnly) {
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  host_sim::UnloadPlugin();
  EXPECT_TRUE(simulated_windows::TimerEvents().empty());
  EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
}

}  // namespace
