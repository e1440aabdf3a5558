// What one paint draws where: panels, caption, weekday row, the not-recognised message, and the
// device context left as it was found.
#include <gtest/gtest.h>

#include "painting/palette.h"
#include "tests/oracles/cp932_text.h"
#include "tests/oracles/japanese_texts.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using reference::Cp932;
using simulated_windows::OpKind;

class DrawTest : public PluginTest {
 protected:
  void RegisterDecember2002() {
    ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
    simulated_windows::ClearOperations();
  }
  simulated_windows::RecordingDeviceContext dc_;
};

struct LayoutCase {
  platform::Rect content;
  platform::Rect memoPanel;
  platform::Rect calendarPanel;
  platform::Rect caption;
};

TEST_F(DrawTest, PanelsAndCaptionFollowTheContentRectangle) {
  const LayoutCase cases[] = {
      {{0, 0, 420, 160}, {176, 0, 416, 156}, {8, 0, 168, 156}, {8, 4, 168, 156}},
      // The content rectangle's left plays no part in the balloon's horizontal layout.
      {{100, 20, 500, 220}, {176, 20, 496, 216}, {8, 20, 168, 216}, {8, 24, 168, 216}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.content.left);
    host_sim::BalloonHost host(c.content);
    RegisterDecember2002();
    host.Paint();

    const auto panels = recorded::OfKind(OpKind::kRoundRect);
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].rect, c.memoPanel);
    EXPECT_EQ(panels[1].rect, c.calendarPanel);
    for (const auto& panel : panels) {
      EXPECT_EQ(panel.args[0], 12);
      EXPECT_EQ(panel.args[1], 12);
      EXPECT_EQ(simulated_windows::DescribeObject(panel.state.brush)->colour, kBlack);
      EXPECT_FALSE(simulated_windows::DescribeObject(panel.state.brush)->stock);
    }
    const simulated_windows::ObjectInfo* memoPen =
        simulated_windows::DescribeObject(panels[0].state.pen);
    const simulated_windows::ObjectInfo* calendarPen =
        simulated_windows::DescribeObject(panels[1].state.pen);
    EXPECT_EQ(memoPen->colour, kWhite);
    EXPECT_EQ(calendarPen->colour, kBlack);
    EXPECT_FALSE(calendarPen->stock);
    EXPECT_EQ(memoPen->width, 1);
    EXPECT_EQ(memoPen->style, platform::kPenSolid);

    const auto texts = recorded::Texts();
    ASSERT_FALSE(texts.empty());
    auto caption = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
      return t.format == (platform::kDtSingleLine | platform::kDtCenter);
    });
    ASSERT_NE(caption, texts.end());
    EXPECT_EQ(caption->text, Cp932("02年12月"));
    EXPECT_EQ(caption->rect, c.caption);
    EXPECT_EQ(caption->colour, kWhite);
    // The weekday cells start at x = 4 and top + 18, whatever the content rectangle's left.
    auto firstWeekday = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
      return t.text == Cp932(japanese::kWeekdayNames[0]);
    });
    ASSERT_NE(firstWeekday, texts.end());
    EXPECT_EQ(firstWeekday->deviceLeft, 4);
    EXPECT_EQ(firstWeekday->deviceTop, c.content.top + 18);

    // The tick repaints the memo text rectangle of the paint: the memo panel inset by 4.
    const size_t invalidations = simulated_windows::Invalidations().size();
    simulated_windows::Advance(2500);
    ASSERT_EQ(simulated_windows::Invalidations().size(), invalidations + 1);
    EXPECT_EQ(simulated_windows::Invalidations().back().rect,
              (platform::Rect{180, c.content.top + 4, c.content.right - 8, c.content.bottom - 8}));
  }
}

