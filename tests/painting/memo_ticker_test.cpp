// The memo panel's lines and their advance at every paint.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "painting/memo_ticker.h"
#include "painting/palette.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/recorded_paint.h"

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
  std::vector<std::string> PaintLines(portable::BalloonHost& host) {
    portable::ClearOperations();
    host.Paint();
    std::vector<std::string> lines;
    for (const auto& line : recorded::MemoLines())
      lines.push_back(line.text);
    return lines;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(MemoTickerTest, EachPaintStartsOneLineFurtherAndWrapsAfterAnEmptyPanel) {
  portable::BalloonHost host;
  RegisterMemo("P\nQ\nR\n");
  const Lines expected[] = {{"P", "Q", "R"}, {"Q", "R"}, {"R"}, {}, {"P", "Q", "R"}};
  const int32_t offsets[] = {1, 2, 3, 0, 1};
  for (size_t paint = 0; paint < 5; ++paint) {
    SCOPED_TRACE(paint);
    EXPECT_EQ(PaintLines(host), expected[paint]);
    EXPECT_EQ(pluginState.memoScrollOffset, offsets[paint]);
  }
}

TEST_F(MemoTickerTest, LinesAreYellowTwelvePixelsApartAndShowAnAmpersand) {
  portable::BalloonHost host({0, 0, 420, 100});
  RegisterMemo("a&b\n\nc\r\nd\r\n");  // a blank line takes its row; CR LF shows as nothing
  portable::ClearOperations();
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

TEST_F(MemoTickerTest, AHundredPixelHighBalloonDrawsNineLines) {
  portable::BalloonHost host({0, 0, 420, 100});
  std::string memo;
  for (int i = 0; i < 20; ++i)
    memo += "line " + std::to_string(i) + "\n";
  RegisterMemo(memo);
  portable::ClearOperations();
  host.Paint();
  const auto lines = recorded::MemoLines();
  ASSERT_EQ(lines.size(), 9u);
  for (size_t i = 0; i < 9; ++i)
    EXPECT_EQ(lines[i].rect.top, 4 + 12 * static_cast<int32_t>(i));
  EXPECT_EQ(lines.back().rect.top, 100);  // the ninth begins below the memo text's bottom (92)
}

TEST_F(MemoTickerTest, TinyOrInvertedBalloonsStillDrawALineAndMoveOn) {
  struct Case {
    int32_t contentBottom;
    Lines first;
  };
  // 10 high: memo text height -2, one line fits, one more starts below. -20 high: only one line.
  const Case cases[] = {{10, {"P", "Q"}}, {-20, {"P"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contentBottom);
    portable::BalloonHost host({0, 0, 420, c.contentBottom});
    RegisterMemo("P\nQ\nR\n");
    EXPECT_EQ(PaintLines(host), c.first);
    EXPECT_EQ(PaintLines(host).front(), "Q");
  }
}

TEST_F(MemoTickerTest, LongLinesSplitAfter511BytesEvenInsideADoubleByteCharacter) {
  portable::BalloonHost host;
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
  portable::BalloonHost host;
  RegisterMemo(std::string(510, 'x') + "\r\nz\r\n");  // 510 bytes + LF fit one read exactly
  EXPECT_EQ(PaintLines(host), (Lines{std::string(510, 'x'), "z"}));
}

TEST_F(MemoTickerTest, TextModeEndsTheFileAtCtrlZAndKeepsALoneCarriageReturn) {
  portable::BalloonHost host;
  RegisterMemo(
      "a\rb\nc\x1a"
      "after\n");
  EXPECT_EQ(PaintLines(host), (Lines{"a\rb", "c"}));
}

TEST_F(MemoTickerTest, EmptyFileKeepsThePanelEmptyAndTheOffsetAtZero) {
  portable::BalloonHost host;
  RegisterMemo("");
  for (int paint = 0; paint < 3; ++paint) {
    EXPECT_TRUE(PaintLines(host).empty());
    EXPECT_EQ(pluginState.memoScrollOffset, 0);
  }
}

TEST_F(MemoTickerTest, MissingFileKeepsTheOffsetAndTheTimerTicks) {
  portable::BalloonHost host;
  RegisterMemo("P\nQ\nR\n");
  PaintLines(host);
  PaintLines(host);
  ASSERT_EQ(pluginState.memoScrollOffset, 2);
  std::filesystem::remove(dir() / "200212.MEQ");
  const size_t paints = static_cast<size_t>(host.paints());
  portable::ClearOperations();
  portable::Advance(2500 + 600 * 3);
  EXPECT_GT(static_cast<size_t>(host.paints()), paints);
  EXPECT_EQ(pluginState.memoScrollOffset, 2);
  EXPECT_TRUE(recorded::MemoLines().empty());
}

TEST_F(MemoTickerTest, APaintWithoutAGridDoesNotMoveTheMemo) {
  portable::BalloonHost host;
  RegisterMemo("P\nQ\n");
  host.Paint();
  ASSERT_EQ(pluginState.memoScrollOffset, 1);
  ASSERT_EQ(RegistTargetFile(HostPathOf("2002.MEQ").c_str()), 1);
  host.Paint();
  EXPECT_EQ(pluginState.memoScrollOffset, 1);
}

}  // namespace
