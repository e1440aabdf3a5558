// Every call of platform.h fails in turn on the simulated host, during a registration, a first
// paint, a later paint and a timer tick: the n-th call alone, and every call from the n-th on,
// for n = 1, 2, ... until the step makes no n-th call. Each time the plug-in must survive, leak no
// heap block, drawing object or open file, put back the host's pen, brush, origin and saved
// states, and the next paint without faults must be a complete picture of the balloon, the memo
// at a place the failure explains, and the timer running on the balloon. The memo file and the
// settings file beside the plug-in's module change before each step, so that the step opens and
// reads them; the sweep checks that it reached those calls. What else a failure changes is its
// outcome, and must be the one documented for the call, as the Windows sweep finds for the
// system calls behind it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "painting/palette.h"
#include "plugin/refresh_timer.h"
#include "tests/cross_backend/documented_outcomes.h"
#include "tests/cross_backend/fault_sweep_outcome.h"
#include "tests/sim_fixture/plugin_fixture.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using fault_sweep::Step;
using simulated_windows::FailureMode;
using simulated_windows::PlatformCall;

// The host's text colour before a paint: none of the plug-in's.
constexpr platform::Colour kHostTextColour = platform::Rgb(1, 2, 3);

std::string ColourName(platform::Colour colour, platform::Colour host) {
  if (colour == host)
    return "the host's";
  if (colour == kWhite)
    return "white";
  if (colour == kMemoYellow)
    return "yellow";
  return "other";
}

using recorded::Picture;

