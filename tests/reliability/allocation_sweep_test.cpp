// Every heap allocation of a scenario fails in turn, first, second, ... until the scenario needs
// no more, and so does every drawing object of a paint: each time the plug-in gives up only what
// needed the missing block or object, goes on with the rest, and nothing leaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "calendar/month_grid.h"
#include "painting/palette.h"
#include "tests/oracles/cp932_text.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using simulated_windows::OpKind;
using simulated_windows::PlatformCall;

class AllocationSweepTest : public PluginTest {
 protected:
  bool Exists(const char* name) const { return std::filesystem::exists(dir() / name); }
  void RemoveCompanions() {
    std::filesystem::remove(dir() / "200301.MEQ");
    std::filesystem::remove(dir() / "200302.MEQ");
  }
};

// What the registration keeps shows in its heap blocks (the path's copy, of the path's length,
// and the grid) and in the next paint: the month, or the message without one.
TEST_F(AllocationSweepTest, Registration) {
  const std::string path = HostPathOf("200212.MEQ");
  const int64_t pathBytes = static_cast<int64_t>(path.size() + 1);
  const int64_t gridBytes = static_cast<int64_t>(sizeof(MonthGrid));
  const platform::Rect content{0, 0, 420, 160};
  int64_t failing = 1;
  for (;; ++failing) {
    SCOPED_TRACE(failing);
    RegistTargetFile("");
    RemoveCompanions();
    const int64_t before = simulated_windows::Calls(PlatformCall::HeapAllocate);
    simulated_windows::FailCall(PlatformCall::HeapAllocate, failing);
    const int32_t result = RegistTargetFile(path.c_str());
    const int64_t used = simulated_windows::Calls(PlatformCall::HeapAllocate) - before;
    bool grid = true;
    if (used < failing) {
      // Nothing failed: the full registration.
      EXPECT_EQ(result, 1);
      EXPECT_EQ(simulated_windows::LiveAllocations(), 2);
      EXPECT_EQ(simulated_windows::LiveAllocatedBytes(), pathBytes + gridBytes);
      EXPECT_TRUE(Exists("200301.MEQ") && Exists("200302.MEQ"));
    } else {
      switch (failing) {
        case 1:  // the path copy
          EXPECT_EQ(result, 0);
          EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
          EXPECT_FALSE(Exists("200301.MEQ"));
          grid = false;
          break;
        case 2:  // the grid; the companion files are made all the same
          EXPECT_EQ(result, 0);
          EXPECT_EQ(simulated_windows::LiveAllocations(), 1);
          EXPECT_EQ(simulated_windows::LiveAllocatedBytes(), pathBytes);
          EXPECT_TRUE(Exists("200301.MEQ") && Exists("200302.MEQ"));
          grid = false;
          break;
        case 3:  // the companion name buffer
          EXPECT_EQ(result, 1);
          EXPECT_EQ(simulated_windows::LiveAllocations(), 2);
          EXPECT_EQ(simulated_windows::LiveAllocatedBytes(), pathBytes + gridBytes);
          EXPECT_FALSE(Exists("200301.MEQ"));
          break;
        default:
          ADD_FAILURE() << "an allocation nobody expected";
      }
    }
    // Whatever failed, a paint copes with the state left behind.
    simulated_windows::RecordingDeviceContext dc;
    simulated_windows::ClearOperations();
    EXPECT_EQ(Draw(dc.handle(), content), 1);
    if (grid)
      EXPECT_EQ(recorded::Captions().size(), 1u);
    else
      EXPECT_TRUE(recorded::OnlyTheMessage(content));
    if (used < failing)
      break;
  }
  EXPECT_EQ(failing, 4);  // three allocations in all
  RegistTargetFile("");
  EXPECT_EQ(simulated_windows::LiveAllocations(), 0);
}

TEST_F(AllocationSweepTest, PaintsNeedNoHeap) {
  WriteFile(dir() / "200212.MEQ", "P\nQ\n");
  host_sim::BalloonHost host;
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  const int64_t before = simulated_windows::Calls(PlatformCall::HeapAllocate);
  simulated_windows::FailCall(PlatformCall::HeapAllocate, 1,
                              simulated_windows::FailureMode::kFromTheNthOn);
  for (int paint = 0; paint < 3; ++paint)
    host.Paint();
  simulated_windows::Advance(5000);
  EXPECT_EQ(simulated_windows::Calls(PlatformCall::HeapAllocate), before);
  EXPECT_GT(host.paints(), 3);
}

