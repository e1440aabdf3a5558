// Every system call of the Win32 backend fails in turn, during a registration, a first paint, a
// later paint and a timer tick, with real windows and real GDI: the n-th call alone, and every
// call from the n-th on, for n = 1, 2, ... until the step makes no n-th call. Each time the
// plug-in must survive, leak nothing, put back the host's pen and brush, and the next paint
// without faults must be a complete picture of the balloon, the memo at a place the failure
// explains, and the timer running on the balloon. The memo file and the settings file beside the
// plug-in's module change before each paint and tick, so that the step opens and reads them
// rather than taking what the plug-in kept; the sweep checks that it reached those calls. What
// else a failure changes is its outcome, and must be the documented one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "balloon_colours.h"
#include "canvas.h"
#include "documented_outcomes.h"
#include "fault_injection.h"
#include "fault_sweep_outcome.h"
#include "in_process_plugin.h"
#include "plugin/plugin_state.h"
#include "plugin_library.h"
#include "process_census.h"
#include "recording_balloon.h"
#include "test_files.h"

namespace {

namespace faults = platform::win32::faults;
using faults::FailureMode;
using faults::Resource;
using faults::SystemCall;

using fault_sweep::kMemo;
using fault_sweep::kMemoLines;
using fault_sweep::kMessagePicture;
using fault_sweep::kNoPicture;
using fault_sweep::NameOf;
using fault_sweep::Step;

// The settings of fault_sweep_outcome.h (the current law, 24 December a day off) with every other
// key set: a whole paint asks for the local date to frame today and looks for the memo's dates,
// the reading of the file asks the locale for the week's start (Sunday, as Japan's locale and a
// failure give it), and the paint uses the user's colours; a tick asks for the local date
// too, so that the sweep fails those calls. (December 2002 is not today's month and the memo has
// no dates: neither a frame nor a mark is drawn.) The caption and the memo keep the balloon's own
// colours, chosen here as they are, since the outcomes name the text colour a failure leaves by
// those.
constexpr char kSettings[] =
    "[calendar]\r\nholidays=current\r\ntoday=mark\r\nweekstart=locale\r\n"
    "[daysoff]\r\n12-24\r\n"
    "[memo]\r\nmarks=on\r\n"
    "[colours]\r\nholiday=#C80000\r\nsubstitute=0,160,80\r\nsaturday=#3060FF\r\n"
    "sunday=255,64,160\r\nweekday=#E0E0E0\r\ncaption=#FFFFFF\r\nmemo=255,248,0\r\n"
    "panel=32,32,64\r\ntoday=#FF00FF\r\nmark=255,255,0\r\n";

constexpr RECT kContent{0, 0, RecordingBalloon::kWidth, RecordingBalloon::kHeight};
// The host's text colour before a paint: none of the plug-in's.
constexpr COLORREF kHostTextColour = RGB(1, 2, 3);
// The shared outcome, with the device context's state around the step's paint and the census.
struct Outcome : fault_sweep::Outcome {
  DcState before{};
  DcState after{};
  int64_t live[faults::kResourceKinds] = {};
  int64_t foreign[faults::kResourceKinds] = {};
};

std::string ColourName(COLORREF colour, COLORREF host) {
  return colour == host ? "the host's" : ::ColourName(colour);
}

class FaultSweep : public testing::TestWithParam<Step> {
 protected:
  static void SetUpTestSuite() {
    directory_ = new TempDirectory;
    path_ = new std::string(directory_->path() + "200212.MEQ");
    ASSERT_TRUE(WriteBytes(*path_, kMemo));
    // The plug-in's module is a copy of the DLL in the sweep's folder, mapped for its path only
    // (its own load notification does not run), with the settings file beside it.
    const std::string module = directory_->path() + "MEQ_QWA.dll";
    ASSERT_TRUE(::CopyFileA(PluginPath().c_str(), module.c_str(), FALSE)) << PluginPath();
    module_ = ::LoadLibraryExA(module.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(module_, nullptr);
    settings_ = new std::string(directory_->path() + "MEQ_QWA.ini");
    ASSERT_TRUE(WriteBytes(*settings_, kSettings));
    balloon_ = new RecordingBalloon;
    balloon_->Show();
    balloon_->SetDraw(&DrawForHost);
    stepCanvas_ = new Canvas(kContent.right, kContent.bottom);
    nextCanvas_ = new Canvas(kContent.right, kContent.bottom);

    // The fault-free pictures: the memo from each line, the empty memo, and the message.
    references_ = new std::vector<std::unique_ptr<Canvas>>;
    LoadInProcess(module_);
    ASSERT_EQ(RegisterInProcess(path_->c_str()), 1);
    for (int position = 0; position <= kMemoLines; ++position) {
      references_->push_back(std::make_unique<Canvas>(kContent.right, kContent.bottom));
      Paint(*references_->back());
    }
    // Without its settings the balloon looks different, so that the sweep sees them missing.
    ASSERT_TRUE(::DeleteFileA(settings_->c_str()));
    Canvas withoutSettings(kContent.right, kContent.bottom);
    ASSERT_EQ(RegisterInProcess(path_->c_str()), 1);
    Paint(withoutSettings);
    ASSERT_FALSE(withoutSettings.SameArea(*references_->front(), kContent));
    ASSERT_TRUE(WriteBytes(*settings_, kSettings));
    ASSERT_EQ(RegisterInProcess((directory_->path() + "2002.MEQ").c_str()), 1);
    message_ = new Canvas(kContent.right, kContent.bottom);
    Paint(*message_);
    UnloadInProcess();
  }

  static void TearDownTestSuite() {
    delete message_;
    delete references_;
    delete nextCanvas_;
    delete stepCanvas_;
    delete balloon_;
    ::FreeLibrary(module_);
    delete settings_;
    delete path_;
    delete directory_;
  }

  // A host paint into a canvas of the host's background and text colour.
  static void Paint(Canvas& canvas) {
    SetUpHostDc(canvas);
    EXPECT_EQ(DrawInProcess(canvas.dc(), kContent), 1);
  }

  // The host's picture and device context before a paint, whatever an earlier failure left.
  static void SetUpHostDc(Canvas& canvas) {
    HDC dc = canvas.dc();
    if (CaptureDcState(dc).savedStates > 0)
      ::RestoreDC(dc, 1);
    canvas.Fill(kHostBackground);
    ::SelectObject(dc, ::GetStockObject(BLACK_PEN));
    ::SelectObject(dc, ::GetStockObject(WHITE_BRUSH));
    ::SetTextColor(dc, kHostTextColour);
    ::SetWindowOrgEx(dc, 0, 0, nullptr);
  }

  // The memo reader keeps what it read until the file's size or last-write time changes, and
  // opens the file only then (or when its read-ahead runs out); so does the settings reader. A
  // new last-write time makes the next paint read the memo from its top and the settings again,
  // as the first paint of a freshly loaded DLL does.
  static void GiveFilesNewWriteTime() {
    static ULONGLONG ticks = 0;
    ticks += 10'000'000;  // one second
    const ULONGLONG time = 132'000'000'000'000'000ULL + ticks;
    const FILETIME written{static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
    for (const std::string* path : {path_, settings_}) {
      HANDLE file = ::CreateFileA(path->c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      ASSERT_NE(file, INVALID_HANDLE_VALUE);
      EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &written));
      ::CloseHandle(file);
    }
  }

  static bool IsTheBalloon(platform::Window window) {
    return window == reinterpret_cast<platform::Window>(balloon_->handle());
  }

  static void RemoveCompanions() {
    ::DeleteFileA((directory_->path() + "200301.MEQ").c_str());
    ::DeleteFileA((directory_->path() + "200302.MEQ").c_str());
  }

  static int PictureOf(const Canvas& canvas) {
    for (size_t i = 0; i < references_->size(); ++i) {
      if (canvas.SameArea(*(*references_)[i], kContent))
        return static_cast<int>(i);
    }
    return canvas.SameArea(*message_, kContent) ? kMessagePicture : kNoPicture;
  }

  // Brings a freshly loaded plug-in to the step, fails `call` as armed during the step only,
  // then paints once without faults and unloads.
  static Outcome Run(Step step, SystemCall call, int64_t n, FailureMode mode) {
    Outcome outcome;
    LoadInProcess(module_);
    GiveFilesNewWriteTime();
    RemoveCompanions();
    RegisterInProcess(path_->c_str());
    for (int paint = 0; paint < fault_sweep::PaintsBefore(step); ++paint)
      Paint(*stepCanvas_);
    RemoveCompanions();
    // The step's paint opens and reads the memo file and the settings file.
    if (step != Step::kRegistration)
      GiveFilesNewWriteTime();

    HDC dc = stepCanvas_->dc();
    faults::Arm(call, n, mode);
    switch (step) {
      case Step::kRegistration:
        outcome.result = RegisterInProcess(path_->c_str());
        break;
      case Step::kFirstPaint:
      case Step::kLaterPaint:
        SetUpHostDc(*stepCanvas_);
        outcome.before = CaptureDcState(dc);
        DrawInProcess(dc, kContent);
        outcome.after = CaptureDcState(dc);
        outcome.painted = true;
        break;
      case Step::kTick:
        LastHostPaint() = HostPaint{};
        TickInProcess(balloon_->handle());
        outcome.painted = LastHostPaint().paints > 0;
        outcome.before = LastHostPaint().before;
        outcome.after = LastHostPaint().after;
        // A paint the tick could not have made at once is not left for later.
        ::ValidateRect(balloon_->handle(), nullptr);
        break;
    }
    outcome.injected = faults::InjectedFailures() > 0;
    faults::Disarm();
    if (outcome.painted) {
      const DcState& before = outcome.before;
      const DcState& after = outcome.after;
      outcome.penPutBack = after.pen == before.pen;
      outcome.brushPutBack = after.brush == before.brush;
      outcome.originKept = after.origin.x == before.origin.x && after.origin.y == before.origin.y;
      outcome.savedStatesKept = after.savedStates == before.savedStates;
      outcome.textColourWhite = after.textColour == kWhite;
      outcome.textColour = ColourName(after.textColour, before.textColour);
    }
    outcome.balloonKnown = IsTheBalloon(pluginState.hostWindow);
    outcome.firstTimerPeriod = pluginState.firstTimerPeriod;
    outcome.companions = FileExists(directory_->path() + "200301.MEQ") &&
                         FileExists(directory_->path() + "200302.MEQ");
    Paint(*nextCanvas_);
    outcome.nextPicture = PictureOf(*nextCanvas_);
    outcome.timerAfterNext =
        pluginState.hostWindow == reinterpret_cast<platform::Window>(balloon_->handle()) &&
        pluginState.timerActive == 1;
    UnloadInProcess();
    for (int kind = 0; kind < faults::kResourceKinds; ++kind) {
      outcome.live[kind] = faults::Live(static_cast<Resource>(kind));
      outcome.foreign[kind] = faults::ForeignReleases(static_cast<Resource>(kind));
    }
    return outcome;
  }

  static TempDirectory* directory_;
  static std::string* path_;
  static HMODULE module_;
  static std::string* settings_;
  static RecordingBalloon* balloon_;
  static Canvas* stepCanvas_;
  static Canvas* nextCanvas_;
  static std::vector<std::unique_ptr<Canvas>>* references_;
  static Canvas* message_;
};

TempDirectory* FaultSweep::directory_ = nullptr;
std::string* FaultSweep::path_ = nullptr;
HMODULE FaultSweep::module_ = nullptr;
std::string* FaultSweep::settings_ = nullptr;
RecordingBalloon* FaultSweep::balloon_ = nullptr;
Canvas* FaultSweep::stepCanvas_ = nullptr;
Canvas* FaultSweep::nextCanvas_ = nullptr;
std::vector<std::unique_ptr<Canvas>>* FaultSweep::references_ = nullptr;
Canvas* FaultSweep::message_ = nullptr;

// The calls that each step must reach, so that the sweep fails them: a paint's and a tick's
// memo file and settings file are looked at, opened, read and closed (the first paint finds the
// plug-in's own path first), the locale is asked for the week's start, and the local date is
// asked for, which a whole paint frames and a
// tick compares with the framed one; a first paint looks the balloon up; a registration makes its
// companion files.
const std::vector<std::string> kPaintCalls = {"GetFileAttributesExW",
                                              "CreateFileW",
                                              "_open_osfhandle",
                                              "_fdopen",
                                              "_fseeki64",
                                              "fread",
                                              "fclose",
                                              "SystemTimeToTzSpecificLocalTime",
                                              "GetLocaleInfoW"};
std::vector<std::string> WithTheModulesPath(std::vector<std::string> calls) {
  calls.insert(calls.end(), {"GetModuleFileNameW", "WideCharToMultiByte"});
  return calls;
}
const std::map<Step, std::vector<std::string>> kCallsEachStepReaches = {
    {Step::kRegistration, {"malloc", "fopen", "fclose", "KillTimer"}},
    {Step::kFirstPaint,
     [] {
       std::vector<std::string> calls = WithTheModulesPath(kPaintCalls);
       calls.push_back("EnumThreadWindows");  // the balloon's lookup
       return calls;
     }()},
    {Step::kLaterPaint, kPaintCalls},
    {Step::kTick, kPaintCalls},
};

TEST_P(FaultSweep, EveryCallFailingInTurn) {
  const Step step = GetParam();
  const int gdiObjects = CountGdiObjects();
  fault_sweep::Tally tally;
  for (int index = 0; index < faults::kSystemCallCount; ++index) {
    const auto call = static_cast<SystemCall>(index);
    if (!faults::CanFail(call))
      continue;
    for (FailureMode mode : {FailureMode::kOnlyTheNth, FailureMode::kFromTheNthOn}) {
      for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(testing::Message()
                     << NameOf(step) << ", " << faults::NameOf(call)
                     << (mode == FailureMode::kOnlyTheNth ? " call " : " calls from ") << n);
        const Outcome o = Run(step, call, n, mode);
        ++tally.runs;
        // No leak, whatever failed.
        for (int kind = 0; kind < faults::kResourceKinds; ++kind) {
          EXPECT_EQ(o.live[kind], 0) << faults::NameOf(static_cast<Resource>(kind));
          EXPECT_EQ(o.foreign[kind], 0) << faults::NameOf(static_cast<Resource>(kind));
        }
        const std::string described = fault_sweep::Describe(step, o);
        if (!o.injected) {
          // The step made no n-th call: it ran without a fault, as the reference.
          EXPECT_EQ(described, "");
          break;
        }
        if (!described.empty()) {
          EXPECT_TRUE(IsDocumented(faults::NameOf(call), described)) << described;
        }
        tally.Add(faults::NameOf(call), described);
      }
    }
  }
  EXPECT_EQ(CountGdiObjects(), gdiObjects);
  for (const std::string& call : kCallsEachStepReaches.at(step))
    EXPECT_EQ(tally.reached.count(call), 1u) << NameOf(step) << " never reached " << call;
  tally.Print(step, 28);
}

// One test per step, named after it (FaultSweep.EveryCallFailingInTurn/FirstPaint), so that a
// failure names its step and each step can run on its own.
INSTANTIATE_TEST_SUITE_P(, FaultSweep, testing::ValuesIn(fault_sweep::kSteps),
                         [](const testing::TestParamInfo<Step>& info) {
                           return fault_sweep::TestNameOf(info.param);
                         });

}  // namespace
