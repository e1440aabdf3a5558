// The refresh timer on a real balloon window of this thread: its periods, what each tick
// repaints, that it moves to a new balloon when the host closes the old one, and that unloading
// the library stops it before its callback goes away.
//
// Wine's timers jitter on a loaded machine: a single gap can come late, so the later period is
// checked on the median of several gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugin_library.h"
#include "recording_balloon.h"
#include "test_files.h"

namespace {

double MedianGap(const std::vector<BalloonPaint>& paints, size_t from) {
  std::vector<double> gaps;
  for (size_t i = from; i < paints.size(); ++i)
    gaps.push_back(paints[i].seconds - paints[i - 1].seconds);
  std::sort(gaps.begin(), gaps.end());
  return gaps.empty() ? 0.0 : gaps[gaps.size() / 2];
}

// Every paint from the second on was a tick's: it repainted the memo text area of the window's
// size, without erasing it.
void ExpectTickRepaints(const std::vector<BalloonPaint>& paints) {
  const RECT memoText{180, 4, RecordingBalloon::kWidth - 8, RecordingBalloon::kHeight - 8};
  for (size_t i = 1; i < paints.size(); ++i) {
    const RECT& area = paints[i].updateArea;
    EXPECT_TRUE(area.left == memoText.left && area.top == memoText.top &&
                area.right == memoText.right && area.bottom == memoText.bottom)
        << "tick " << i << " repainted (" << area.left << ", " << area.top << ", " << area.right
        << ", " << area.bottom << ")";
    EXPECT_FALSE(paints[i].erase) << "tick " << i;
  }
}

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
  RecordingBalloon balloon_;
};

TEST_F(RefreshTimer, FirstTickAfterTwoAndAHalfSecondsThenEverySixTenths) {
  // Seven gaps at the later period after the first tick.
  balloon_.PumpUntilPaints(9, 15.0);
  const auto& paints = balloon_.paints();
  ASSERT_EQ(paints.size(), 9u);

  const double first = paints[1].seconds - paints[0].seconds;
  EXPECT_GE(first, 2.0);
  EXPECT_LE(first, 5.0);
  // A late tick lengthens one gap (and may shorten the next), so the median of seven stays near
  // the period on a loaded machine; periods of 300 ms and 1,000 ms both fall outside.
  const double later = MedianGap(paints, 2);
  EXPECT_GE(later, 0.5);
  EXPECT_LE(later, 0.9);
  ExpectTickRepaints(paints);
}

TEST_F(RefreshTimer, MovesToANewBalloonWhenTheHostClosesTheOldOne) {
  balloon_.PumpUntilPaints(2, 8.0);  // ticking on the first balloon
  ASSERT_EQ(balloon_.paints().size(), 2u);
  balloon_.Close();

  RecordingBalloon next;
  next.SetDraw(plugin_.Draw);
  next.Show();  // its first paint finds it and starts the timer there
  ASSERT_EQ(next.paints().size(), 1u);
  // Over about three seconds: the first tick after 2.5 s, the next 0.6 s later.
  next.PumpUntilPaints(3, 5.0);
  const auto& paints = next.paints();
  ASSERT_EQ(paints.size(), 3u) << "timer repaints on the new balloon";
  EXPECT_GE(paints[1].seconds - paints[0].seconds, 2.0);
  ExpectTickRepaints(paints);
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