class FaultSweep : public PluginTest, public testing::WithParamInterface<Step> {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    path_ = HostPathOf("200212.MEQ");
    WriteFile(dir() / "200212.MEQ", fault_sweep::kMemo);
    WriteFile(dir() / "MEQ_QWA.ini", fault_sweep::kSettings);
    // The fault-free pictures: the memo from each line, the empty memo, and the message.
    StartPlugin();
    ASSERT_EQ(RegistTargetFile(path_.c_str()), 1);
    for (int position = 0; position <= fault_sweep::kMemoLines; ++position)
      references_.push_back(PaintNext());
    // Without its settings the balloon looks different, so that the sweep sees them missing.
    std::filesystem::remove(dir() / "MEQ_QWA.ini");
    ASSERT_EQ(RegistTargetFile(path_.c_str()), 1);
    ASSERT_NE(PaintNext(), references_.front());
    WriteFile(dir() / "MEQ_QWA.ini", fault_sweep::kSettings);
    ASSERT_EQ(RegistTargetFile(HostPathOf("2002.MEQ").c_str()), 1);
    message_ = PaintNext();
    host_sim::UnloadPlugin();
  }

  // A freshly loaded plug-in on a fresh simulated host, its module beside the settings file.
  void StartPlugin() {
    simulated_windows::ResetSimulation();
    pluginState = kInitialPluginState;  // as a freshly mapped image holds it, before its load
    host_sim::LoadPlugin();
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), HostPathOf("MEQ_QWA.dll"));
  }

  // A host paint into a fresh device context with the host's text colour; its picture.
  Picture PaintNext() {
    simulated_windows::RecordingDeviceContext dc;
    platform::SetTextColor(dc.handle(), kHostTextColour);
    simulated_windows::ClearOperations();
    EXPECT_EQ(Draw(dc.handle(), kContent), 1);
    return recorded::PaintedPicture();
  }

  // The memo reader keeps what it read until the file's size or last-write time changes, and so
  // does the settings reader: a new last-write time makes the next paint read both again, as
  // the first paint of a freshly loaded plug-in does.
  void GiveFilesNewWriteTime() {
    static auto time = std::filesystem::file_time_type::clock::now();
    time += std::chrono::seconds(1);
    std::filesystem::last_write_time(dir() / "200212.MEQ", time);
    std::filesystem::last_write_time(dir() / "MEQ_QWA.ini", time);
  }

  void RemoveCompanions() {
    std::filesystem::remove(dir() / "200301.MEQ");
    std::filesystem::remove(dir() / "200302.MEQ");
  }

  int PictureOf(const Picture& picture) const {
    for (size_t i = 0; i < references_.size(); ++i) {
      if (picture == references_[i])
        return static_cast<int>(i);
    }
    return picture == message_ ? fault_sweep::kMessagePicture : fault_sweep::kNoPicture;
  }

  // What is left once the plug-in is unloaded.
  struct Leaks {
    int64_t heapBlocks;
    int64_t drawingObjects;
    int64_t refusedDeletions;
    int64_t openFiles;
  };

  // Brings a freshly loaded plug-in to the step, fails `call` as armed during the step only,
  // then paints once without faults and unloads.
  fault_sweep::Outcome Run(Step step, PlatformCall call, int64_t n, FailureMode mode,
                           Leaks* leaks) {
    fault_sweep::Outcome outcome;
    StartPlugin();
    {
      host_sim::BalloonHost host(kContent);
      GiveFilesNewWriteTime();
      RemoveCompanions();
      RegistTargetFile(path_.c_str());
      for (int paint = 0; paint < fault_sweep::PaintsBefore(step); ++paint)
        host.Paint();
      RemoveCompanions();
      // The step's paint opens and reads the memo file and the settings file.
      if (step != Step::kRegistration)
        GiveFilesNewWriteTime();

      platform::DeviceContext dc = host.dc().handle();
      platform::SetTextColor(dc, kHostTextColour);
      simulated_windows::DcState before{};
      simulated_windows::DcState after{};
      simulated_windows::FailCall(call, n, mode);
      switch (step) {
        case Step::kRegistration:
          outcome.result = RegistTargetFile(path_.c_str());
          break;
        case Step::kFirstPaint:
        case Step::kLaterPaint:
          before = host.dc().state();
          Draw(dc, host.content());
          after = host.dc().state();
          outcome.painted = true;
          break;
        case Step::kTick: {
          // The timer falls due; its paint comes through the window, with a device context that
          // reaches what the tick invalidated only, as BeginPaint's does.
          simulated_windows::SetPaintHandler(host.window(), [&] {
            host.dc().SetClipBox(platform::ClipRegion::kSimple,
                                 simulated_windows::Invalidations().back().rect);
            before = host.dc().state();
            host.Paint();
            after = host.dc().state();
            outcome.painted = true;
          });
          simulated_windows::Advance(kLaterRefreshPeriodMs);
          break;
        }
      }
      outcome.injected = simulated_windows::InjectedFailures() > 0;
      simulated_windows::StopFailingCalls();
      outcome.penPutBack = after.pen == before.pen;
      outcome.brushPutBack = after.brush == before.brush;
      outcome.originKept = after.originX == before.originX && after.originY == before.originY;
      outcome.savedStatesKept = after.saveDepth == before.saveDepth;
      outcome.textColourWhite = after.textColour == kWhite;
      outcome.textColour = ColourName(after.textColour, before.textColour);
      outcome.companions = std::filesystem::exists(dir() / "200301.MEQ") &&
                           std::filesystem::exists(dir() / "200302.MEQ");
      // What the step left the plug-in knowing of the balloon shows at the next paint: a balloon
      // it still knows is not looked up again, and a timer still on its first period is given
      // its later one.
      const int64_t lookups = simulated_windows::CountedWindowQueries().enumerations;
      const size_t timerEvents = simulated_windows::TimerEvents().size();
      outcome.nextPicture = PictureOf(PaintNext());
      outcome.balloonKnown = simulated_windows::CountedWindowQueries().enumerations == lookups;
      for (size_t i = timerEvents; i < simulated_windows::TimerEvents().size(); ++i) {
        const simulated_windows::TimerEvent& event = simulated_windows::TimerEvents()[i];
        if (event.kind == simulated_windows::TimerEventKind::kSet &&
            event.window == host.window() && event.period == kLaterRefreshPeriodMs)
          outcome.firstTimerPeriod = 1;
      }
      // After the next paint the timer runs on the balloon, and the plug-in takes it to: its
      // unload, while the balloon is still open, stops that timer.
      const bool timerRuns =
          simulated_windows::FindTimer(host.window(), kRefreshTimerId).has_value();
      const size_t timerEventsBeforeUnload = simulated_windows::TimerEvents().size();
      host_sim::UnloadPlugin();
      bool stopped = false;
      for (size_t i = timerEventsBeforeUnload; i < simulated_windows::TimerEvents().size(); ++i) {
        const simulated_windows::TimerEvent& event = simulated_windows::TimerEvents()[i];
        stopped = stopped || (event.kind == simulated_windows::TimerEventKind::kKill &&
                              event.window == host.window() && event.id == kRefreshTimerId);
      }
      outcome.timerAfterNext = timerRuns && stopped;
    }
    *leaks = {simulated_windows::LiveAllocations(), simulated_windows::LiveDrawingObjects(),
              simulated_windows::RefusedDeletions(), simulated_windows::OpenFiles()};
    return outcome;
  }

  static constexpr platform::Rect kContent{0, 0, 420, 160};
  std::string path_;
  std::vector<Picture> references_;
  Picture message_;
};

