// The Japanese texts of the balloon come out as Japanese whatever the system's ANSI code page:
// each is compared, pixel for pixel, with the same text drawn here with DrawTextW from its
// readable UTF-8 (tests/oracles/japanese_texts.h). The suite runs under code page 932 and under
// a Western one.
#include <gtest/gtest.h>

#include <string>

#include "balloon_colours.h"
#include "canvas.h"
#include "japanese_texts.h"
#include "plugin_library.h"
#include "test_files.h"
#include "utf8_text.h"

namespace {

constexpr RECT kContent{30, 10, 400, 170};

void DrawReference(const Canvas& canvas, const char* utf8, RECT area, UINT format,
                   COLORREF colour) {
  const std::wstring text = WideFromUtf8(utf8);
  ::SetTextColor(canvas.dc(), colour);
  ::DrawTextW(canvas.dc(), text.c_str(), static_cast<int>(text.size()), &area, format);
}

class JapaneseText : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.loaded()) << PluginPath();
    painted_.Fill(kHostBackground);
    expected_.Fill(kHostBackground);
  }

  // Saves both pictures beside the program when they differ, for a person to compare.
  void SaveOnFailure(const char* name) {
    if (!HasFailure())
      return;
    painted_.Save(std::string(name) + "-painted.bmp");
    expected_.Save(std::string(name) + "-expected.bmp");
  }

  PluginLibrary plugin_;
  TempDirectory directory_;
  Canvas painted_{400, 180};
  Canvas expected_{400, 180};
};

TEST_F(JapaneseText, NotRecognisedMessageInTheHostsTextColour) {
  constexpr COLORREF kHostText = RGB(20, 40, 200);
  RECT area = kContent;
  DrawReference(expected_, japanese::kNotRecognisedMessage, area, DT_LEFT | DT_TOP, kHostText);

  // Before any registration, and after one whose name is not 10 bytes long.
  for (const char* registered : {"", "2002.MEQ"}) {
    SCOPED_TRACE(registered);
    if (*registered != '\0') {
      ASSERT_EQ(plugin_.RegistTargetFile((directory_.path() + registered).c_str()), 1);
    }
    painted_.Fill(kHostBackground);
    ::SetTextColor(painted_.dc(), kHostText);
    EXPECT_EQ(plugin_.Draw(painted_.dc(), kContent), 1);
    EXPECT_EQ(painted_.Count(RECT{0, 0, 400, 180}, kBlack), 0) << "a panel was drawn";
    EXPECT_GT(painted_.Count(kContent, kHostText), 0);
    EXPECT_TRUE(painted_.SameArea(expected_, RECT{0, 0, 400, 180}));
  }
  SaveOnFailure("not-recognised");
}

TEST_F(JapaneseText, CaptionAndWeekdayRow) {
  ASSERT_EQ(plugin_.RegistTargetFile((directory_.path() + "200212.MEQ").c_str()), 1);
  EXPECT_EQ(plugin_.Draw(painted_.dc(), kContent), 1);

  const int top = kContent.top;
  expected_.Fill(RECT{8, top, 168, kContent.bottom - 4}, kBlack);  // the calendar panel
  DrawReference(expected_, "02年12月", RECT{8, top + 4, 168, kContent.bottom - 4},
                DT_SINGLELINE | DT_CENTER, kWhite);
  for (int column = 1; column <= 7; ++column) {
    const COLORREF colour = column == 1 ? kRed : column == 7 ? kBlue : kWhite;
    const int left = 4 + 24 * (column - 1);
    DrawReference(expected_, japanese::kWeekdayNames[column - 1],
                  RECT{left, top + 18, left + 24, top + 36}, DT_SINGLELINE | DT_VCENTER | DT_CENTER,
                  colour);
  }
  // Inside the panel, clear of its rounded corners.
  const RECT compared{10, top + 4, 166, top + 36};
  EXPECT_GT(painted_.Count(compared, kWhite), 20);
  EXPECT_TRUE(painted_.SameArea(expected_, compared));
  SaveOnFailure("caption");
}

}  // namespace
