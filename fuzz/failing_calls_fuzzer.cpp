// Fails one call of platform.h through the simulated host's gate, the n-th alone or every one
// from the n-th on, while the plug-in registers a month, paints twice and ticks, and then checks
// what the failure left: no crash, no heap block, drawing object or open file left over, the
// device context's pen, brush and origin put back after every paint (its saved states too,
// unless a RestoreDC failed: the system keeps that state), and a next paint without faults that
// is a complete picture of the balloon, the same as one that a plug-in that never met a fault
// paints at some place of the memo. The settings file, when there is one, frames today and marks
// the memo's dates, and the local date is another day than the UTC date: a paint whose own
// question for the local date failed frames no day, whatever the other clocks say.
//
// Input: byte 0 chooses the call, byte 1 the mode, the month, the number of ticks and whether
// there is a settings file, bytes 2 and 3 the n (1 to 1024), bytes 4 and 5 the balloon's size,
// byte 6 today's date; the rest is the memo file. The call is the one at that place (modulo
// their number) among the calls that can fail, in the order of platform_calls.h; each seed is
// named after the call it chooses, failing once or from the first call on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugin/exports.h"
#include "plugin/refresh_timer.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

using simulated_windows::FailureMode;
using simulated_windows::PlatformCall;

constexpr size_t kHeaderBytes = 7;
constexpr size_t kMostMemoBytes = 2048;
// More fault-free paints than the scenario makes, so that the memo's every place it may show is
// among the references, wrapped round or not.
constexpr int kReferencePaints = 8;
constexpr char kSettingsName[] = "plugins_MEQ_QWA.ini";
constexpr char kSettings[] =
    "[calendar]\r\nholidays=current\r\ntoday=mark\r\nweekstart=locale\r\n[daysoff]\r\n12-24\r\n01-"
    "02\r\n"
    "[memo]\r\nmarks=on\r\n";
constexpr const char* kMonths[] = {"200212", "200301", "200905", "201601"};

struct Scenario {
  PlatformCall call;
  FailureMode mode;
  int64_t n;
  std::string month;
  int ticks;
  bool settings;
  platform::Rect content;
  int32_t todayOffset;
  std::string memo;
};

std::vector<PlatformCall> FailableCalls() {
  std::vector<PlatformCall> calls;
  for (int index = 0; index < simulated_windows::kPlatformCallCount; ++index) {
    if (simulated_windows::CanFail(static_cast<PlatformCall>(index)))
      calls.push_back(static_cast<PlatformCall>(index));
  }
  return calls;
}

Scenario Read(const uint8_t* data, size_t size) {
  static const std::vector<PlatformCall> failable = FailableCalls();
  Scenario s;
  s.call = failable[data[0] % failable.size()];
  s.mode = (data[1] & 1) != 0 ? FailureMode::kFromTheNthOn : FailureMode::kOnlyTheNth;
  s.month = kMonths[(data[1] >> 1) & 3];
  s.ticks = (data[1] >> 3) & 3;
  s.settings = (data[1] & 0x20) != 0;
  s.n = 1 + data[2] + 256 * (data[3] & 3);
  s.content = {0, 0, 200 + data[4], 80 + data[5]};
  s.todayOffset = data[6] % 40;
  s.memo.assign(reinterpret_cast<const char*>(data + kHeaderBytes),
                std::min(size - kHeaderBytes, kMostMemoBytes));
  return s;
}

std::string MemoName(const Scenario& s) {
  return "memo_" + s.month + ".MEQ";
}

// The files of the scenario, written again so that their last-write time is new and the plug-in
// reads them afresh.
void WriteFiles(const Scenario& s) {
  fuzzing::WriteSandboxFile(MemoName(s), s.memo);
  if (s.settings)
    fuzzing::WriteSandboxFile(kSettingsName, kSettings);
  else
    fuzzing::RemoveSandboxFile(kSettingsName);
}

// A fresh plug-in on a fresh simulated host with the scenario's files.
void Start(const Scenario& s) {
  fuzzing::StartIteration();
  simulated_windows::SetUtcDate(2002, 12, 1 + s.todayOffset % 28);
  simulated_windows::SetLocalDate(2002, 12, 1 + (s.todayOffset + 9) % 28);
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), "plugins\\MEQ_QWA.dll");
  WriteFiles(s);
}

int32_t Register(const Scenario& s) {
  return RegistTargetFile(("memo\\" + s.month + ".MEQ").c_str());
}