// The caption gives the year's last two digits and the month in two digits each.
TEST_F(DrawTest, CaptionNamesTheMonthInTwoDigitsEach) {
  const struct {
    const char* fileName;
    const char* caption;
  } cases[] = {
      {"200201.MEQ", "02年01月"},
      {"199909.MEQ", "99年09月"},
      {"190010.MEQ", "00年10月"},
      {"000103.MEQ", "01年03月"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    ASSERT_EQ(RegistTargetFile(HostPathOf(c.fileName).c_str()), 1);
    simulated_windows::ClearOperations();
    Draw(dc_.handle(), {0, 0, 420, 160});
    EXPECT_EQ(recorded::Captions(), std::vector<std::string>{Cp932(c.caption)});
  }
}

TEST_F(DrawTest, WeekdayRowReadsSundayToSaturdayInItsColours) {
  RegisterDecember2002();
  const int32_t top = 30;
  Draw(dc_.handle(), {0, top, 420, 190});
  std::vector<recorded::DrawnText> row;
  for (const auto& text : recorded::Texts()) {
    if (text.deviceTop == top + 18)
      row.push_back(text);
  }
  ASSERT_EQ(row.size(), 7u);
  for (int c = 0; c < 7; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(row[c].text, Cp932(japanese::kWeekdayNames[c])) << japanese::kWeekdayNames[c];
    EXPECT_EQ(row[c].deviceLeft, 4 + 24 * c);
    EXPECT_EQ(row[c].rect, (platform::Rect{0, 0, 24, 18}));
    EXPECT_EQ(row[c].format, platform::kDtSingleLine | platform::kDtVCenter | platform::kDtCenter);
    const platform::Colour colour = c == 0 ? kHolidayRed : c == 6 ? kSaturdayBlue : kWhite;
    EXPECT_EQ(row[c].colour, colour);
  }
}

TEST_F(DrawTest, DayCellsStandInSixRowsBelowTheWeekdayRow) {
  RegisterDecember2002();
  Draw(dc_.handle(), {0, 10, 420, 170});
  // December 2002 begins on a Sunday: row 1 stays empty, 29 to 31 stand in row 6.
  struct Cell {
    const char* day;
    int32_t left;
    int32_t top;
  };
  const Cell cells[] = {{"1", 4, 10 + 54},
                        {"7", 148, 10 + 54},
                        {"8", 4, 10 + 72},
                        {"29", 4, 10 + 126},
                        {"31", 52, 10 + 126}};
  const auto texts = recorded::Texts();
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.day);
    auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
      return t.text == cell.day && t.deviceTop > 10 + 18;
    });
    ASSERT_NE(found, texts.end());
    EXPECT_EQ(found->deviceLeft, cell.left);
    EXPECT_EQ(found->deviceTop, cell.top);
  }
  const size_t dayTexts = std::count_if(texts.begin(), texts.end(), [](const auto& t) {
    return t.deviceTop >= 10 + 36 && t.format != (platform::kDtSingleLine | platform::kDtNoPrefix);
  });
  EXPECT_EQ(dayTexts, 31u);
}

TEST_F(DrawTest, LeavesTheDeviceContextAsItFoundItButForAWhiteTextColour) {
  RegisterDecember2002();
  const simulated_windows::DcState before = dc_.state();
  for (int paint = 0; paint < 3; ++paint) {
    Draw(dc_.handle(), {0, 0, 420, 160});
    simulated_windows::DcState expected = before;
    expected.textColour = kWhite;
    EXPECT_EQ(dc_.state(), expected);
    EXPECT_EQ(simulated_windows::LiveDrawingObjects(), 0);
    EXPECT_EQ(simulated_windows::RefusedDeletions(), 0);
  }
  // Every cell ran inside its own saved state, and the two panels inside one more.
  EXPECT_EQ(recorded::OfKind(OpKind::kSaveDC).size(), 3u * (49u + 1u));
  EXPECT_EQ(recorded::OfKind(OpKind::kRestoreDC).size(), 3u * (49u + 1u));
}

TEST_F(DrawTest, WithoutAGridOnlyTheMessageIsDrawn) {
  const std::string message = Cp932(japanese::kNotRecognisedMessage);
  ASSERT_EQ(message.size(), 79u);
  host_sim::BalloonHost host({100, 20, 500, 220});
  // Before any registration, and after a name that is not ten bytes long.
  for (bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    if (registered) {
      ASSERT_EQ(RegistTargetFile(HostPathOf("2002.MEQ").c_str()), 1);
    }
    simulated_windows::ClearOperations();
    const simulated_windows::DcState before = host.dc().state();
    EXPECT_EQ(Draw(host.dc().handle(), host.content()), 1);
    ASSERT_EQ(simulated_windows::Operations().size(), 1u);
    const simulated_windows::Operation& op = simulated_windows::Operations()[0];
    EXPECT_EQ(op.kind, OpKind::kDrawText);
    EXPECT_EQ(op.text, message);
    EXPECT_EQ(op.rect, host.content());
    EXPECT_EQ(op.format, platform::kDtLeftTop);
    EXPECT_EQ(host.dc().state(), before);
    // Nothing of the memo or the timer: no file is looked at, no balloon looked up, no timer.
    EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::QueryFileAttributes), 0);
    EXPECT_EQ(simulated_windows::CountedWindowQueries().enumerations, 0);
    EXPECT_TRUE(simulated_windows::TimerEvents().empty());
    EXPECT_EQ(simulated_windows::RunningTimers(), 0u);
  }
}

}  // namespace
