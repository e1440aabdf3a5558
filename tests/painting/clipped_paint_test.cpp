// A paint whose device context reaches no further than the memo text rectangle, as a tick's
// does, against a whole paint of the same moment: within the memo text rectangle the same
// drawing (the memo panel and the memo lines, in their colours and places), outside it nothing,
// and not one call into the calendar. Any other clip box gets the whole balloon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "painting/palette.h"
#include "tests/painting/calendar_calls.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using platform::ClipRegion;
using platform::Rect;
using simulated_windows::OpKind;

constexpr Rect kContent{0, 0, 420, 160};
constexpr Rect kMemoText{180, 4, 412, 152};  // the memo panel (176, 0, 416, 156) inset by 4

// What a paint drew: its panels and texts, and the calls into the calendar it made.
struct Picture {
  std::vector<simulated_windows::Operation> panels;
  std::vector<recorded::DrawnText> texts;
  int64_t calendarCalls = 0;
  int64_t cellsPlaced = 0;  // window origins moved onto a cell
  simulated_windows::DcState after{};
};

class ClippedPaintTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    WriteFile(dir() / "200212.MEQ", "first line\nsecond \x83\x81\x83\x82 line\n\nfourth\n");
  }

  // A first paint after registering December 2002, through a device context whose clip box is
  // set as given; the window origin moved first by (dx, dy), as a host may have it.
  Picture Paint(ClipRegion region, const Rect& deviceBox, int32_t dx = 0, int32_t dy = 0) {
    simulated_windows::RecordingDeviceContext dc;
    if (dx != 0 || dy != 0)
      platform::OffsetWindowOrg(dc.handle(), dx, dy);
    dc.SetClipBox(region, deviceBox);
    EXPECT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
    simulated_windows::ClearOperations();
    const int64_t callsBefore = CalendarCalls();
    EXPECT_EQ(Draw(dc.handle(), kContent), 1);
    Picture picture;
    picture.calendarCalls = CalendarCalls() - callsBefore;
    picture.panels = recorded::OfKind(OpKind::kRoundRect);
    picture.texts = recorded::Texts();
    picture.cellsPlaced = static_cast<int64_t>(recorded::OfKind(OpKind::kOffsetWindowOrg).size());
    picture.after = dc.state();
    return picture;
  }

  Picture WholePaint() { return Paint(ClipRegion::kSimple, Rect{-1000, -1000, 1000, 1000}); }
};

// What shows inside the memo text rectangle: the panel around it and the lines in it.
struct MemoArea {
  Rect panel;
  platform::Colour outline, fill;
  std::vector<std::string> lines;
  std::vector<Rect> lineRects;
  std::vector<platform::Colour> lineColours;
};

MemoArea MemoAreaOf(const Picture& picture) {
  MemoArea area{};
  for (const auto& panel : picture.panels) {
    if (panel.rect.left == 176) {
      area.panel = panel.rect;
      area.outline = simulated_windows::DescribeObject(panel.state.pen)->colour;
      area.fill = simulated_windows::DescribeObject(panel.state.brush)->colour;
    }
  }
  for (const auto& text : picture.texts) {
    if (text.deviceLeft + text.rect.right <= kMemoText.left)
      continue;  // left of the memo text rectangle: calendar
    area.lines.push_back(text.text);
    area.lineRects.push_back(text.rect);
    area.lineColours.push_back(text.colour);
  }
  return area;
}

void ExpectSameMemoArea(const Picture& clipped, const Picture& whole) {
  const MemoArea a = MemoAreaOf(clipped);
  const MemoArea b = MemoAreaOf(whole);
  EXPECT_EQ(a.panel, b.panel);
  EXPECT_EQ(a.outline, b.outline);
  EXPECT_EQ(a.fill, b.fill);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.lineRects, b.lineRects);
  EXPECT_EQ(a.lineColours, b.lineColours);
}

