// The refresh timer on the host's balloon window: its periods, what each tick repaints, and how it
// follows the host when balloons close, open and change their size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plugin/refresh_timer.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using Periods = std::vector<uint32_t>;

class RefreshTimerTest : public PluginTest {
 protected:
  // Registers December 2002 with a memo of three lines.
  void RegisterMemo() {
    WriteFile(dir() / "200212.MEQ", "P\nQ\nR\n");
    ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  }

  // The periods that the timer was set with on the window, in order.
  static Periods PeriodsSetOn(platform::Window window) {
    Periods periods;
    for (const auto& event : simulated_windows::TimerEvents()) {
      if (event.kind == simulated_windows::TimerEventKind::kSet && event.window == window)
        periods.push_back(event.period);
    }
    return periods;
  }

  // The period of timer 1 on the window; 0 when it runs none.
  static uint32_t PeriodOn(platform::Window window) {
    const auto timer = simulated_windows::FindTimer(window, 1);
    return timer.has_value() ? timer->period : 0;
  }

  static bool KilledOn(platform::Window window) {
    for (const auto& event : simulated_windows::TimerEvents()) {
      if (event.kind == simulated_windows::TimerEventKind::kKill && event.window == window)
        return true;
    }
    return false;
  }

  // The window of a balloon that the host has closed; its handle names no window any more.
  static platform::Window Close(std::unique_ptr<host_sim::BalloonHost>& host) {
    const platform::Window closed = host->window();
    host.reset();
    return closed;
  }

  // From a first paint of a balloon on: the timer ticks at 2500 ms, is re-timed by the paint that
  // tick makes, and then ticks every 600 ms.
  static void ExpectFirstThenLaterPeriod(host_sim::BalloonHost& host) {
    const int paints = host.paints();
    EXPECT_EQ(PeriodOn(host.window()), 2500u);
    simulated_windows::Advance(2499);
    EXPECT_EQ(host.paints(), paints);
    simulated_windows::Advance(1);  // the tick paints at once, nested in the timer callback
    EXPECT_EQ(host.paints(), paints + 1);
    EXPECT_EQ(PeriodOn(host.window()), 600u);
    simulated_windows::Advance(599);
    EXPECT_EQ(host.paints(), paints + 1);
    simulated_windows::Advance(1);
    EXPECT_EQ(host.paints(), paints + 2);
  }
};

TEST_F(RefreshTimerTest, TimerStartsAt2500MsThenRunsEvery600Ms) {
  host_sim::BalloonHost host;
  RegisterMemo();
  host.Paint();
  EXPECT_EQ(PeriodsSetOn(host.window()), (Periods{2500}));
  ExpectFirstThenLaterPeriod(host);
  simulated_windows::Advance(600 * 10);
  EXPECT_EQ(host.paints(), 13);

  // Every tick invalidated the memo rectangle without erasing.
  ASSERT_EQ(simulated_windows::Invalidations().size(), 12u);
  for (const auto& invalidation : simulated_windows::Invalidations()) {
    EXPECT_EQ(invalidation.window, host.window());
    EXPECT_EQ(invalidation.rect, (platform::Rect{180, 4, 412, 152}));
    EXPECT_FALSE(invalidation.erase);
  }
  // The timer was set twice only: 2500 at the first paint, 600 at the second.
  EXPECT_EQ(PeriodsSetOn(host.window()), (Periods{2500, 600}));
}

TEST_F(RefreshTimerTest, ReregistrationWhileTickingStartsOverWith2500Ms) {
  host_sim::BalloonHost host;
  RegisterMemo();
  host.Paint();
  simulated_windows::Advance(2500 + 600);
  ASSERT_EQ(host.paints(), 3);
  ASSERT_EQ(RegistTargetFile(HostPathOf("200212.MEQ").c_str()), 1);
  EXPECT_FALSE(simulated_windows::FindTimer(host.window(), 1).has_value());  // stopped at once
  simulated_windows::Advance(5000);
  EXPECT_EQ(host.paints(), 3);  // no timer until the next paint
  host.set_content({0, 0, 300, 120});
  simulated_windows::ClearOperations();
  host.Paint();
  ASSERT_FALSE(recorded::MemoLines().empty());
  EXPECT_EQ(recorded::MemoLines().front().text, "P");
  EXPECT_EQ(PeriodOn(host.window()), 2500u);
  // Its tick repaints the new first paint's memo rectangle, and the memo goes on from line 2.
  simulated_windows::ClearOperations();
  simulated_windows::Advance(2500);
  ASSERT_FALSE(simulated_windows::Invalidations().empty());
  EXPECT_EQ(simulated_windows::Invalidations().back().rect, (platform::Rect{180, 4, 292, 112}));
  ASSERT_FALSE(recorded::MemoLines().empty());
  EXPECT_EQ(recorded::MemoLines().front().text, "Q");
}

