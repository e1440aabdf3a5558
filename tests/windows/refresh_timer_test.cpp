// The refresh timer on a real balloon window of this thread: its periods, what each tick
// repaints, and that unloading the library stops it before its callback goes away.
//
// Wine's timers jitter on a loaded machine, so the periods are checked with loose bounds.
#include <gtest/gtest.h>

#include <string>

#include "balloon_window.h"
#include "plugin_library.h"
#include "test_files.h"

namespace {

class RefreshTimer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.loaded()) << PluginPath();
    const std::string path = directory_.path() + "200212.MEQ";
    ASSERT_TRUE(WriteBytes(path, "one\r\ntwo\r\nthree\r\n"));
    ASSERT_EQ(plugin_.RegistTargetFile(path.c_str()), 1);
    balloon_.SetDraw(plugin_.Draw);
    balloon_.Show();  // the first paint with a month: it starts the timer
    ASSERT_EQ(balloon_.paints().size(), 1u);
  }

  PluginLibrary plugin_;
  TempDirectory directory_;
  BalloonWindow balloon_;
};

TEST_F(RefreshTimer, FirstTickAfterTwoAndAHalfSecondsThenEverySixTenths) {
  balloon_.PumpUntilPaints(6, 10.0);
  const auto& paints = balloon_.paints();
  ASSERT_EQ(paints.size(), 6u);

  const double first = paints[1].seconds - paints[0].seconds;
  EXPECT_GE(first, 2.0);
  EXPECT_LE(first, 5.0);
  for (size_t i = 2; i < paints.size(); ++i) {
    const double later = paints[i].seconds - paints[i - 1].seconds;
    EXPECT_GE(later, 0.3) << "tick " << i;
    EXPECT_LE(later, 2.0) << "tick " << i;
  }
  // Every tick repaints the memo text area of the first paint, without erasing it.
  const RECT memoText{180, 4, BalloonWindow::kWidth - 8, BalloonWindow::kHeight - 8};
  for (size_t i = 1; i < paints.size(); ++i) {
    const RECT& area = paints[i].updateArea;
    EXPECT_TRUE(area.left == memoText.left && area.top == memoText.top &&
                area.right == memoText.right && area.bottom == memoText.bottom)
        << "tick " << i << " repainted (" << area.left << ", " << area.top << ", " << area.right
        << ", " << area.bottom << ")";
    EXPECT_FALSE(paints[i].erase) << "tick " << i;
  }
}

TEST_F(RefreshTimer, UnloadingStopsTheTimerBeforeItsCallbackIsGone) {
  balloon_.PumpUntilPaints(3, 8.0);  // the first tick, and one at the later period
  ASSERT_EQ(balloon_.paints().size(), 3u);

  balloon_.SetDraw(nullptr);
  plugin_.Unload();
  ASSERT_EQ(::GetModuleHandleA("MEQ_QWA.dll"), nullptr) << "the library is still mapped";
  balloon_.SetUnloaded();
  balloon_.PumpFor(1.5);
  EXPECT_EQ(balloon_.timerMessagesAfterUnload(), 0);
  EXPECT_EQ(balloon_.paints().size(), 3u);
}

}  // namespace
