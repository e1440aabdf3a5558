// Memo files painted again and again, line by line through the memo's end and round to its top
// again, with the file changed on the way now and then, by a host that opens and closes balloon
// windows meanwhile, paints through device contexts that reach all or part of the balloon, and
// may have a pen and a brush of its own selected into them. Every paint is compared with the
// reference memo (tests/oracles/memo_reference.h): the lines drawn, their encoding, colour and
// rectangles, and so the line it starts at; and the rest of the paint with the picture of
// December 2002 (fuzz/painted_picture.h), or, when the device context reaches the memo text
// alone, with the memo panel alone.
//
// The memo is made from a short description, so that a few bytes of input put a line end, a
// CR LF pair or a character of several bytes where the memo's 64 KiB reads end and its lines
// reach their 511 bytes: filler lines up to a line that begins just before a multiple of 65536,
// that line's characters up to the raw bytes of the input, which cross the multiple, then more
// filler lines.
//
// Input: bytes 0-15 the content rectangle (left, top, right, bottom) of every balloon;
//   byte 16: bits 0-1 how the paints come: 0 the host calls Draw, 1 the timer ticks, 2 both in
//            turn, 3 ticks with a call of the host's every eighth paint; bit 2 a tick's paint
//            reaches only the rectangle it invalidated, as BeginPaint's device context does;
//            bit 3 each balloon's device context holds a pen and a brush of the host's; bits 4-7
//            what the host's own calls reach: 0 everything, 1 the memo text rectangle, 2 the
//            same as a complex region, 3 one pixel more than it on a side, 4 a null region, 5 no
//            answer, 6 a box inside it, 7 the calendar panel, others everything;
//   byte 17: for a reach of 3 the side (bits 0-1); for 6 how far the box's left and top lie
//            inside (bits 0-2 and 3-5);
//   byte 18: bits 0-2 a change to the file: 1 append, 2 rewrite with the same size, 3 truncate,
//            4 delete and make again two paints later, 5 register a second memo path whose file
//            has the same size and last-write time (the bytes reversed), 6 the same and back to
//            the first path two paints later, others none; bits 3-7 how much;
//   byte 19: the paint before which the file changes;
//   byte 20: bits 0-1 the balloons at the start, less one; bits 2-3 which of them the host's own
//            calls paint; bit 4 a settings file beside the plug-in with today=mark and
//            marks=on, saved again with the same keys when the file changes; bits 5-6 the local
//            date at the first paint, 24, 26, 28 or 30 December 2002, which moves on a day every 6
//            paints, into January, and back after 12 days; bit 7 the local date cannot be had at 3
//            paints of every 9;
//   bytes 21-24: two things the host does to its windows, each a kind (bits 0-2: 1 opens a
//            balloon, 2 closes the one the timer runs on, 3 closes the top one, 4 raises the
//            bottom one, 5 opens a window that is no balloon, 6 opens a marked window of another
//            thread, 7 closes every balloon) and the paint before which it happens;
//   byte 25: bits 0-1 the memo's start: none, UTF-8's byte-order mark, UTF-16 LE's, UTF-16 BE's;
//            bits 2-3 the filler's character: ASCII, two bytes (CP932, or U+00E9), three bytes
//            (U+3042), four (U+1F600); bits 4-5 the filler lines' end: LF, CR LF, CR, none;
//            bits 6-7 the multiple of 65536 that the raw bytes cross, none for 0;
//   bytes 26-27: the characters of a filler line (1 to 1023);
//   bytes 28-29: how many bytes before that multiple the line that holds it begins (0 to 2047);
//   bytes 30-31: how many bytes before it the raw bytes begin (0 to 2047, at most the line's);
//   byte 32: the filler lines after the raw bytes;
//   the rest: the raw bytes, at most 4096 of them.
//
// The refresh timer is followed through the simulation's timer events: set on the first balloon
// window in Z order with 2500 ms at the first paint after a registration, and again so whenever
// the window it ran on has gone; with 600 ms at the paint after that; never else; each tick one
// period after the last set or tick, invalidating the memo text rectangle of the latest paint;
// under the settings the whole balloon instead, when the local date is not the one that the last
// whole paint framed by, or when a paint of the memo alone found other marks than it drew.
//
// Under the settings a whole paint frames today, and marks the days that the memo's lines in its
// first 64 KiB begin with (tests/oracles/memo_date_reference.h): those of the raw bytes among
// them, where they cross a 64 KiB end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/painted_picture.h"
#include "platform/wrapping_math.h"
#include "plugin/exports.h"
#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/memo_date_reference.h"