TEST_F(RefreshTimerTest, TheFirstMarkedWindowOfTheCallingThreadInZOrderGetsTheTimer) {
  host_sim::BalloonHost lower;
  host_sim::BalloonHost higher;  // made later: above the first
  static char mark = 1;
  platform::Window foreign =
      simulated_windows::CreateTopLevelWindow(simulated_windows::Owner::kAnotherThread);
  simulated_windows::SetWindowProperty(foreign, kBalloonWindowProperty, &mark);  // topmost of all
  platform::Window nullMarked = simulated_windows::CreateTopLevelWindow();
  simulated_windows::SetWindowProperty(nullMarked, kBalloonWindowProperty, nullptr);
  simulated_windows::CreateTopLevelWindow();  // unmarked, topmost

  RegisterMemo();
  lower.Paint();
  EXPECT_TRUE(simulated_windows::FindTimer(higher.window(), 1).has_value());
  EXPECT_FALSE(simulated_windows::FindTimer(lower.window(), 1).has_value());
  EXPECT_FALSE(simulated_windows::FindTimer(foreign, 1).has_value());
  // Its ticks repaint that window.
  simulated_windows::Advance(2500);
  ASSERT_EQ(simulated_windows::Invalidations().size(), 1u);
  EXPECT_EQ(simulated_windows::Invalidations().back().window, higher.window());
  EXPECT_EQ(higher.paints(), 1);
  EXPECT_EQ(lower.paints(), 1);
}

TEST_F(RefreshTimerTest, WithoutABalloonWindowNoTimerRunsUntilOneOpens) {
  RegisterMemo();
  simulated_windows::RecordingDeviceContext dc;
  Draw(dc.handle(), {0, 0, 420, 160});
  EXPECT_TRUE(simulated_windows::TimerEvents().empty());
  EXPECT_EQ(simulated_windows::RunningTimers(), 0u);
  simulated_windows::ClearOperations();
  Draw(dc.handle(), {0, 0, 420, 160});
  ASSERT_FALSE(recorded::MemoLines().empty());
  EXPECT_EQ(recorded::MemoLines().front().text, "Q");  // the memo moves at each paint all the same
  EXPECT_TRUE(simulated_windows::TimerEvents().empty());
  // A tick with no window at hand repaints nothing: no balloon is known.
  RefreshTimerProc(nullptr, 0x113, 1, 0);
  EXPECT_TRUE(simulated_windows::Invalidations().empty());

  // A balloon that opens later is found by the next paint; the memo keeps its place.
  host_sim::BalloonHost host;
  simulated_windows::ClearOperations();
  host.Paint();
  EXPECT_EQ(recorded::MemoLineTexts(), (std::vector<std::string>{"R"}));
  simulated_windows::ClearOperations();
  ExpectFirstThenLaterPeriod(host);
  // The ticks' paints: the memo past its last line, then from the top again.
  EXPECT_EQ(recorded::MemoLineTexts(), (std::vector<std::string>{"P", "Q", "R"}));
}

