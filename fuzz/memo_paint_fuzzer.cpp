// Memo files of any bytes and any length, painted again and again: from the top, scrolled far
// down in long strides, then line by line through the memo's end and round to its top again,
// with the file changed on the way now and then. Every paint is compared with the reference
// memo (tests/oracles/memo_reference.h): the lines drawn, their encoding, colour and rectangles,
// and the offset the paint leaves; and the rest of the paint with the picture of December 2002
// (fuzz/painted_picture.h).
//
// Input: bytes 0-15 the content rectangle (left, top, right, bottom);
//   byte 16: bits 0-3 the paints from the top before the long scroll (1 to 16); bits 4-5 how
//            the paints come: 0 the host calls Draw, 1 the timer ticks, 2 and 3 both in turn;
//   byte 17: bits 0-5 the lines before the memo's end from which it moves one line per paint;
//   byte 18: bits 0-2 a change to the file: 1 append, 2 rewrite with the same size, 3 truncate,
//            4 delete and make again two paints later, 5 register a second memo path whose file
//            has the same size and last-write time (the bytes reversed), 6 the same and back to
//            the first path two paints later, others none; bits 3-7 how much;
//   byte 19: bits 0-5 the paint before which the file changes;
//   the rest is the memo file.
//
// The refresh timer is followed through the simulation's timer events: set on the balloon window
// with 2500 ms at the first paint after a registration and with 600 ms at the paint after that,
// never again while the window lives, and each tick one period after the last set or tick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/painted_picture.h"
#include "platform/wrapping_math.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"
#include "tests/oracles/memo_reference.h"
#include "tests/sim_fixture/recorded_paint.h"

namespace {

constexpr size_t kHeaderBytes = 20;
constexpr const char* kMemoName = "200212.MEQ";
// The same month in another folder: the host path, and the file it opens in the sandbox.
constexpr const char* kTwinPath = "twin\\200212.MEQ";
constexpr const char* kTwinName = "twin_200212.MEQ";
constexpr uint32_t kFirstPeriodMs = 2500;
constexpr uint32_t kLaterPeriodMs = 600;
constexpr platform::Colour kYellow = platform::Rgb(255, 248, 0);
constexpr int32_t kLinePitch = 12;
// The memo text lies 4 inside the memo panel, which begins 8 right of the calendar panel's right
// edge at 168 and ends 4 short of the content's right and bottom.
constexpr int32_t kMemoTextLeft = 168 + 8 + 4;
// Bounds for speed: paints per input, and lines drawn by the long scroll.
constexpr int kMostPaints = 600;
constexpr int64_t kStridePaints = 100;
constexpr int64_t kDrawnLinesBudget = 20000;

enum class Change { kNone, kAppend, kRewrite, kTruncate, kDelete, kTwin, kTwinAndBack };

struct Plan {
  int paintsFromTop;
  int paintSource;  // 0 Draw, 1 ticks, 2 both in turn
  int64_t slowLines;
  Change change;
  size_t changeAmount;  // in 32nds of the memo
  int changeAt;
};

Plan ReadPlan(const uint8_t* header) {
  const uint8_t kind = header[18] & 7;
  return Plan{
      .paintsFromTop = (header[16] & 15) + 1,
      .paintSource = std::min((header[16] >> 4) & 3, 2),
      .slowLines = header[17] & 63,
      .change = kind >= 1 && kind <= 6 ? static_cast<Change>(kind) : Change::kNone,
      .changeAmount = static_cast<size_t>(header[18] >> 3),
      .changeAt = header[19] & 63,
  };
}

int32_t ReadInt32(const uint8_t* bytes) {
  uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<int32_t>(value);
}

// A memo file as the fuzzer keeps it, and what the reference makes of it.
struct MemoFile {
  std::string name;  // in the sandbox
  std::string bytes;
  bool exists = true;
  reference::Memo memo;

