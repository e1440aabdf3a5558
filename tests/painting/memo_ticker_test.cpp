// The memo panel's lines and their advance at every paint.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "painting/memo_ticker.h"
#include "painting/palette.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

class MemoTickerTest : public PluginTest {
 protected:
  // Registers December 2002 with the given memo file content (none: no file).
  void RegisterMemo(const std::string* content) {
    if (content != nullptr)
      WriteFile(dir() / "200212.MEQ", *content);
    ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  }
  void RegisterMemo(const std::string& content) { RegisterMemo(&content); }

  // One paint by the host; answers the memo lines it drew.
  std::vector<std::string> PaintLines(host_sim::BalloonHost& host) {
    simulated_windows::ClearOperations();
    host.Paint();
    std::vector<std::string> lines;
    for (const auto& line : recorded::MemoLines())
      lines.push_back(line.text);
    return lines;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(MemoTickerTest, EachPaintStartsOneLineFurtherAndWrapsAfterAnEmptyPanel) {
  host_sim::BalloonHost host;
  RegisterMemo("P\nQ\nR\n");
  const Lines expected[] = {{"P", "Q", "R"}, {"Q", "R"}, {"R"}, {}, {"P", "Q", "R"}, {"Q", "R"}};
  for (size_t paint = 0; paint < std::size(expected); ++paint) {
    SCOPED_TRACE(paint);
    EXPECT_EQ(PaintLines(host), expected[paint]);
  }
}

TEST_F(MemoTickerTest, LinesAreYellowTwelvePixelsApartAndShowAnAmpersand) {
  host_sim::BalloonHost host({0, 0, 420, 100});
  RegisterMemo("a&b\n\nc\r\nd\r\n");  // a blank line takes its row; CR LF shows as nothing
  simulated_windows::ClearOperations();
  host.Paint();
  const auto lines = recorded::MemoLines();
  ASSERT_EQ(lines.size(), 4u);
  const char* texts[] = {"a&b", "", "c", "d"};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].text, texts[i]);
    EXPECT_EQ(lines[i].rect.top, 4 + 12 * static_cast<int32_t>(i));
    EXPECT_EQ(lines[i].rect.left, 180);
    EXPECT_EQ(lines[i].rect.right, 412);
    EXPECT_EQ(lines[i].rect.bottom, 92);
    EXPECT_EQ(lines[i].colour, kMemoYellow);
  }
}

// The memo text rectangle is the memo panel inset by 4: from x 180 to the content's right less 8,
// from the content's top plus 4 to its bottom less 8. It holds (height / 12, truncated) + 1 line
// tops, and one line more starts below it; a paint always draws at least one line.
TEST_F(MemoTickerTest, TheMemoRectangleDecidesHowManyLinesAreDrawnAndWhere) {
  struct Case {
    platform::Rect content;
    std::vector<int32_t> tops;
    int32_t right;
    int32_t bottom;
  };
  const Case cases[] = {
      // 88 high: N = 8, nine lines; the ninth begins below the memo text's bottom (92).
      {{0, 0, 420, 100}, {4, 16, 28, 40, 52, 64, 76, 88, 100}, 412, 92},
      // Another left and top: the panel stays at x 180, the lines follow the top.
      {{30, 50, 500, 90}, {54, 66, 78, 90}, 492, 82},
      // -2 high: N = 0, one line fits and one more starts below.
      {{0, 0, 420, 10}, {4, 16}, 412, 2},
      // -32 high: N = -1, still the one line.
      {{0, 0, 420, -20}, {4}, 412, -28},
  };
  std::string memo;
  for (int i = 0; i < 20; ++i)
    memo += "line " + std::to_string(i) + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.content.top << ".." << c.content.bottom);
    host_sim::BalloonHost host(c.content);
    RegisterMemo(memo);
    simulated_windows::ClearOperations();
    host.Paint();
    const auto lines = recorded::MemoLines();
    ASSERT_EQ(lines.size(), c.tops.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(lines[i].text, "line " + std::to_string(i));
      EXPECT_EQ(lines[i].rect, (platform::Rect{180, c.tops[i], c.right, c.bottom}));
    }
    // However small the rectangle, the next paint starts one line further down.
    EXPECT_EQ(PaintLines(host).front(), "line 1");
  }
}

