// The memo panel: the target file's lines in yellow, one line further down at every paint.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "balloon_colours.h"
#include "canvas.h"
#include "code_page.h"
#include "plugin_library.h"
#include "test_files.h"

namespace {

constexpr RECT kContent{0, 0, 400, 100};
// The memo panel (176, 0, 396, 96) inset by 4.
constexpr RECT kMemoText{180, 4, 392, 92};
constexpr int kLineHeight = 12;

// Three lines, CR LF and LF endings, the last one without; the second is Japanese
// ("メモ帳の二行目": the memo's second line).
const char kMemoFile[] =
    "FIRST LINE\r\n\x83\x81\x83\x82\x92\xa0\x82\xcc\x93\xf1\x8d\x73\x96\xda\nLINE 3 & MORE";
const char* const kMemoLines[] = {
    "FIRST LINE", "\x83\x81\x83\x82\x92\xa0\x82\xcc\x93\xf1\x8d\x73\x96\xda", "LINE 3 & MORE"};

class Memo : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(plugin_.loaded()) << PluginPath(); }

  void Paint() {
    painted_.Fill(kHostBackground);
    ASSERT_EQ(plugin_.Draw(painted_.dc(), kContent), 1);
  }

  // The memo text area as it should look with the file shown from line `first` on.
  void DrawExpected(size_t first) {
    expected_.Fill(kMemoText, kBlack);
    ::SetTextColor(expected_.dc(), kYellow);
    RECT line = kMemoText;
    for (size_t i = first; i < std::size(kMemoLines); ++i) {
      const std::wstring text = FromCp932(kMemoLines[i]);
      ::DrawTextW(expected_.dc(), text.c_str(), static_cast<int>(text.size()), &line,
                  DT_SINGLELINE | DT_NOPREFIX);
      line.top += kLineHeight;
    }
  }

  PluginLibrary plugin_;
  TempDirectory directory_;
  Canvas painted_{400, 100};
  Canvas expected_{400, 100};
};

TEST_F(Memo, MovesUpOneLinePerPaintAndStartsAgain) {
  const std::string path = directory_.path() + "200212.MEQ";
  ASSERT_TRUE(WriteBytes(path, kMemoFile));
  ASSERT_EQ(plugin_.RegistTargetFile(path.c_str()), 1);

  // Shown from lines 0, 1, 2, then nothing, then from line 0 again.
  const size_t firstLines[] = {0, 1, 2, 3, 0, 1};
  for (size_t paint = 0; paint < std::size(firstLines); ++paint) {
    Paint();
    DrawExpected(firstLines[paint]);
    EXPECT_TRUE(painted_.SameArea(expected_, kMemoText))
        << "paint " << paint << " should show the memo from line " << firstLines[paint];
    if (firstLines[paint] < std::size(kMemoLines)) {
      EXPECT_GT(painted_.Count(kMemoText, kYellow), 0) << "paint " << paint;
    } else {
      EXPECT_EQ(painted_.Count(kMemoText, kYellow), 0) << "paint " << paint;
    }
    if (HasFailure()) {
      painted_.Save("memo-painted.bmp");
      expected_.Save("memo-expected.bmp");
      break;
    }
  }
}

TEST_F(Memo, WithoutAFileThePanelStaysEmpty) {
  ASSERT_EQ(plugin_.RegistTargetFile((directory_.path() + "200212.MEQ").c_str()), 1);
  for (int paint = 0; paint < 3; ++paint) {
    Paint();
    EXPECT_EQ(painted_.Count(kMemoText, kBlack),
              (kMemoText.right - kMemoText.left) * (kMemoText.bottom - kMemoText.top));
  }
}

}  // namespace