  void Save() {
    fuzzing::WriteSandboxFile(name, bytes);
    exists = true;
    memo = reference::ReadMemo(bytes);
  }
  // Saved with the size and last-write time of another memo file.
  void SaveAsTwinOf(const MemoFile& other) {
    fuzzing::WriteSandboxFileWithTimeOf(name, bytes, other.name);
    exists = true;
    memo = reference::ReadMemo(bytes);
  }
  void Remove() {
    fuzzing::RemoveSandboxFile(name);
    exists = false;
  }
  int64_t Lines() const { return exists ? static_cast<int64_t>(memo.lines.size()) : 0; }
};

void ApplyChange(const Plan& plan, MemoFile* file) {
  std::string& bytes = file->bytes;
  switch (plan.change) {
    case Change::kAppend:
      bytes += bytes.substr(bytes.size() * plan.changeAmount / 32);
      break;
    case Change::kRewrite:
      std::reverse(bytes.begin(), bytes.end());
      break;
    case Change::kTruncate:
      bytes.resize(bytes.size() * plan.changeAmount / 32);
      break;
    case Change::kDelete:
      file->Remove();
      return;
    case Change::kTwin:
    case Change::kTwinAndBack:
    case Change::kNone:
      return;
  }
  file->Save();  // with a last-write time of its own, as a same-size rewrite needs
}

// The memo text rectangle of a paint, as the plug-in must derive it from the content rectangle.
platform::Rect MemoTextRect(const platform::Rect& content) {
  return {kMemoTextLeft, WrappingAdd(content.top, 4), WrappingAdd(content.right, -8),
          WrappingAdd(content.bottom, -8)};
}

// The most lines one paint draws: the lines whose tops fall inside the rectangle, one more that
// is clipped at its bottom, and always at least one.
int64_t LinesPerPaint(const platform::Rect& memoText) {
  const int64_t height = static_cast<int64_t>(memoText.bottom) - memoText.top;
  return std::max<int64_t>(height / kLinePitch + 2, 1);
}

std::string Describe(const char* what, int paint, int64_t offset) {
  return std::string(what) + " at paint " + std::to_string(paint) + ", offset " +
         std::to_string(offset);
}

// The memo lines this paint drew must be lines `offset` on of the reference memo, as many as
// fit, each in yellow in its own 12-pixel row.
void CheckMemoLines(const MemoFile& file, const platform::Rect& memoText, int paint,
                    int64_t offset) {
  const int64_t lines = file.Lines();
  const int64_t wanted =
      offset < lines ? std::min(LinesPerPaint(memoText), lines - offset) : int64_t{0};
  int64_t drawn = 0;
  for (const recorded::DrawnText& painted : recorded::MemoLines()) {
    if (drawn == wanted)
      fuzzing::Fail(Describe("a memo line too many", paint, offset));
    const std::string& line = file.memo.lines[static_cast<size_t>(offset + drawn)];
    if (painted.text != line) {
      fuzzing::Fail(Describe("memo line", paint, offset) + " + " + std::to_string(drawn) +
                    " drawn with " + std::to_string(painted.text.size()) + " bytes instead of " +
                    std::to_string(line.size()));
    }
    const auto encoding = file.memo.utf8 ? simulated_windows::TextEncoding::kUtf8
                                         : simulated_windows::TextEncoding::kCp932;
    if (painted.encoding != encoding)
      fuzzing::Fail(Describe("a memo line in the wrong encoding", paint, offset));
    if (painted.colour != kYellow)
      fuzzing::Fail(Describe("a memo line not in yellow", paint, offset));
    const platform::Rect row{memoText.left,
                             WrappingAdd(memoText.top, static_cast<int32_t>(kLinePitch * drawn)),
                             memoText.right, memoText.bottom};
    if (painted.rect.left != row.left || painted.rect.top != row.top ||
        painted.rect.right != row.right || painted.rect.bottom != row.bottom) {
      fuzzing::Fail(Describe("a memo line in the wrong place", paint, offset));
    }
    ++drawn;
  }
  if (drawn != wanted) {
    fuzzing::Fail(Describe("memo lines missing", paint, offset) + ": " + std::to_string(drawn) +
                  " of " + std::to_string(wanted));
  }
  const int64_t next = !file.exists ? offset : wanted > 0 ? offset + 1 : 0;
  if (pluginState.memoScrollOffset != next) {
    fuzzing::Fail("the offset went on to " + std::to_string(pluginState.memoScrollOffset) +
                  " instead of " + std::to_string(next) + Describe("", paint, offset));
  }
}

// The refresh timer as the host should see it, from the timer events of the simulation.
class TimerModel {
 public:
  explicit TimerModel(platform::Window window) : window_(window) {}