// A tick that was on its way when the timer stopped, after a registration or a new load and
// before the first paint since, repaints nothing, though the balloon is still there.
TEST_F(RefreshTimerTest, ATickBeforeTheFirstPaintDoesNothing) {
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "a new load" : "a registration");
    host_sim::BalloonHost host;
    RegisterMemo();
    host.Paint();
    ASSERT_TRUE(simulated_windows::FindTimer(host.window(), 1).has_value());
    const size_t invalidations = simulated_windows::Invalidations().size();
    if (reload) {
      host_sim::UnloadPlugin();
      host_sim::LoadPlugin();
    } else {
      RegisterMemo();
    }
    RefreshTimerProc(host.window(), 0x113, 1, 0);
    EXPECT_EQ(simulated_windows::Invalidations().size(), invalidations);
    EXPECT_EQ(host.paints(), 1);
  }
}

TEST_F(RefreshTimerTest, AClosedBalloonsTimerMovesToTheNextBalloonAtItsFirstPaint) {
  auto first = std::make_unique<host_sim::BalloonHost>();
  RegisterMemo();
  first->Paint();
  simulated_windows::ClearOperations();
  simulated_windows::Advance(2500 + 600);
  ASSERT_EQ(first->paints(), 3);
  ASSERT_EQ(recorded::MemoLineTexts(),
            (std::vector<std::string>{"Q", "R", "R"}));  // the ticks' two paints
  const platform::Window closed = Close(first);
  const size_t invalidations = simulated_windows::Invalidations().size();

  host_sim::BalloonHost second;
  simulated_windows::Advance(5000);
  EXPECT_EQ(second.paints(), 0);  // the timer went with the closed balloon
  simulated_windows::ClearOperations();
  second.Paint();
  EXPECT_TRUE(recorded::MemoLines().empty());  // the memo kept its place: past the last line
  simulated_windows::ClearOperations();
  ExpectFirstThenLaterPeriod(second);
  ASSERT_FALSE(recorded::MemoLines().empty());
  EXPECT_EQ(recorded::MemoLines().front().text, "P");  // and then starts again at the top
  EXPECT_EQ(PeriodsSetOn(second.window()), (Periods{2500, 600}));
  EXPECT_FALSE(KilledOn(closed));
  for (size_t i = invalidations; i < simulated_windows::Invalidations().size(); ++i)
    EXPECT_EQ(simulated_windows::Invalidations()[i].window, second.window());
}

TEST_F(RefreshTimerTest, AHandleReusedByAnUnmarkedWindowIsNotTaken) {
  auto first = std::make_unique<host_sim::BalloonHost>();
  RegisterMemo();
  first->Paint();
  const platform::Window closed = Close(first);
  host_sim::BalloonHost second;
  // The system hands the closed balloon's handle to a new window without the mark, on top.
  ASSERT_EQ(simulated_windows::ReuseWindowHandle(closed), closed);

  second.Paint();
  EXPECT_FALSE(simulated_windows::FindTimer(closed, 1).has_value());
  ExpectFirstThenLaterPeriod(second);
  for (const auto& invalidation : simulated_windows::Invalidations())
    EXPECT_EQ(invalidation.window, second.window());
}

void MEQ_CALLBACK AnotherTimersCallback(platform::Window, uint32_t, uintptr_t, uint32_t) {}

TEST_F(RefreshTimerTest, StoppingLeavesTimer1OfAWindowThatReusedTheHandle) {
  enum class Stop { kRegistration, kUnload };
  for (const Stop stop : {Stop::kRegistration, Stop::kUnload}) {
    SCOPED_TRACE(stop == Stop::kRegistration ? "registration" : "unload");
    auto balloon = std::make_unique<host_sim::BalloonHost>();
    RegisterMemo();
    balloon->Paint();
    ASSERT_TRUE(simulated_windows::FindTimer(balloon->window(), 1).has_value());
    const platform::Window closed = Close(balloon);
    // Another window of the host's thread gets the handle and runs a timer 1 of its own.
    ASSERT_EQ(simulated_windows::ReuseWindowHandle(closed), closed);
    ASSERT_NE(platform::SetTimer(closed, 1, 1000, &AnotherTimersCallback), 0u);

    if (stop == Stop::kRegistration) {
      RegisterMemo();
    } else {
      host_sim::UnloadPlugin();
      host_sim::LoadPlugin();
    }
    EXPECT_EQ(PeriodOn(closed), 1000u);
    EXPECT_FALSE(KilledOn(closed));
    simulated_windows::DestroyWindow(closed);
  }
}