// Each drawing object of a paint fails in turn, once not made at all and once made but refused by
// SelectObject. The panel that needs it is left out rather than drawn with the host's pen or
// brush; the other panel, the memo lines, the caption and the cells are drawn all the same; the
// device context keeps its own pen and brush and nothing leaks.
TEST_F(AllocationSweepTest, DrawingObjectsFailingOneByOne) {
  enum class Failure { kNotMade, kNotSelected };
  struct Case {
    Failure failure;
    int64_t creation;  // the paint makes the brush, the memo panel's pen, the calendar panel's pen
    OpKind kind;       // what that creation makes, to catch a table that no longer matches
    int64_t creationCall;  // which call of CreateSolidBrush or CreatePen it is
    platform::Colour colour;
    bool memoPanelDrawn;
    bool calendarPanelDrawn;
  };
  const Case cases[] = {
      {Failure::kNotMade, 1, OpKind::kCreateSolidBrush, 1, kBlack, false, false},
      {Failure::kNotMade, 2, OpKind::kCreatePen, 1, kWhite, false, true},
      {Failure::kNotMade, 3, OpKind::kCreatePen, 2, kBlack, true, false},
      {Failure::kNotSelected, 1, OpKind::kCreateSolidBrush, 1, kBlack, false, false},
      {Failure::kNotSelected, 2, OpKind::kCreatePen, 1, kWhite, false, true},
      {Failure::kNotSelected, 3, OpKind::kCreatePen, 2, kBlack, true, false},
  };
  const auto creationsFailed = [] {
    return simulated_windows::InjectedFailures(PlatformCall::CreateSolidBrush) +
           simulated_windows::InjectedFailures(PlatformCall::CreatePen);
  };
  const platform::Rect content{0, 0, 420, 160};
  const platform::Rect memoPanel{176, 0, 416, 156};
  const platform::Rect calendarPanel{8, 0, 168, 156};
  constexpr uint32_t kCellFormat =
      platform::kDtSingleLine | platform::kDtVCenter | platform::kDtCenter;
  WriteFile(dir() / "200212.MEQ", "P\nQ\n");
  simulated_windows::RecordingDeviceContext dc;
  const simulated_windows::DcState before = dc.state();
  const std::string caption = reference::Cp932("02年12月");

  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.failure == Failure::kNotMade ? "not made" : "not selected") << ", creation "
                 << c.creation);
    ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);  // the memo from its start
    simulated_windows::ClearOperations();
    const int64_t refusedCreations = creationsFailed();
    const int64_t refusedSelections =
        simulated_windows::InjectedFailures(PlatformCall::SelectObject);
    if (c.failure == Failure::kNotMade) {
      simulated_windows::FailCall(
          c.kind == OpKind::kCreatePen ? PlatformCall::CreatePen : PlatformCall::CreateSolidBrush,
          c.creationCall);
    } else {
      // Each object is selected as soon as it is made: the k-th selection takes the k-th object.
      simulated_windows::FailCall(PlatformCall::SelectObject, c.creation);
    }

    EXPECT_EQ(Draw(dc.handle(), content), 1);

    // The failure happened, to the object the case names.
    EXPECT_EQ(creationsFailed() - refusedCreations, c.failure == Failure::kNotMade);
    EXPECT_EQ(simulated_windows::InjectedFailures(PlatformCall::SelectObject) - refusedSelections,
              c.failure == Failure::kNotSelected);
    std::vector<simulated_windows::Operation> creations;
    std::vector<simulated_windows::Operation> selections;
    for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
      if (op.kind == OpKind::kCreateSolidBrush || op.kind == OpKind::kCreatePen)
        creations.push_back(op);
      if (op.kind == OpKind::kSelectObject)
        selections.push_back(op);
    }
    ASSERT_EQ(creations.size(), 3u);
    const simulated_windows::Operation& failed = creations[static_cast<size_t>(c.creation - 1)];
    EXPECT_EQ(failed.kind, c.kind);
    EXPECT_EQ(failed.colour, c.colour);
    EXPECT_EQ(failed.object == nullptr, c.failure == Failure::kNotMade);
    if (c.failure == Failure::kNotSelected) {
      ASSERT_GE(selections.size(), static_cast<size_t>(c.creation));
      EXPECT_EQ(selections[static_cast<size_t>(c.creation - 1)].object, failed.object);
    }

    // Only the panel whose brush and pen are both in use is drawn, and with them.
    const auto panels = recorded::OfKind(OpKind::kRoundRect);
    const auto drawn = [&](const platform::Rect& panel) {
      return std::count_if(panels.begin(), panels.end(),
                           [&](const auto& op) { return op.rect == panel; });
    };
    EXPECT_EQ(drawn(memoPanel), c.memoPanelDrawn);
    EXPECT_EQ(drawn(calendarPanel), c.calendarPanelDrawn);
    EXPECT_EQ(panels.size(), size_t{c.memoPanelDrawn} + size_t{c.calendarPanelDrawn});
    for (const auto& panel : panels) {
      EXPECT_NE(panel.state.pen, before.pen);
      EXPECT_NE(panel.state.brush, before.brush);
    }

    // The rest of the paint goes on.
    const auto memoLines = recorded::MemoLines();
    ASSERT_FALSE(memoLines.empty());
    EXPECT_EQ(memoLines[0].text, "P");
    const auto texts = recorded::Texts();
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == caption; }),
        1);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [&](const auto& t) { return t.format == kCellFormat; }),
              7 + 31);  // the weekday row and the days of December

    EXPECT_EQ(dc.state().pen, before.pen);
    EXPECT_EQ(dc.state().brush, before.brush);
    EXPECT_EQ(dc.state().originX, 0);
    EXPECT_EQ(dc.state().saveDepth, 0);
    EXPECT_EQ(simulated_windows::LiveDrawingObjects(), 0);
    EXPECT_EQ(simulated_windows::RefusedDeletions(), 0);
  }
}

}  // namespace