// The calls that each step must reach, so that the sweep fails them: a paint's and a tick's
// memo file and settings file are looked at, opened, read, and the settings ask the locale for
// the week's start; a first paint finds the plug-in's own path and looks the balloon up; every
// paint draws; a registration makes its companion files.
const std::vector<std::string> kMemoFileCalls = {"QueryFileAttributes", "OpenFileShared",
                                                 "SeekFile", "ReadFileBytes",
                                                 "GetLocaleFirstDayOfWeek"};
const std::vector<std::string> kDrawingCalls = {
    "CreateSolidBrush", "CreatePen",       "SelectObject", "RoundRect", "SetTextColor",
    "DrawTextCp932",    "OffsetWindowOrg", "SaveDC",       "RestoreDC", "GetClipBox"};
std::vector<std::string> Joined(std::vector<std::vector<std::string>> lists) {
  std::vector<std::string> calls;
  for (const auto& list : lists)
    calls.insert(calls.end(), list.begin(), list.end());
  return calls;
}
const std::map<Step, std::vector<std::string>> kCallsEachStepReaches = {
    {Step::kRegistration, {"HeapAllocate", "OpenFile", "KillTimer"}},
    {Step::kFirstPaint,
     Joined({kMemoFileCalls,
             kDrawingCalls,
             {"GetModuleFilePath", "EnumerateWindowsOfCurrentThread", "SetTimer"}})},
    {Step::kLaterPaint, Joined({kMemoFileCalls,
                                kDrawingCalls,
                                {"GetWindowProperty", "IsWindowOfCurrentThread", "SetTimer"}})},
    {Step::kTick,
     Joined({kMemoFileCalls, {"InvalidateRect", "UpdateWindow", "DrawTextCp932", "GetClipBox"}})},
};

TEST_P(FaultSweep, EveryCallFailingInTurn) {
  const Step step = GetParam();
  fault_sweep::Tally tally;
  for (int index = 0; index < simulated_windows::kPlatformCallCount; ++index) {
    const auto call = static_cast<PlatformCall>(index);
    const std::string name = simulated_windows::NameOf(call);
    if (!simulated_windows::CanFail(call))
      continue;
    for (FailureMode mode : {FailureMode::kOnlyTheNth, FailureMode::kFromTheNthOn}) {
      for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(testing::Message()
                     << fault_sweep::NameOf(step) << ", " << name
                     << (mode == FailureMode::kOnlyTheNth ? " call " : " calls from ") << n);
        Leaks leaks{};
        const fault_sweep::Outcome o = Run(step, call, n, mode, &leaks);
        ++tally.runs;
        // No leak, whatever failed.
        ASSERT_EQ(leaks.heapBlocks, 0);
        ASSERT_EQ(leaks.drawingObjects, 0);
        ASSERT_EQ(leaks.refusedDeletions, 0);
        ASSERT_EQ(leaks.openFiles, 0);
        const std::string described = fault_sweep::Describe(step, o);
        if (!o.injected) {
          // The step made no n-th call: it ran without a fault, as the reference.
          EXPECT_EQ(described, "");
          break;
        }
        if (!described.empty()) {
          EXPECT_TRUE(IsDocumented(name, described, CallKind::kPlatformCall)) << described;
        }
        tally.Add(name, described);
      }
    }
  }
  for (const std::string& call : kCallsEachStepReaches.at(step))
    EXPECT_EQ(tally.reached.count(call), 1u)
        << fault_sweep::NameOf(step) << " never reached " << call;
  tally.Print(step, 32);
}

// One test per step, named after it (FaultSweep.EveryCallFailingInTurn/FirstPaint), so that a
// failure names its step and each step can run on its own.
INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(fault_sweep::kSteps),
                         [](const testing::TestParamInfo<Step>& info) {
                           return fault_sweep::TestNameOf(info.param);
                         });

}  // namespace