TEST_F(RefreshTimerTest, ATimerLeftOnABalloonThatLostItsMarkStopsAtItsNextTick) {
  host_sim::BalloonHost first;
  RegisterMemo();
  first.Paint();
  simulated_windows::Advance(2500);  // re-timed to 600 ms
  simulated_windows::SetWindowProperty(first.window(), kBalloonWindowProperty, nullptr);
  host_sim::BalloonHost second;
  second.Paint();
  const int firstPaints = first.paints();
  const size_t invalidations = simulated_windows::Invalidations().size();

  ExpectFirstThenLaterPeriod(second);
  EXPECT_FALSE(simulated_windows::FindTimer(first.window(), 1).has_value());
  EXPECT_TRUE(KilledOn(first.window()));
  EXPECT_EQ(first.paints(), firstPaints);
  for (size_t i = invalidations; i < simulated_windows::Invalidations().size(); ++i)
    EXPECT_EQ(simulated_windows::Invalidations()[i].window, second.window());
}

TEST_F(RefreshTimerTest, AfterAResizeTheNextTickRepaintsTheNewMemoRectangle) {
  host_sim::BalloonHost host({0, 0, 400, 170});
  RegisterMemo();
  host.Paint();
  simulated_windows::Advance(2500);
  ASSERT_EQ(simulated_windows::Invalidations().size(), 1u);
  EXPECT_EQ(simulated_windows::Invalidations().back().rect, (platform::Rect{180, 4, 392, 162}));

  host.set_content({0, 0, 500, 200});
  host.Paint();  // the host paints the resized balloon whole
  simulated_windows::Advance(600);
  ASSERT_EQ(simulated_windows::Invalidations().size(), 2u);
  EXPECT_EQ(simulated_windows::Invalidations().back().rect, (platform::Rect{180, 4, 492, 192}));
}

TEST_F(RefreshTimerTest, WhileTheBalloonLivesAPaintAsksAboutItsWindowOnlyAndListsNoWindows) {
  host_sim::BalloonHost host;
  for (int i = 0; i < 20; ++i)
    simulated_windows::CreateTopLevelWindow();  // above the balloon: a lookup would ask about them
                                                // all
  RegisterMemo();
  host.Paint();
  ASSERT_TRUE(simulated_windows::FindTimer(host.window(), 1).has_value());

  const simulated_windows::WindowQueries before = simulated_windows::CountedWindowQueries();
  constexpr int kPaints = 10;
  for (int i = 0; i < kPaints; ++i)
    host.Paint();
  const simulated_windows::WindowQueries after = simulated_windows::CountedWindowQueries();
  EXPECT_EQ(after.enumerations, before.enumerations);
  EXPECT_EQ(after.ownerChecks - before.ownerChecks, kPaints);
  EXPECT_EQ(after.propertyReads - before.propertyReads, kPaints);
}

TEST_F(RefreshTimerTest, APaintWithoutABalloonAsksAboutNoWindowOfAnotherThread) {
  for (int i = 0; i < 50; ++i)
    simulated_windows::CreateTopLevelWindow(simulated_windows::Owner::kAnotherThread);
  const platform::Window own = simulated_windows::CreateTopLevelWindow();  // the host's, unmarked
  RegisterMemo();
  simulated_windows::RecordingDeviceContext dc;
  constexpr int kPaints = 3;
  for (int i = 0; i < kPaints; ++i)
    Draw(dc.handle(), {0, 0, 420, 160});
  ASSERT_TRUE(simulated_windows::TimerEvents().empty());  // no balloon found

  // Each paint lists the thread's one window and asks about it alone.
  const simulated_windows::WindowQueries queries = simulated_windows::CountedWindowQueries();
  EXPECT_EQ(queries.enumerations, kPaints);
  EXPECT_EQ(queries.windowsListed, kPaints);
  EXPECT_EQ(queries.ownerChecks, kPaints);
  EXPECT_EQ(queries.propertyReads, kPaints);
  simulated_windows::DestroyWindow(own);
}