  // A registration stops the timer; the next paint starts it again.
  void Registered() {
    Follow(-1);
    running_ = false;
    paintsSinceRegistration_ = 0;
  }

  // The events of one paint: the timer set once with its first period at the first paint after
  // a registration, once with its later period at the paint after that, and otherwise not at all.
  void Painted(int paint) {
    const int sets = Follow(paint);
    const int wanted = paintsSinceRegistration_ <= 1 ? 1 : 0;
    if (sets != wanted)
      fuzzing::Fail("the timer set " + std::to_string(sets) + " times at paint " +
                    std::to_string(paint) + ", not " + std::to_string(wanted));
    ++paintsSinceRegistration_;
  }

 private:
  // Goes through the events since the last call; answers the number of sets.
  int Follow(int paint) {
    const std::vector<simulated_windows::TimerEvent>& events = simulated_windows::TimerEvents();
    int sets = 0;
    for (; seen_ < events.size(); ++seen_) {
      const simulated_windows::TimerEvent& event = events[seen_];
      const std::string at = " at paint " + std::to_string(paint);
      if (event.window != window_ || event.id != 1)
        fuzzing::Fail("a timer event on another window or timer" + at);
      switch (event.kind) {
        case simulated_windows::TimerEventKind::kSet: {
          const uint32_t wanted = paintsSinceRegistration_ == 0 ? kFirstPeriodMs : kLaterPeriodMs;
          if (paint < 0 || event.period != wanted)
            fuzzing::Fail("the timer set with " + std::to_string(event.period) + " ms instead of " +
                          std::to_string(wanted) + at);
          running_ = true;
          period_ = event.period;
          due_ = event.time + event.period;
          ++sets;
          break;
        }
        case simulated_windows::TimerEventKind::kFire:
          if (!running_ || event.time != due_)
            fuzzing::Fail("a tick at " + std::to_string(event.time) + " ms, due at " +
                          std::to_string(due_) + at);
          due_ += period_;
          break;
        case simulated_windows::TimerEventKind::kKill:
          if (paint >= 0)
            fuzzing::Fail("the timer stopped" + at);
          running_ = false;
          break;
      }
    }
    return sets;
  }

  platform::Window window_;
  size_t seen_ = 0;
  bool running_ = false;
  uint32_t period_ = 0;
  uint64_t due_ = 0;
  int paintsSinceRegistration_ = 0;
};

// One paint, by the host's own call or by a timer tick, which paints at once. A tick that paints
// nothing (the memo rectangle of the first paint is empty) gives way to the host's call.
void PaintOnce(host_sim::BalloonHost& host, bool byTick) {
  const simulated_windows::DcState before = host.dc().state();
  const int paintsBefore = host.paints();
  const auto timer = simulated_windows::FindTimer(host.window(), 1);
  if (byTick && timer.has_value())
    simulated_windows::Advance(timer->due - simulated_windows::Now());
  fuzzing::Check(host.paints() - paintsBefore <= 1, "a tick paints once");
  const int32_t result =
      host.paints() > paintsBefore ? 1 : Draw(host.dc().handle(), host.content());
  fuzzing::CheckPaint(result, before, host.dc());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes)
    return 0;
  const platform::Rect content{ReadInt32(data), ReadInt32(data + 4), ReadInt32(data + 8),
                               ReadInt32(data + 12)};
  const Plan plan = ReadPlan(data);
  const platform::Rect memoText = MemoTextRect(content);
  const int64_t perPaint = LinesPerPaint(memoText);

