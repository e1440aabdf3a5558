// Draw on a memory device context: the panels, the coloured day cells, the caption and the
// weekday row, the message for a file name that is not recognised, and a paint that its device
// context clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balloon_colours.h"
#include "canvas.h"
#include "code_page.h"
#include "month_colours.h"
#include "plugin_library.h"
#include "test_files.h"

namespace {

// The content rectangle: its left plays no part in the calendar's positions, its top does.
constexpr RECT kContent{100, 10, 400, 170};
constexpr int kCanvasWidth = 400;
constexpr int kCanvasHeight = 180;

constexpr COLORREF kTextColours[] = {kWhite, kRed, kGreen, kBlue, kYellow};

// Cell of day row r (1 to 6; row 0 is the weekday row) and column c (1 to 7).
RECT CellArea(int row, int column) {
  const int left = 4 + 24 * (column - 1);
  const int top = kContent.top + 18 + 18 * row;
  return RECT{left, top, left + 24, top + 18};
}

class Painting : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.loaded()) << PluginPath();
    canvas_.Fill(kHostBackground);
  }

  // Registers YYYYMM.MEQ (without a memo file) and paints once.
  void PaintMonth(int year, int month) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d%02d.MEQ", year, month);
    ASSERT_EQ(plugin_.RegistTargetFile((directory_.path() + name).c_str()), 1);
    canvas_.Fill(kHostBackground);
    ASSERT_EQ(plugin_.Draw(canvas_.dc(), kContent), 1);
  }

  // The one text colour found in the area, black when none, or a mix reported by name.
  std::string TextColourIn(const RECT& area) const {
    std::string found;
    for (COLORREF colour : kTextColours) {
      if (canvas_.Count(area, colour) == 0)
        continue;
      if (!found.empty())
        found += '+';
      found += ColourName(colour);
    }
    return found.empty() ? "none" : found;
  }

  PluginLibrary plugin_;
  TempDirectory directory_;
  Canvas canvas_{kCanvasWidth, kCanvasHeight};
};

COLORREF TextColourOf(DayColour colour) {
  const TextRgb rgb = RgbOf(colour);
  return RGB(rgb.red, rgb.green, rgb.blue);
}

TEST_F(Painting, ColoursEveryDayCellOfTheMonth) {
  for (const MonthColours& m : kMonthColours) {
    SCOPED_TRACE(testing::Message() << m.year << "-" << m.month);
    PaintMonth(m.year, m.month);
    // A month that begins on a Sunday starts in row 2, any other in row 1.
    const int firstCell = m.firstWeekday == 0 ? 7 : m.firstWeekday;
    for (int row = 1; row <= 6; ++row) {
      for (int column = 1; column <= 7; ++column) {
        const int day = (row - 1) * 7 + (column - 1) - firstCell + 1;
        const std::string expected =
            day >= 1 && day <= m.days ? ColourName(TextColourOf(ColourOfDay(m, day))) : "none";
        EXPECT_EQ(TextColourIn(CellArea(row, column)), expected)
            << "row " << row << ", column " << column << ", day " << day;
      }
    }
    // The weekday row: Sunday red, Saturday blue, the others white.
    for (int column = 1; column <= 7; ++column) {
      const char* expected = column == 1 ? "red" : column == 7 ? "blue" : "white";
      EXPECT_EQ(TextColourIn(CellArea(0, column)), expected) << "weekday column " << column;
    }
    // The caption in white above the weekday row.
    EXPECT_GT(canvas_.Count(RECT{8, kContent.top + 4, 168, kContent.top + 18}, kWhite), 0);
  }
}