// Other programs' windows above the balloon that move and close while the balloon is looked up,
// in between any two of the questions asked about windows.
class ChangingDesktopTest : public RefreshTimerTest {
 protected:
  enum class Change { kHighestGoesToTheBottom, kHighestClosesAndAnotherOpens };

  // The balloon, below windows of other programs and below unmarked windows of its own thread.
  void SetUp() override {
    RefreshTimerTest::SetUp();
    balloon_ = std::make_unique<host_sim::BalloonHost>();
    for (int i = 0; i < 3; ++i)
      simulated_windows::CreateTopLevelWindow();
    for (int i = 0; i < 8; ++i) {
      others_.insert(others_.begin(), simulated_windows::CreateTopLevelWindow(
                                          simulated_windows::Owner::kAnotherThread));
    }
  }

  void TearDown() override {
    simulated_windows::SetWindowQueryHook(nullptr);
    balloon_.reset();
    RefreshTimerTest::TearDown();
  }

  // From now on every question about windows comes after the highest of the other programs'
  // windows has changed as given.
  void StartChanging(Change change) {
    simulated_windows::SetWindowQueryHook([this, change] {
      platform::Window highest = others_.front();
      others_.erase(others_.begin());
      if (change == Change::kHighestGoesToTheBottom) {
        simulated_windows::PlaceWindow(highest, simulated_windows::ZPlace::kBottom);
        others_.push_back(highest);
      } else {
        simulated_windows::DestroyWindow(highest);
        others_.insert(others_.begin(), simulated_windows::CreateTopLevelWindow(
                                            simulated_windows::Owner::kAnotherThread));
      }
    });
  }

  // A walk from the highest window down to the first marked window of this thread; null when it
  // ends before, or when it has taken more steps than there are windows (a walk that follows a
  // window moved down may never end).
  static platform::Window WalkDownToTheBalloon() {
    int steps = 0;
    for (platform::Window window = simulated_windows::TopWindow(); window != nullptr && steps < 100;
         window = simulated_windows::WindowBelow(window), ++steps) {
      if (platform::IsWindowOfCurrentThread(window) &&
          platform::GetWindowProperty(window, kBalloonWindowProperty) != nullptr)
        return window;
    }
    return nullptr;
  }

  std::unique_ptr<host_sim::BalloonHost> balloon_;
  std::vector<platform::Window> others_;  // the other programs' windows, highest first
};

TEST_F(ChangingDesktopTest, TheBalloonIsFoundWhileOtherProgramsWindowsMoveAndClose) {
  for (const Change change :
       {Change::kHighestGoesToTheBottom, Change::kHighestClosesAndAnotherOpens}) {
    SCOPED_TRACE(change == Change::kHighestGoesToTheBottom ? "goes to the bottom"
                                                           : "closes, another opens");
    ASSERT_EQ(WalkDownToTheBalloon(), balloon_->window());
    StartChanging(change);
    // The walk loses its place: the window it stands on is gone from there when it asks for the
    // next one. This shows that the changes reach the lookup, in between its questions.
    EXPECT_EQ(WalkDownToTheBalloon(), nullptr);
    RegisterMemo();
    balloon_->Paint();
    EXPECT_EQ(PeriodOn(balloon_->window()), 2500u);
    simulated_windows::SetWindowQueryHook(nullptr);
    // Its tick repaints the balloon.
    const int paints = balloon_->paints();
    simulated_windows::Advance(2500);
    EXPECT_EQ(balloon_->paints(), paints + 1);
  }
}

TEST_F(ChangingDesktopTest, AMarkedWindowThatClosesAfterItWasListedIsNotTaken) {
  // The highest marked window of the thread closes after the lookup has listed it, before it is
  // asked about: the next one below it is the balloon.
  host_sim::BalloonHost closing;
  int questions = 0;
  simulated_windows::SetWindowQueryHook([&] {
    if (++questions == 2)
      simulated_windows::DestroyWindow(closing.window());
  });
  RegisterMemo();
  balloon_->Paint();  // its lookup finds the balloon below the window that closed
  simulated_windows::SetWindowQueryHook(nullptr);
  EXPECT_EQ(PeriodOn(balloon_->window()), 2500u);
  EXPECT_GE(questions, 2);
}

}  // namespace
