// The refresh timer on a real balloon window of this thread: its periods, what each tick
// repaints, that it moves to a new balloon when the host closes the old one, and that unloading
// the library stops it before its callback goes away.
//
// Wine's timers jitter on a loaded machine: a single gap can come late, so each period is checked
// on the median of several gaps, and the waits for ticks allow far more than the ticks need.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugin_library.h"
#include "recording_balloon.h"
#include "test_files.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

double MedianGap(const std::vector<BalloonPaint>& paints, size_t from) {
  std::vector<double> gaps;
  for (size_t i = from; i < paints.size(); ++i)
    gaps.push_back(paints[i].seconds - paints[i - 1].seconds);
  return Median(gaps);
}

// Every paint from `from` on was a tick's: it repainted the memo text area of the window's size,
// without erasing it.
void ExpectTickRepaints(const std::vector<BalloonPaint>& paints, size_t from = 1) {
  const RECT memoText{180, 4, RecordingBalloon::kWidth - 8, RecordingBalloon::kHeight - 8};
  for (size_t i = from; i < paints.size(); ++i) {
    const RECT& area = paints[i].updateArea;
    EXPECT_TRUE(area.left == memoText.left && area.top == memoText.top &&
                area.right == memoText.right && area.bottom == memoText.bottom)
        << "tick " << i << " repainted (" << area.left << ", " << area.top << ", " << area.right
        << ", " << area.bottom << ")";
    EXPECT_FALSE(paints[i].erase) << "tick " << i;
  }
}

// Far more than any wait below needs on a quiet machine: only a test that fails waits so long.
constexpr double kPatience = 30.0;

class RefreshTimer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.loaded()) << PluginPath();
    ASSERT_TRUE(WriteBytes(path_, "one\r\ntwo\r\nthree\r\n"));
    ASSERT_EQ(plugin_.RegistTargetFile(path_.c_str()), 1);
    balloon_.SetDraw(plugin_.Draw);
    balloon_.Show();  // the first paint with a month: it starts the timer
    ASSERT_EQ(balloon_.paints().size(), 1u);
  }

  PluginLibrary plugin_;
  TempDirectory directory_;
  const std::string path_ = directory_.path() + "200212.MEQ";
  RecordingBalloon balloon_;
};

TEST_F(RefreshTimer, FirstTickAfterTwoAndAHalfSecondsThenEverySixTenths) {
  // Three first ticks, each after a registration and the first paint that follows it. A late
  // tick lengthens one of them, so their median stays near the period on a loaded machine.
  std::vector<double> firstGaps;
  for (int round = 0; round < 3; ++round) {
    if (round > 0) {
      ASSERT_EQ(plugin_.RegistTargetFile(path_.c_str()), 1);
      ::InvalidateRect(balloon_.handle(), nullptr, FALSE);
      ::UpdateWindow(balloon_.handle());
    }
    const size_t firstPaint = balloon_.paints().size() - 1;
    balloon_.PumpUntilPaints(firstPaint + 2, kPatience);
    ASSERT_EQ(balloon_.paints().size(), firstPaint + 2);
    firstGaps.push_back(balloon_.paints()[firstPaint + 1].seconds -
                        balloon_.paints()[firstPaint].seconds);
  }
  const double first = Median(firstGaps);
  EXPECT_GE(first, 2.0);
  EXPECT_LE(first, 5.0);

  // Seven gaps at the later period after the last first tick. A late tick lengthens one gap (and
  // may shorten the next), so the median of seven stays near the period on a loaded machine;
  // periods of 300 ms and 1,000 ms both fall outside.
  const size_t firstTick = balloon_.paints().size() - 1;
  balloon_.PumpUntilPaints(firstTick + 8, kPatience);
  const auto& paints = balloon_.paints();
  ASSERT_EQ(paints.size(), firstTick + 8);
  const double later = MedianGap(paints, firstTick + 1);
  EXPECT_GE(later, 0.5);
  EXPECT_LE(later, 0.9);
  ExpectTickRepaints(paints, firstTick);
}

TEST_F(RefreshTimer, MovesToANewBalloonWhenTheHostClosesTheOldOne) {
  balloon_.PumpUntilPaints(2, kPatience);  // ticking on the first balloon
  ASSERT_EQ(balloon_.paints().size(), 2u);
  balloon_.Close();

  RecordingBalloon next;
  next.SetDraw(plugin_.Draw);
  // Before the paint that starts the timer: no tick can come sooner than 2.5 s after this.
  const double beforeFirstPaint = next.Now();
  next.Show();  // its first paint finds it and starts the timer there
  ASSERT_EQ(next.paints().size(), 1u);
  // Over about three seconds: the first tick after 2.5 s, the next 0.6 s later.
  next.PumpUntilPaints(3, kPatience);
  const auto& paints = next.paints();
  ASSERT_EQ(paints.size(), 3u) << "timer repaints on the new balloon";
  EXPECT_GE(paints[1].seconds - beforeFirstPaint, 2.0);
  ExpectTickRepaints(paints);
}

TEST_F(RefreshTimer, UnloadingStopsTheTimerBeforeItsCallbackIsGone) {
  balloon_.PumpUntilPaints(3, kPatience);  // the first tick, and one at the later period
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