namespace {

constexpr size_t kHeaderBytes = 33;
constexpr size_t kMostRawBytes = 4096;
constexpr size_t kMostTrailingBytes = 8192;
constexpr size_t kBoundary = 65536;
constexpr const char* kMemoName = "200212.MEQ";
// The same month in another folder: the host path, and the file it opens in the sandbox.
constexpr const char* kTwinPath = "twin\\200212.MEQ";
constexpr const char* kTwinName = "twin_200212.MEQ";
// The settings file beside the plug-in, when the plan asks for one.
constexpr const char* kSettingsName = "plugins_MEQ_QWA.ini";
constexpr const char* kSettings = "[calendar]\r\ntoday=mark\r\n[memo]\r\nmarks=on\r\n";
constexpr uint32_t kFirstPeriodMs = 2500;
constexpr uint32_t kLaterPeriodMs = 600;
constexpr platform::Colour kYellow = platform::Rgb(255, 248, 0);
constexpr int32_t kLinePitch = 12;
// The memo text lies 4 inside the memo panel, which begins 8 right of the calendar panel's right
// edge at 168 and ends 4 short of the content's right and bottom.
constexpr int32_t kMemoTextLeft = 168 + 8 + 4;
// A device context that clips nothing reaches a large surface all round.
constexpr platform::Rect kWholeSurface{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};
// Bounds for speed: paints per input, and the bytes of the memo lines drawn in all, each of
// which costs the reader its rules.
constexpr int kMostPaints = 320;
constexpr int64_t kDrawnBytesBudget = 200 * 1024;

enum class Change { kNone, kAppend, kRewrite, kTruncate, kDelete, kTwin, kTwinAndBack };
enum class Reach {
  kEverything,
  kMemoText,
  kMemoTextComplex,
  kMemoTextAndOne,
  kNullRegion,
  kNoAnswer,
  kInsideMemoText,
  kCalendarPanel,
};
enum class WindowEvent {
  kNone,
  kOpenBalloon,
  kCloseTimersBalloon,
  kCloseTopBalloon,
  kRaiseBottomBalloon,
  kOpenPlainWindow,
  kOpenForeignMarkedWindow,
  kCloseEveryBalloon,
};

struct Plan {
  platform::Rect content;
  int paintSource;
  bool beginPaint;
  bool hostObjects;
  Reach reach;
  uint8_t reachDetail;
  Change change;
  size_t changeAmount;  // in 32nds of the memo
  int changeAt;
  int balloons;
  int drawOn;
  bool settings;
  int firstLocalDay;
  bool localDateFails;
  struct {
    WindowEvent kind;
    int at;
  } events[2];
};

int32_t ReadInt32(const uint8_t* bytes) {
  uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<int32_t>(value);
}

Plan ReadPlan(const uint8_t* header) {
  const uint8_t kind = header[18] & 7;
  const uint8_t reach = header[16] >> 4;
  return Plan{
      .content = {ReadInt32(header), ReadInt32(header + 4), ReadInt32(header + 8),
                  ReadInt32(header + 12)},
      .paintSource = header[16] & 3,
      .beginPaint = (header[16] & 4) != 0,
      .hostObjects = (header[16] & 8) != 0,
      .reach = reach <= 7 ? static_cast<Reach>(reach) : Reach::kEverything,
      .reachDetail = header[17],
      .change = kind >= 1 && kind <= 6 ? static_cast<Change>(kind) : Change::kNone,
      .changeAmount = static_cast<size_t>(header[18] >> 3),
      .changeAt = header[19],
      .balloons = (header[20] & 3) + 1,
      .drawOn = (header[20] >> 2) & 3,
      .settings = (header[20] & 0x10) != 0,
      .firstLocalDay = 24 + 2 * ((header[20] >> 5) & 3),
      .localDateFails = (header[20] & 0x80) != 0,
      .events = {{static_cast<WindowEvent>(header[21] & 7), header[22]},
                 {static_cast<WindowEvent>(header[23] & 7), header[24]}},
  };
}

// --- The memo, made from its description ---

struct MemoShape {
  int start;      // 0 none, 1 UTF-8's byte-order mark, 2 UTF-16 LE's, 3 UTF-16 BE's
  int character;  // of the filler: 0 ASCII, 1 two bytes, 2 three, 3 four
  int lineEnd;    // 0 LF, 1 CR LF, 2 CR, 3 none
  size_t boundary;
  size_t lineCharacters;
  size_t lead;
  size_t back;
  size_t trailingLines;
  std::string raw;
};

size_t Read11Bits(const uint8_t* bytes) {
  return static_cast<size_t>((bytes[0] | bytes[1] << 8) & 2047);
}

MemoShape ReadShape(const uint8_t* header, const uint8_t* raw, size_t rawSize) {
  const uint8_t shape = header[25];
  const size_t characters = (header[26] | header[27] << 8) & 1023;
  return MemoShape{
      .start = shape & 3,
      .character = (shape >> 2) & 3,
      .lineEnd = (shape >> 4) & 3,
      .boundary = kBoundary * (shape >> 6),
      .lineCharacters = std::max<size_t>(characters, 1),
      .lead = Read11Bits(header + 28),
      .back = Read11Bits(header + 30),
      .trailingLines = header[32],
      .raw = std::string(reinterpret_cast<const char*>(raw), std::min(rawSize, kMostRawBytes)),
  };
}

// Code units of UTF-16 in the memo's byte order.
std::string Units(std::initializer_list<uint16_t> units, bool bigEndian) {
  std::string bytes;
  for (uint16_t unit : units) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// The filler's character, and a line end of the kind given (an LF for none).
struct FillerBytes {
  std::string character;
  std::string end;
};

FillerBytes FillerOf(const MemoShape& shape, int lineEnd) {
  if (shape.start >= 2) {
    const bool big = shape.start == 3;
    static constexpr uint16_t kCharacters[] = {0x78, 0xE9, 0x3042};
    return {shape.character == 3 ? Units({0xD83D, 0xDE00}, big)
                                 : Units({kCharacters[shape.character]}, big),
            lineEnd == 1   ? Units({0x0D, 0x0A}, big)
            : lineEnd == 2 ? Units({0x0D}, big)
                           : Units({0x0A}, big)};
  }
  // Two bytes: a CP932 character, or in a memo marked as UTF-8 U+00E9.
  static const char* const kCharacters[] = {"x", "\x82\xA0", "\xE3\x81\x82", "\xF0\x9F\x98\x80"};
  return {shape.character == 1 && shape.start == 1 ? "\xC3\xA9" : kCharacters[shape.character],
          lineEnd == 1   ? "\r\n"
          : lineEnd == 2 ? "\r"
                         : "\n"};
}

std::string MakeMemo(const MemoShape& shape) {
  static const char* const kStarts[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  std::string memo = kStarts[shape.start];
  const size_t textStart = memo.size();
  const FillerBytes filler = FillerOf(shape, shape.lineEnd);
  std::string line;
  for (size_t i = 0; i < shape.lineCharacters; ++i)
    line += filler.character;
  if (shape.lineEnd != 3)
    line += filler.end;
  // Filler lines, the last one cut and ended so that the next line begins at `lineAt`.
  const size_t lineAt = std::max(textStart, shape.boundary - std::min(shape.lead, shape.boundary));
  const size_t rawAt = std::max(lineAt, shape.boundary - std::min(shape.back, shape.boundary));
  while (memo.size() < lineAt)
    memo += line;
  const std::string end = FillerOf(shape, shape.lineEnd == 3 ? 0 : shape.lineEnd).end;
  const size_t cut = lineAt - std::min(end.size(), lineAt - textStart);
  memo.resize(cut);
  memo += end.substr(0, lineAt - cut);
  // That line's characters up to the raw bytes.
  while (memo.size() < rawAt)
    memo += filler.character;
  memo.resize(rawAt);
  memo += shape.raw;
  for (size_t i = 0; i < shape.trailingLines && i * line.size() < kMostTrailingBytes; ++i)
    memo += line;
  return memo;
}

// --- The files ---

// A memo file as the fuzzer keeps it, and what the reference makes of it.
struct MemoFile {
  std::string name;  // in the sandbox
  std::string bytes;
  bool exists = true;
  reference::Memo memo;
  reference::MemoMarks marks;  // of December 2002

  void Save() {
    fuzzing::WriteSandboxFile(name, bytes);
    exists = true;
    Read();
  }
  // Saved with the size and last-write time of another memo file.
  void SaveAsTwinOf(const MemoFile& other) {
    fuzzing::WriteSandboxFileWithTimeOf(name, bytes, other.name);
    exists = true;
    Read();
  }
  void Read() {
    memo = fuzzing::ReferenceMemo(bytes);
    marks = reference::MarksOfMemo(bytes, 2002, 12);
  }
  void Remove() {
    fuzzing::RemoveSandboxFile(name);
    exists = false;
  }
  int64_t Lines() const { return exists ? static_cast<int64_t>(memo.lines.size()) : 0; }
  reference::MemoMarks Marks() const { return exists ? marks : reference::MemoMarks{}; }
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

// --- What a paint must draw ---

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

// What the device context of a paint lets drawing reach, as GetClipBox answers.
struct ClipBox {
  platform::ClipRegion region = platform::ClipRegion::kSimple;
  platform::Rect box = kWholeSurface;
};

// Whether a paint through a device context of that reach is of the memo alone: it reaches a
// box, and no further than the memo text rectangle.
bool MemoAlone(const ClipBox& clip, const platform::Rect& memoText) {
  if (clip.region != platform::ClipRegion::kSimple && clip.region != platform::ClipRegion::kComplex)
    return false;
  const platform::Rect& b = clip.box;
  return b.left < b.right && b.top < b.bottom && b.left >= memoText.left && b.top >= memoText.top &&
         b.right <= memoText.right && b.bottom <= memoText.bottom;
}

ClipBox HostsReach(const Plan& plan, const platform::Rect& memoText) {
  using platform::ClipRegion;
  platform::Rect box = memoText;
  switch (plan.reach) {
    case Reach::kEverything:
      return {};
    case Reach::kMemoText:
      return {ClipRegion::kSimple, box};
    case Reach::kMemoTextComplex:
      return {ClipRegion::kComplex, box};
    case Reach::kMemoTextAndOne:
      switch (plan.reachDetail & 3) {
        case 0:
          box.left = WrappingAdd(box.left, -1);
          break;
        case 1:
          box.top = WrappingAdd(box.top, -1);
          break;
        case 2:
          box.right = WrappingAdd(box.right, 1);
          break;
        default:
          box.bottom = WrappingAdd(box.bottom, 1);
          break;
      }
      return {ClipRegion::kSimple, box};
    case Reach::kNullRegion:
      return {ClipRegion::kNull, platform::Rect{}};
    case Reach::kNoAnswer:
      return {ClipRegion::kError, platform::Rect{}};
    case Reach::kInsideMemoText:
      box.left = WrappingAdd(box.left, plan.reachDetail & 7);
      box.top = WrappingAdd(box.top, (plan.reachDetail >> 3) & 7);
      return {ClipRegion::kSimple, box};
    case Reach::kCalendarPanel:
      return {ClipRegion::kSimple,
              {8, plan.content.top, 168, WrappingAdd(plan.content.bottom, -4)}};
  }
  return {};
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
  const auto encoding = file.memo.utf8 ? simulated_windows::TextEncoding::kUtf8
                                       : simulated_windows::TextEncoding::kCp932;
  constexpr uint32_t kMemoLineFormat = platform::kDtSingleLine | platform::kDtNoPrefix;
  int64_t drawn = 0;
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind != simulated_windows::OpKind::kDrawText || op.format != kMemoLineFormat)
      continue;
    if (drawn == wanted)
      fuzzing::Fail(Describe("a memo line too many", paint, offset));
    const std::string& line = file.memo.lines[static_cast<size_t>(offset + drawn)];
    if (op.text != line) {
      fuzzing::Fail(Describe("memo line", paint, offset) + " + " + std::to_string(drawn) +
                    " drawn with " + std::to_string(op.text.size()) + " bytes instead of " +
                    std::to_string(line.size()));
    }
    if (op.encoding != encoding)
      fuzzing::Fail(Describe("a memo line in the wrong encoding", paint, offset));
    if (op.state.textColour != kYellow)
      fuzzing::Fail(Describe("a memo line not in yellow", paint, offset));
    const platform::Rect row{memoText.left,
                             WrappingAdd(memoText.top, static_cast<int32_t>(kLinePitch * drawn)),
                             memoText.right, memoText.bottom};
    if (!(op.rect == row) || op.state.originX != 0 || op.state.originY != 0)
      fuzzing::Fail(Describe("a memo line in the wrong place", paint, offset));
    ++drawn;
  }
  if (drawn != wanted) {
    fuzzing::Fail(Describe("memo lines missing", paint, offset) + ": " + std::to_string(drawn) +
                  " of " + std::to_string(wanted));
  }
}

// --- The host's windows ---

// A balloon window of the host, with its device context; the host's own pen and brush in it
// when the plan says so.
struct Balloon {
  explicit Balloon(const platform::Rect& content, bool hostObjects) : host(content) {
    if (hostObjects)
      objects.emplace(host.dc());
  }
  host_sim::BalloonHost host;
  std::optional<fuzzing::HostPenAndBrush> objects;
};

// The host's windows, top first, as the plug-in's lookup must see them: its balloons, and windows
// that are none (a window of its own without the mark, a marked window of another thread).
class Windows {
 public:
  explicit Windows(const Plan& plan) : plan_(plan) {}

  Balloon& OpenBalloon() {
    balloons_.push_back(std::make_unique<Balloon>(plan_.content, plan_.hostObjects));
    zOrder_.insert(zOrder_.begin(), balloons_.back()->host.window());
    return *balloons_.back();
  }
  void OpenOther(simulated_windows::Owner owner, bool marked) {
    const platform::Window window = simulated_windows::CreateTopLevelWindow(owner);
    static char mark = 1;
    if (marked)
      simulated_windows::SetWindowProperty(window, "__QWA_FUKIDASHI_TAG", &mark);
    zOrder_.insert(zOrder_.begin(), window);
  }
  void Close(platform::Window window) {
    std::erase(zOrder_, window);
    std::erase_if(balloons_, [&](const auto& b) { return b->host.window() == window; });
  }
  void RaiseBottomBalloon() {
    const platform::Window bottom = BalloonAt(-1);
    if (bottom == nullptr)
      return;
    simulated_windows::PlaceWindow(bottom, simulated_windows::ZPlace::kTop);
    std::erase(zOrder_, bottom);
    zOrder_.insert(zOrder_.begin(), bottom);
  }

  // The balloon of a window, or null when it is none.
  Balloon* Find(platform::Window window) {
    for (const auto& b : balloons_) {
      if (b->host.window() == window)
        return b.get();
    }
    return nullptr;
  }
  // The balloons in Z order: the first from the top for 0, the last for -1; null when none.
  platform::Window BalloonAt(int place) {
    std::vector<platform::Window> found;
    for (platform::Window window : zOrder_) {
      if (Find(window) != nullptr)
        found.push_back(window);
    }
    if (found.empty())
      return nullptr;
    return place < 0 ? found.back() : found[static_cast<size_t>(place) % found.size()];
  }
  int64_t HostObjects() const { return plan_.hostObjects ? 2 * int64_t(balloons_.size()) : 0; }
  void CheckHostObjects() const {
    for (const auto& b : balloons_) {
      if (b->objects)
        b->objects->CheckKept();
    }
  }

 private:
  const Plan& plan_;
  std::vector<std::unique_ptr<Balloon>> balloons_;
  std::vector<platform::Window> zOrder_;
};

// The refresh timer as the host should see it, from the timer events of the simulation.
class TimerModel {
 public:
  // A registration stops the timer where it ran, and the next paint starts it again.
  void Registered(Windows& windows) {
    const int kills = Follow(-1, nullptr);
    const int wanted = running_ && windows.Find(window_) != nullptr ? 1 : 0;
    if (kills != wanted)
      fuzzing::Fail("a registration stopped the timer " + std::to_string(kills) + " times, not " +
                    std::to_string(wanted));
    running_ = false;
    window_ = nullptr;
    firstPaint_ = true;
  }
  // The host closed a window: a timer on it went with it.
  void Closed(platform::Window window) {
    Follow(-1, nullptr);
    if (window == window_)
      running_ = false;
  }

  // The events of one paint: the timer set with its first period on the first balloon in Z
  // order at the first paint after a registration and whenever its window has gone, with its
  // later period at the paint after that, and otherwise not at all.
  void Painted(int paint, Windows& windows) {
    Expected expected;
    if (firstPaint_ || windows.Find(window_) == nullptr) {
      window_ = windows.BalloonAt(0);
      firstPeriod_ = window_ != nullptr;
      if (window_ != nullptr)
        expected = {window_, kFirstPeriodMs};
    } else if (firstPeriod_) {
      expected = {window_, kLaterPeriodMs};
      firstPeriod_ = false;
    }
    firstPaint_ = false;
    const int sets = Follow(paint, &expected);
    if (sets != (expected.window != nullptr ? 1 : 0))
      fuzzing::Fail("the timer set " + std::to_string(sets) + " times at paint " +
                    std::to_string(paint));
  }

  // When the next tick is due, if the timer runs.
  std::optional<uint64_t> Due() const { return running_ ? std::optional(due_) : std::nullopt; }
  platform::Window window() const { return window_; }

 private:
  struct Expected {
    platform::Window window = nullptr;
    uint32_t period = 0;
  };

  // Goes through the events since the last call; answers the number of sets, or of kills when
  // no set is expected.
  int Follow(int paint, const Expected* expected) {
    const std::vector<simulated_windows::TimerEvent>& events = simulated_windows::TimerEvents();
    int counted = 0;
    for (; seen_ < events.size(); ++seen_) {
      const simulated_windows::TimerEvent& event = events[seen_];
      const std::string at = " at paint " + std::to_string(paint);
      if (event.id != 1)
        fuzzing::Fail("a timer event of another timer" + at);
      switch (event.kind) {
        case simulated_windows::TimerEventKind::kSet:
          if (expected == nullptr || event.window != expected->window ||
              event.period != expected->period)
            fuzzing::Fail("the timer set with " + std::to_string(event.period) + " ms" +
                          (expected != nullptr && event.window != expected->window
                               ? " on another window than the first balloon"
                               : "") +
                          at);
          running_ = true;
          period_ = event.period;
          due_ = event.time + event.period;
          ++counted;
          break;
        case simulated_windows::TimerEventKind::kFire:
          if (!running_ || event.window != window_ || event.time != due_)
            fuzzing::Fail("a tick at " + std::to_string(event.time) + " ms, due at " +
                          std::to_string(due_) + at);
          due_ += period_;
          break;
        case simulated_windows::TimerEventKind::kKill:
          if (expected != nullptr || event.window != window_)
            fuzzing::Fail("the timer stopped" + at);
          ++counted;
          break;
      }
    }
    return counted;
  }

  size_t seen_ = 0;
  platform::Window window_ = nullptr;
  bool firstPaint_ = true;
  bool firstPeriod_ = false;
  bool running_ = false;
  uint32_t period_ = 0;
  uint64_t due_ = 0;
};

// The local date at each paint, and what the calendar shown was drawn with, as the plug-in must
// judge at a tick whether the calendar is out of date.
class CalendarModel {
 public:
  struct Date {
    int32_t year;
    int32_t month;
    int32_t day;
  };

  explicit CalendarModel(const Plan& plan) : plan_(plan) {}

  // Sets the local date of paint `paint`: from the plan's first day on, a day later every 6
  // paints, and back to the first day after 12 of them, as a clock put back; none at 3 paints
  // of every 9 when the plan says so.
  void DateOf(int paint) {
    simulated_windows::StopFailingCalls();
    if (plan_.localDateFails && paint % 9 >= 6) {
      simulated_windows::FailCall(simulated_windows::PlatformCall::GetLocalDate, 1,
                                  simulated_windows::FailureMode::kFromTheNthOn);
      today_ = {};
      return;
    }
    const int32_t day = plan_.firstLocalDay + paint / 6 % 12;
    today_ = day <= 31 ? Date{2002, 12, day} : Date{2003, 1, day - 31};
    simulated_windows::SetLocalDate(today_->year, today_->month, today_->day);
  }

  // The boxes that a whole paint must draw now.
  fuzzing::CellBoxes Boxes(const MemoFile& file) const {
    fuzzing::CellBoxes boxes;
    if (!plan_.settings)
      return boxes;
    if (today_ && today_->year == 2002)
      boxes.today = today_->day;
    boxes.marks = file.Marks().sure;
    boxes.maybeMarks = file.Marks().maybe;
    return boxes;
  }

  // A whole paint drew the calendar with today and the days marked.
  void DrewCalendar(uint32_t marked) {
    settingsSaved_ = false;
    known_ = true;
    stale_ = false;
    framedBy_ = today_;
    marked_ = marked;
  }
  // The settings file was saved again, with the same keys: the next paint reads it.
  void SettingsSaved() { settingsSaved_ = true; }
  // A paint of the memo alone found the memo's marks of `file`, and the settings read again
  // when they were saved since the paint before.
  void DrewMemoAlone(const MemoFile& file) {
    const bool settingsRead = settingsSaved_;
    settingsSaved_ = false;
    if (!known_ || stale_)
      return;
    if (settingsRead) {
      stale_ = true;
      return;
    }
    const reference::MemoMarks marks = file.Marks();
    if (marks.maybe != 0)
      known_ = false;  // the plug-in may have found either
    else
      stale_ = marks.sure != marked_;
  }
  // After a registration the plug-in starts again.
  void Registered() { known_ = false; }

  // What a tick must invalidate: the memo text, or the whole balloon when the calendar shown is
  // out of date; nothing known while what the plug-in holds is not.
  std::optional<platform::Rect> TickRepaints(const platform::Rect& memoText) const {
    if (!plan_.settings)
      return memoText;
    if (!known_)
      return std::nullopt;
    const auto key = [](const std::optional<Date>& date) {
      return date ? *reference::DayNumber(date->year, date->month, date->day) : int64_t{0};
    };
    return stale_ || key(today_) != key(framedBy_) ? plan_.content : memoText;
  }

 private:
  const Plan& plan_;
  std::optional<Date> today_;
  bool known_ = false;
  bool stale_ = false;
  bool settingsSaved_ = false;
  std::optional<Date> framedBy_;
  uint32_t marked_ = 0;
};

// One paint: by the host's own call, through the device context of a balloon (or one of its
// own when it has none) with the reach of the plan; or by a timer tick, which paints the
// balloon it runs on at once, as the host paints on WM_PAINT.
struct PaintResult {
  bool memoAlone;
  platform::Rect content;
};

class Painter {
 public:
  Painter(const Plan& plan, Windows& windows, TimerModel& timer, const CalendarModel& calendar)
      : plan_(plan), windows_(windows), timer_(timer), calendar_(calendar) {}

  // The host's WM_PAINT of a balloon: it paints what the tick invalidated.
  void HandlePaintOf(Balloon& balloon) {
    simulated_windows::SetPaintHandler(balloon.host.window(), [this, &balloon] {
      const std::vector<simulated_windows::Invalidation>& invalidated =
          simulated_windows::Invalidations();
      fuzzing::Check(!invalidated.empty(), "a tick invalidates before it paints");
      const simulated_windows::Invalidation& last = invalidated.back();
      const platform::Rect memoText = MemoTextRect(plan_.content);
      const std::optional<platform::Rect> wanted = calendar_.TickRepaints(memoText);
      const bool either = !wanted && (last.rect == memoText || last.rect == plan_.content);
      if (last.window != balloon.host.window() || !(either || last.rect == wanted) || last.erase)
        fuzzing::Fail(wanted && *wanted == plan_.content
                          ? "a tick after the calendar went out of date invalidated the memo text"
                          : "a tick invalidated another rectangle than the memo text");
      ClipBox reach;
      if (plan_.beginPaint)
        reach = {platform::ClipRegion::kSimple, last.rect};
      Run(balloon.host.dc(), reach,
          [&] { return Draw(balloon.host.dc().handle(), plan_.content); });
      ++ticks_;
    });
  }

  PaintResult Paint(bool byTick) {
    const std::optional<uint64_t> due = timer_.Due();
    if (byTick && due) {
      const int ticksBefore = ticks_;
      simulated_windows::Advance(*due - simulated_windows::Now());
      fuzzing::Check(ticks_ == ticksBefore + 1, "a tick paints once");
      return last_;
    }
    const platform::Rect memoText = MemoTextRect(plan_.content);
    const platform::Window window = windows_.BalloonAt(plan_.drawOn);
    simulated_windows::RecordingDeviceContext& dc =
        window != nullptr ? windows_.Find(window)->host.dc() : spare_;
    Run(dc, HostsReach(plan_, memoText), [&] { return Draw(dc.handle(), plan_.content); });
    return last_;
  }

 private:
  template <typename DrawCall>
  void Run(simulated_windows::RecordingDeviceContext& dc, const ClipBox& reach, DrawCall draw) {
    dc.SetClipBox(reach.region, reach.box);
    simulated_windows::ClearOperations();
    const simulated_windows::DcState before = dc.state();
    const int32_t result = draw();
    fuzzing::CheckPaint(result, before, dc, windows_.HostObjects());
    windows_.CheckHostObjects();
    dc.SetClipBox(platform::ClipRegion::kSimple, kWholeSurface);
    last_ = {MemoAlone(reach, MemoTextRect(plan_.content)), plan_.content};
  }

  const Plan& plan_;
  Windows& windows_;
  TimerModel& timer_;
  const CalendarModel& calendar_;
  simulated_windows::RecordingDeviceContext spare_;
  int ticks_ = 0;
  PaintResult last_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeaderBytes)
    return 0;
  const Plan plan = ReadPlan(data);
  const platform::Rect memoText = MemoTextRect(plan.content);
  const int64_t perPaint = LinesPerPaint(memoText);

  fuzzing::StartIteration();
  simulated_windows::SetRecording(true);
  if (plan.settings) {
    simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), "plugins\\MEQ_QWA.dll");
    fuzzing::WriteSandboxFile(kSettingsName, kSettings);
  }
  MemoFile first;
  first.name = kMemoName;
  first.bytes = MakeMemo(ReadShape(data, data + kHeaderBytes, size - kHeaderBytes));
  first.Save();
  MemoFile twin;
  twin.name = kTwinName;
  MemoFile* shown = &first;
  {
    Windows windows(plan);
    TimerModel timer;
    CalendarModel calendar(plan);
    Painter painter(plan, windows, timer, calendar);
    const auto openBalloon = [&] { painter.HandlePaintOf(windows.OpenBalloon()); };
    for (int i = 0; i < plan.balloons; ++i)
      openBalloon();
    const auto close = [&](platform::Window window) {
      if (window == nullptr)
        return;
      windows.Close(window);
      timer.Closed(window);
    };
    bool fromTop = true;  // the next paint is the first after a registration
    const auto registerShown = [&](MemoFile* memo, const char* hostPath) {
      const int32_t result = RegistTargetFile(hostPath);
      fuzzing::CheckRegistration(result);
      fuzzing::Check(result == 1, "December 2002 registers");
      timer.Registered(windows);
      calendar.Registered();
      shown = memo;
      fromTop = true;
    };
    registerShown(&first, kMemoName);

    int64_t drawnBytes = 0;
    int64_t offset = 0;
    // The sequence ends two paints after the memo came round to its top, once the file has
    // changed and the windows have been dealt with for the last time.
    const bool changes = plan.change != Change::kNone;
    const bool twoPaintsOn = plan.change == Change::kDelete || plan.change == Change::kTwinAndBack;
    int lastEvent = changes ? plan.changeAt + (twoPaintsOn ? 2 : 0) : -1;
    for (const auto& event : plan.events) {
      if (event.kind != WindowEvent::kNone)
        lastEvent = std::max(lastEvent, event.at);
    }
    int paintsSinceWrap = -1;  // -1: no wrap since the last change
    for (int paint = 0; paint < kMostPaints; ++paint) {
      const bool toTwin = plan.change == Change::kTwin || plan.change == Change::kTwinAndBack;
      if (changes && paint == plan.changeAt) {
        if (plan.settings) {
          // The same keys saved again: a paint of the memo alone that reads them has the next
          // tick repaint the whole balloon.
          fuzzing::WriteSandboxFile(kSettingsName, std::string(kSettings) + "; saved again\r\n");
          calendar.SettingsSaved();
        }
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
      for (const auto& event : plan.events) {
        if (event.at != paint)
          continue;
        switch (event.kind) {
          case WindowEvent::kNone:
            break;
          case WindowEvent::kOpenBalloon:
            openBalloon();
            break;
          case WindowEvent::kCloseTimersBalloon:
            close(windows.Find(timer.window()) != nullptr ? timer.window() : windows.BalloonAt(0));
            break;
          case WindowEvent::kCloseTopBalloon:
            close(windows.BalloonAt(0));
            break;
          case WindowEvent::kRaiseBottomBalloon:
            windows.RaiseBottomBalloon();
            break;
          case WindowEvent::kOpenPlainWindow:
            windows.OpenOther(simulated_windows::Owner::kCallingThread, false);
            break;
          case WindowEvent::kOpenForeignMarkedWindow:
            windows.OpenOther(simulated_windows::Owner::kAnotherThread, true);
            break;
          case WindowEvent::kCloseEveryBalloon:
            while (windows.BalloonAt(0) != nullptr)
              close(windows.BalloonAt(0));
            break;
        }
      }
      const MemoFile& file = *shown;
      if (paint > lastEvent && paintsSinceWrap >= 2)
        break;

      const int64_t lines = file.Lines();
      if (fromTop)
        offset = 0;
      fromTop = false;
      if (drawnBytes > kDrawnBytesBudget)
        break;
      const bool byTick = plan.paintSource == 1 || (plan.paintSource == 2 && paint % 2 == 1) ||
                          (plan.paintSource == 3 && paint % 8 != 0);
      calendar.DateOf(paint);
      const PaintResult painted = painter.Paint(byTick);
      timer.Painted(paint, windows);
      CheckMemoLines(file, memoText, paint, offset);
      if (painted.memoAlone) {
        fuzzing::CheckNothingButMemoLines();
        calendar.DrewMemoAlone(file);
      } else {
        calendar.DrewCalendar(
            fuzzing::CheckPaintedMonth(2002, 12, painted.content, calendar.Boxes(file)));
      }
      fuzzing::CheckPaintedPanels(painted.content, painted.memoAlone);
      // A memo that cannot be read keeps its place; one that has no line left starts again.
      const bool drew = offset < lines;
      for (int64_t line = offset; line < std::min(offset + perPaint, lines); ++line)
        drawnBytes += static_cast<int64_t>(file.memo.lines[static_cast<size_t>(line)].size()) + 1;
      if (file.exists)
        offset = drew ? offset + 1 : 0;
      if (file.exists && !drew)
        paintsSinceWrap = 0;
      else if (paintsSinceWrap >= 0)
        ++paintsSinceWrap;
    }
  }
  simulated_windows::SetRecording(false);
  simulated_windows::ClearOperations();
  fuzzing::EndIteration();
  return 0;
}