TEST_F(MemoTickerTest, LongLinesSplitAfter511BytesEvenInsideADoubleByteCharacter) {
  host_sim::BalloonHost host;
  std::string first(510, 'x');
  first += "\x82\xa0";  // あ straddles the split
  first += std::string(88, 'y');
  RegisterMemo(first + "\nnext\n");
  const Lines lines = PaintLines(host);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(510, 'x') + "\x82");
  EXPECT_EQ(lines[1], "\xa0" + std::string(88, 'y'));
  EXPECT_EQ(lines[1].size(), 89u);
  EXPECT_EQ(lines[2], "next");
  EXPECT_EQ(PaintLines(host).front(), lines[1]);  // both parts count for the offset
}

TEST_F(MemoTickerTest, CarriageReturnLineFeedCountsAsOneByteOfTheLine) {
  host_sim::BalloonHost host;
  RegisterMemo(std::string(510, 'x') + "\r\nz\r\n");  // 510 bytes + LF fit one read exactly
  EXPECT_EQ(PaintLines(host), (Lines{std::string(510, 'x'), "z"}));
}

TEST_F(MemoTickerTest, TextModeEndsTheFileAtCtrlZAndKeepsALoneCarriageReturn) {
  host_sim::BalloonHost host;
  RegisterMemo(
      "a\rb\nc\x1a"
      "after\n");
  EXPECT_EQ(PaintLines(host), (Lines{"a\rb", "c"}));
}

TEST_F(MemoTickerTest, EmptyFileKeepsThePanelEmptyAndTheOffsetAtZero) {
  host_sim::BalloonHost host;
  RegisterMemo("");
  for (int paint = 0; paint < 3; ++paint)
    EXPECT_TRUE(PaintLines(host).empty());
  // Lines written now show from the first: the empty paints did not move the memo on.
  SaveAsEditor(dir() / "200212.MEQ", "P\nQ\nR\nS\n", false);
  EXPECT_EQ(PaintLines(host), (Lines{"P", "Q", "R", "S"}));
}

TEST_F(MemoTickerTest, MissingFileKeepsTheOffsetAndTheTimerTicks) {
  host_sim::BalloonHost host;
  RegisterMemo("P\nQ\nR\n");
  ASSERT_EQ(PaintLines(host), (Lines{"P", "Q", "R"}));
  ASSERT_EQ(PaintLines(host), (Lines{"Q", "R"}));
  std::filesystem::remove(dir() / "200212.MEQ");
  const size_t paints = static_cast<size_t>(host.paints());
  simulated_windows::ClearOperations();
  simulated_windows::Advance(2500 + 600 * 3);
  EXPECT_GT(static_cast<size_t>(host.paints()), paints);
  EXPECT_TRUE(recorded::MemoLines().empty());
  // The file back: the memo goes on from where it was, the third line.
  SaveAsEditor(dir() / "200212.MEQ", "P\nQ\nR\n", false);
  EXPECT_EQ(PaintLines(host), (Lines{"R"}));
}

// A name that is not recognised paints the message alone: its file, a memo as it may be, is
// neither looked at nor drawn.
TEST_F(MemoTickerTest, APaintWithoutAGridDoesNotTouchTheMemo) {
  host_sim::BalloonHost host;
  RegisterMemo("P\nQ\n");
  ASSERT_EQ(PaintLines(host), (Lines{"P", "Q"}));
  WriteFile(dir() / "2002.MEQ", "X\nY\n");
  ASSERT_EQ(RegistTargetFile(HostPathOf("2002.MEQ").c_str()), 1);
  const int64_t looks =
      simulated_windows::Calls(simulated_windows::PlatformCall::QueryFileAttributes);
  EXPECT_TRUE(PaintLines(host).empty());
  EXPECT_TRUE(recorded::OnlyTheMessage(host.content()));
  EXPECT_EQ(simulated_windows::Calls(simulated_windows::PlatformCall::QueryFileAttributes), looks);
  EXPECT_EQ(simulated_windows::SharedFileOpens(), 1);  // the first memo's, once
}

}  // namespace