TEST_F(Painting, DrawsBothPanelsAtTheirFixedPlaces) {
  PaintMonth(2002, 12);
  const int top = kContent.top;
  const int bottom = kContent.bottom - 4;
  // The calendar panel spans x = 8 to 168 whatever the content rectangle's left.
  EXPECT_EQ(canvas_.Pixel(40, bottom - 3), kBlack);
  EXPECT_EQ(canvas_.Pixel(8, top + 40), kBlack);
  EXPECT_EQ(canvas_.Pixel(7, top + 40), kHostBackground);
  EXPECT_EQ(canvas_.Pixel(167, top + 40), kBlack);
  EXPECT_EQ(canvas_.Pixel(168, top + 40), kHostBackground);
  EXPECT_EQ(canvas_.Pixel(40, bottom), kHostBackground);
  // The memo panel from x = 176 to the content's right - 4, outlined in white, black inside.
  EXPECT_EQ(canvas_.Pixel(175, top + 40), kHostBackground);
  EXPECT_EQ(canvas_.Pixel(176, top + 40), kWhite);
  EXPECT_EQ(canvas_.Pixel(177, top + 40), kBlack);
  EXPECT_EQ(canvas_.Pixel(kContent.right - 5, top + 40), kWhite);
  EXPECT_EQ(canvas_.Pixel(kContent.right - 4, top + 40), kHostBackground);
  EXPECT_EQ(canvas_.Pixel(250, top), kWhite);
  EXPECT_EQ(canvas_.Pixel(250, top - 1), kHostBackground);
  EXPECT_EQ(canvas_.Pixel(250, bottom - 1), kWhite);
  EXPECT_EQ(canvas_.Pixel(250, bottom - 2), kBlack);
}

// A paint through a device context clipped to the memo text rectangle, or to a strip of it as a
// tick's update region is, gives the pixels of a whole paint there and leaves everything else
// as the host had it; a clip that reaches past the memo text gets the whole balloon within it.
TEST_F(Painting, AClippedPaintGivesTheWholePaintsPixelsWhereItReaches) {
  // The memo panel (176, 10, 396, 166) inset by 4.
  constexpr RECT kMemoText{180, kContent.top + 4, kContent.right - 8, kContent.bottom - 8};
  const std::string path = directory_.path() + "200212.MEQ";
  ASSERT_TRUE(WriteBytes(path, "first line\r\n\x83\x81\x83\x82 & two\r\n\r\nfour\r\n"));
  // Each paint is the first after a registration, so that each shows the memo from its start.
  auto paint = [&](Canvas& canvas, const RECT* clip) {
    ASSERT_EQ(plugin_.RegistTargetFile(path.c_str()), 1);
    canvas.Fill(kHostBackground);
    if (clip != nullptr)
      ::IntersectClipRect(canvas.dc(), clip->left, clip->top, clip->right, clip->bottom);
    ASSERT_EQ(plugin_.Draw(canvas.dc(), kContent), 1);
    ::SelectClipRgn(canvas.dc(), nullptr);
  };
  Canvas whole(kCanvasWidth, kCanvasHeight);
  paint(whole, nullptr);
  ASSERT_GT(whole.Count(kMemoText, kYellow), 0) << "the memo lines are drawn";

  const RECT clips[] = {
      kMemoText,
      RECT{200, kMemoText.top + 12, 300, kMemoText.top + 24},  // the second line's strip
      RECT{100, 20, 300, 60},                                  // calendar and memo
      RECT{kMemoText.left - 1, kMemoText.top, kMemoText.right, kMemoText.bottom},
  };
  for (const RECT& clip : clips) {
    SCOPED_TRACE(testing::Message() << "clip " << clip.left << ", " << clip.top << ", "
                                    << clip.right << ", " << clip.bottom);
    Canvas clipped(kCanvasWidth, kCanvasHeight);
    paint(clipped, &clip);
    EXPECT_TRUE(clipped.SameArea(whole, clip));
    // Outside the clip, the host's background all around.
    const RECT around[] = {{0, 0, kCanvasWidth, clip.top},
                           {0, clip.bottom, kCanvasWidth, kCanvasHeight},
                           {0, clip.top, clip.left, clip.bottom},
                           {clip.right, clip.top, kCanvasWidth, clip.bottom}};
    for (const RECT& area : around)
      EXPECT_EQ(clipped.CountOther(area, kHostBackground), 0);
    EXPECT_EQ(::GetTextColor(clipped.dc()), kWhite);  // the caption's colour, as after any paint
  }
}

TEST_F(Painting, LeavesTheDeviceContextAsItFoundIt) {
  HDC dc = canvas_.dc();
  const HGDIOBJ pen = ::GetCurrentObject(dc, OBJ_PEN);
  const HGDIOBJ brush = ::GetCurrentObject(dc, OBJ_BRUSH);
  const HGDIOBJ font = ::GetCurrentObject(dc, OBJ_FONT);
  PaintMonth(2002, 12);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(::GetCurrentObject(dc, OBJ_FONT), font);
  POINT origin{-1, -1};
  ::GetWindowOrgEx(dc, &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(::GetTextColor(dc), kWhite);  // the caption's colour
  EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
}

}  // namespace