// A paint's device context is given back as it was lent, but for the text colour, and for the
// saved states when a RestoreDC failed.
void CheckPutBack(const simulated_windows::DcState& before, const simulated_windows::DcState& after,
                  int64_t failedRestoresBefore) {
  fuzzing::Check(after.pen == before.pen, "the pen is put back");
  fuzzing::Check(after.brush == before.brush, "the brush is put back");
  fuzzing::Check(after.originX == before.originX && after.originY == before.originY,
                 "the window origin is put back");
  const bool restoreFailed =
      simulated_windows::InjectedFailures(PlatformCall::RestoreDC) > failedRestoresBefore;
  fuzzing::Check(restoreFailed || after.saveDepth == before.saveDepth,
                 "no saved state is left without a failed RestoreDC");
  fuzzing::Check(simulated_windows::LiveDrawingObjects() == 0,
                 "no drawing object alive after a paint");
  fuzzing::Check(simulated_windows::RefusedDeletions() == 0, "no object deleted while selected");
}

// A paint whose own question for the local date failed drew no frame around a day.
void CheckNoFrameWithoutTheDate(int64_t failedBefore) {
  if (simulated_windows::InjectedFailures(PlatformCall::GetLocalDate) == failedBefore)
    return;
  constexpr platform::Rect kFrame{4, 0, 20, 18};
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == simulated_windows::OpKind::kRoundRect && op.state.originX != 0 &&
        op.rect == kFrame)
      fuzzing::Fail("a paint that could not have the local date framed a day");
  }
}

// A paint without faults into a fresh device context: what it drew.
recorded::Picture FaultFreePicture(const platform::Rect& content) {
  simulated_windows::RecordingDeviceContext dc;
  simulated_windows::SetRecording(true);
  simulated_windows::ClearOperations();
  fuzzing::Check(Draw(dc.handle(), content) == 1, "Draw answers 1");
  recorded::Picture picture = recorded::PaintedPicture();
  simulated_windows::SetRecording(false);
  return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes)
    return 0;
  const Scenario s = Read(data, size);

  // The scenario with the call failing as chosen, from the registration on.
  Start(s);
  recorded::Picture next;
  bool recognised = false;
  {
    host_sim::BalloonHost host(s.content);
    simulated_windows::FailCall(s.call, s.n, s.mode);
    const int32_t registered = Register(s);
    fuzzing::CheckRegistration(registered);
    // The path names a month: the registration answers 1 exactly when it made the month's grid.
    recognised = registered == 1;
    // Two paints from the host, then ticks, each at the timer's later period, whose paints come
    // through the balloon window.
    const auto checkedPaint = [&] {
      const simulated_windows::DcState before = host.dc().state();
      const int64_t failedRestores = simulated_windows::InjectedFailures(PlatformCall::RestoreDC);
      const int64_t failedDates = simulated_windows::InjectedFailures(PlatformCall::GetLocalDate);
      simulated_windows::SetRecording(true);
      simulated_windows::ClearOperations();
      host.Paint();
      simulated_windows::SetRecording(false);
      CheckPutBack(before, host.dc().state(), failedRestores);
      CheckNoFrameWithoutTheDate(failedDates);
    };
    checkedPaint();
    checkedPaint();
    simulated_windows::SetPaintHandler(host.window(), checkedPaint);
    for (int tick = 0; tick < s.ticks; ++tick)
      simulated_windows::Advance(kLaterRefreshPeriodMs);
    simulated_windows::StopFailingCalls();
    // Without faults, and with the files changed so that they are read again.
    WriteFiles(s);
    next = FaultFreePicture(s.content);
  }
  fuzzing::Check(simulated_windows::OpenFiles() == 0, "no file is left open");
  fuzzing::EndIteration();

  // What a plug-in that never met a fault paints: the message when the month was not
  // registered, otherwise the balloon with the memo at one of the places the scenario can reach.
  std::vector<recorded::Picture> references;
  Start(s);
  fuzzing::Check(Register(s) == 1, "the month registers without faults");
  {
    host_sim::BalloonHost host(s.content);
    // Without the month's grid the balloon shows the message, as for a name that is no month.
    if (!recognised)
      fuzzing::Check(RegistTargetFile("memo\\no month") == 1, "a name that is no month registers");
    for (int paint = 0; paint < (recognised ? kReferencePaints : 1); ++paint)
      references.push_back(FaultFreePicture(s.content));
  }
  fuzzing::EndIteration();
  bool complete = false;
  for (const recorded::Picture& reference : references)
    complete = complete || reference == next;
  if (!complete) {
    fuzzing::Fail(std::string("the next paint after ") + simulated_windows::NameOf(s.call) +
                  (s.mode == FailureMode::kOnlyTheNth ? " call " : " calls from ") +
                  std::to_string(s.n) + " failed is no complete picture of the balloon");
  }
  return 0;
}