TEST_F(ClippedPaintTest, AClipBoxInsideTheMemoPaintsTheMemoAloneAndAskTheCalendarNothing) {
  const Picture whole = WholePaint();
  ASSERT_EQ(whole.panels.size(), 2u);
  ASSERT_GT(whole.calendarCalls, 0) << "the calendar's calls are counted";
  ASSERT_EQ(MemoAreaOf(whole).lines.size(), 4u);
  ASSERT_EQ(MemoAreaOf(whole).panel, (Rect{176, 0, 416, 156}));

  struct Case {
    const char* what;
    ClipRegion region;
    Rect deviceBox;
    int32_t dx, dy;  // the window origin, moved before the paint
  };
  const Case cases[] = {
      {"the memo text rectangle itself", ClipRegion::kSimple, kMemoText, 0, 0},
      {"a tick's strip of it", ClipRegion::kSimple, Rect{200, 40, 300, 52}, 0, 0},
      {"two pieces of it", ClipRegion::kComplex, Rect{181, 5, 411, 151}, 0, 0},
      // The clip box is asked in logical coordinates: with the window origin at (-10, -5) the
      // memo text rectangle lies at device (190, 9, 422, 157).
      {"it, with the window origin moved", ClipRegion::kSimple, Rect{190, 9, 422, 157}, -10, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture clipped = Paint(c.region, c.deviceBox, c.dx, c.dy);
    EXPECT_EQ(clipped.calendarCalls, 0);
    ASSERT_EQ(clipped.panels.size(), 1u) << "the memo panel only";
    EXPECT_EQ(clipped.cellsPlaced, 0);
    for (const auto& text : clipped.texts)
      EXPECT_GE(text.deviceLeft + text.rect.left, kMemoText.left) << text.text;
    if (c.dx == 0 && c.dy == 0) {
      ExpectSameMemoArea(clipped, whole);
      // The device context ends as after a whole paint: the host's pen and brush, the
      // caption's white.
      EXPECT_EQ(clipped.after.textColour, kWhite);
      EXPECT_EQ(clipped.after.pen, whole.after.pen);
      EXPECT_EQ(clipped.after.brush, whole.after.brush);
    }
    EXPECT_EQ(simulated_windows::LiveDrawingObjects(), 0);
  }
}

TEST_F(ClippedPaintTest, AnyOtherClipBoxGetsTheWholeBalloon) {
  const Picture whole = WholePaint();
  struct Case {
    const char* what;
    ClipRegion region;
    Rect deviceBox;
  };
  const Case cases[] = {
      {"one pixel left of the memo text", ClipRegion::kSimple, Rect{179, 4, 412, 152}},
      {"one pixel above it", ClipRegion::kSimple, Rect{180, 3, 412, 152}},
      {"one pixel right of it", ClipRegion::kSimple, Rect{180, 4, 413, 152}},
      {"one pixel below it", ClipRegion::kSimple, Rect{180, 4, 412, 153}},
      {"the memo panel's outline", ClipRegion::kSimple, Rect{176, 0, 416, 156}},
      {"the calendar", ClipRegion::kSimple, Rect{8, 0, 168, 156}},
      {"the whole client area, as from GetDC", ClipRegion::kComplex, kContent},
      {"an empty clip region", ClipRegion::kNull, kMemoText},
      {"a failed GetClipBox", ClipRegion::kError, kMemoText},
      {"an empty box inside the memo", ClipRegion::kSimple, Rect{200, 40, 200, 52}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture picture = Paint(c.region, c.deviceBox);
    EXPECT_EQ(picture.calendarCalls, whole.calendarCalls);
    EXPECT_EQ(picture.panels.size(), 2u);
    EXPECT_EQ(picture.texts.size(), whole.texts.size());
    EXPECT_EQ(picture.cellsPlaced, whole.cellsPlaced);
    ExpectSameMemoArea(picture, whole);
  }
}

}  // namespace