  fuzzing::StartIteration();
  simulated_windows::SetRecording(true);
  MemoFile first;
  first.name = kMemoName;
  first.bytes.assign(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);
  first.Save();
  fuzzing::Check(RegistTargetFile(kMemoName) == 1, "December 2002 registers");
  host_sim::BalloonHost host(content);
  TimerModel timer(host.window());
  timer.Registered();
  MemoFile twin;
  twin.name = kTwinName;
  MemoFile* shown = &first;
  const auto registerShown = [&](MemoFile* memo, const char* hostPath) {
    fuzzing::Check(RegistTargetFile(hostPath) == 1, "December 2002 registers");
    timer.Registered();
    shown = memo;
  };

  int64_t drawnLines = 0;
  // The sequence ends two paints after the memo came round to its top, once the file has
  // changed for the last time.
  const bool changes = plan.change != Change::kNone;
  const bool twoPaintsOn = plan.change == Change::kDelete || plan.change == Change::kTwinAndBack;
  const int lastChange = plan.changeAt + (twoPaintsOn ? 2 : 0);
  int paintsSinceWrap = -1;  // -1: no wrap since the last change
  for (int paint = 0; paint < kMostPaints; ++paint) {
    const bool toTwin = plan.change == Change::kTwin || plan.change == Change::kTwinAndBack;
    if (changes && paint == plan.changeAt) {
      if (toTwin) {
        twin.bytes.assign(first.bytes.rbegin(), first.bytes.rend());
        twin.SaveAsTwinOf(first);
        registerShown(&twin, kTwinPath);
      } else {
        ApplyChange(plan, &first);
      }
      paintsSinceWrap = -1;
    }
    if (changes && paint == plan.changeAt + 2) {
      if (plan.change == Change::kDelete) {
        first.Save();
        paintsSinceWrap = -1;
      } else if (plan.change == Change::kTwinAndBack) {
        registerShown(&first, kMemoName);
        paintsSinceWrap = -1;
      }
    }
    const MemoFile& file = *shown;
    if ((!changes || paint > lastChange) && paintsSinceWrap >= 2)
      break;

    const int64_t lines = file.Lines();
    const bool fromTop = pluginState.firstPaintPending != 0;  // the paint starts at line 0
    int64_t offset = fromTop ? 0 : pluginState.memoScrollOffset;
    // The long scroll: strides that reach the slow part at the end within about 100 paints,
    // and straight there once the lines drawn would pass the budget.
    const int64_t slowFrom = std::max<int64_t>(lines - plan.slowLines, 0);
    if (paint >= plan.paintsFromTop && !fromTop && offset < slowFrom) {
      const int64_t stride = std::max<int64_t>(slowFrom / kStridePaints, 1);
      offset = std::min(offset + stride - 1, slowFrom);
      if (drawnLines + std::min(perPaint, lines - offset) > kDrawnLinesBudget)
        offset = slowFrom;
      pluginState.memoScrollOffset = static_cast<int32_t>(offset);
    }

    simulated_windows::ClearOperations();
    const bool byTick = plan.paintSource == 1 || (plan.paintSource == 2 && paint % 2 == 1);
    PaintOnce(host, byTick);
    timer.Painted(paint);
    CheckMemoLines(file, memoText, paint, offset);
    fuzzing::CheckPaintedMonth(2002, 12, content);
    if (offset < lines)
      drawnLines += std::min(perPaint, lines - offset);
    if (file.exists && offset >= lines)
      paintsSinceWrap = 0;
    else if (paintsSinceWrap >= 0)
      ++paintsSinceWrap;
  }
  simulated_windows::SetRecording(false);
  simulated_windows::ClearOperations();
  fuzzing::EndIteration();
  return 0;
}
