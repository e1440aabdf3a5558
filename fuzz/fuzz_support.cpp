#include "fuzz/fuzz_support.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "plugin/plugin_state.h"

namespace fuzzing {
namespace {

// Declared ahead because the two functions need each other: SandboxDirectory registers this one
// for exit, and this one asks it for the path.
void RemoveSandbox();

const std::string& SandboxDirectory() {
  static const std::string directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "meq-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so `pattern` holds the real directory name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
      abort();
    return pattern;
  }();
  // Registered after `directory` is made, so it runs before the string goes away.
  static const bool removedAtExit = std::atexit(RemoveSandbox) == 0;
  (void)removedAtExit;
  return directory;
}

// Runs at normal exit only: abort calls no atexit handlers, so the directory stays on disk after a
// finding.
void RemoveSandbox() {
  std::error_code ignored;
  std::filesystem::remove_all(SandboxDirectory(), ignored);
}

// Plain stdio: this runs for every registration a fuzzer makes.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  // A missing file gives nullopt, while an empty one gives an empty string.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
    return std::nullopt;
  std::string bytes;
  char chunk[4096];
  // A file of 10000 bytes arrives as 4096, 4096 and 1808, and the next read of 0 ends the loop.
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    bytes.append(chunk, got);
  std::fclose(file);
  return bytes;
}

}  // namespace

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    abort();
  }
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "wrong answer: %s\n", what.c_str());
  abort();
}

void WriteSandboxFile(const std::string& bareName, const std::string& bytes) {
  std::FILE* file = std::fopen((SandboxDirectory() + "/" + bareName).c_str(), "wb");
  Check(file != nullptr, "the sandbox takes a file");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  // Each write gets a last-write time of its own, as the file system's clock may not tick
  // between two iterations: the plug-in takes a file of the same size and time as unchanged.
  static std::filesystem::file_time_type writeTime = std::filesystem::file_time_type::clock::now();
  // If the first call starts from 12:00:00, the third write is stamped 12:00:03, however little
  // real time has passed.
  writeTime += std::chrono::seconds(1);
  std::error_code ignored;
  std::filesystem::last_write_time(SandboxDirectory() + "/" + bareName, writeTime, ignored);
}

void WriteSandboxFileWithTimeOf(const std::string& bareName, const std::string& bytes,
                                const std::string& sameTimeAs) {
  // This write stamps a new time of its own, so the shared time has to be set after it.
  WriteSandboxFile(bareName, bytes);
  std::error_code failed;
  const auto time = std::filesystem::last_write_time(SandboxDirectory() + "/" + sameTimeAs, failed);
  Check(!failed, "the file whose time is taken exists");
  std::filesystem::last_write_time(SandboxDirectory() + "/" + bareName, time, failed);
  Check(!failed, "the sandbox takes a last-write time");
}

void RemoveSandboxFile(const std::string& bareName) {
  std::error_code ignored;
  std::filesystem::remove(SandboxDirectory() + "/" + bareName, ignored);
}

std::optional<std::string> ReadSandboxFile(const std::string& bareName) {
  return ReadWholeFile(SandboxDirectory() + "/" + bareName);
}

std::map<std::string, std::string> SandboxFiles() {
  std::map<std::string, std::string> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(SandboxDirectory(), ignored))
    files.emplace(entry.path().filename().string(), ReadWholeFile(entry.path()).value_or(""));
  return files;
}

void EmptySandbox() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(SandboxDirectory(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

void StartIteration() {
  static unsigned iterations = 0;
  // The 256th, 512th and so on start with an empty directory; the others still see files of
  // earlier iterations unless these are overwritten or removed.
  if (++iterations % 256 == 0)
    EmptySandbox();
  simulated_windows::ResetSimulation();
  simulated_windows::SetFileSandbox(SandboxDirectory().c_str());
  simulated_windows::SetRecording(false);
  // The values of a freshly mapped image: each iteration loads the plug-in anew.
  pluginState = kInitialPluginState;
  host_sim::LoadPlugin();
}

void EndIteration() {
  host_sim::UnloadPlugin();
  Check(simulated_windows::LiveAllocations() == 0,
        "no heap block outlives the plug-in: unload releases the path and the grid");
  Check(simulated_windows::LiveDrawingObjects() == 0, "no drawing object outlives its paint");
  Check(simulated_windows::RefusedDeletions() == 0, "no object is deleted while selected");
  // The simulation frees what it kept of this iteration now (the windows closed, their paint
  // handlers), not at the next one: an iteration that allocates more than it frees is run again
  // by libFuzzer to look for a leak.
  simulated_windows::ResetSimulation();
}

void CheckRegistration(int32_t result) {
  Check(result == 0 || result == 1, "RegistTargetFile answers 0 or 1");
  // The fuzzers' hosts never take a balloon's mark away, so the timer is stopped, not left to
  // stop itself at its next tick.
  Check(simulated_windows::RunningTimers() == 0, "registration stops the refresh timer");
  Check(simulated_windows::LiveAllocations() <= 2, "a registration keeps the path and the grid");
}

namespace {

// Timer events already looked at by CheckPaint.
size_t timerEventsSeen = 0;

}  // namespace

void CheckPaint(int32_t result, const simulated_windows::DcState& before,
                const simulated_windows::RecordingDeviceContext& dc, int64_t hostObjects) {
  Check(result == 1, "Draw answers 1");
  simulated_windows::DcState after = dc.state();
  after.textColour = before.textColour;
  Check(after == before, "the device context is restored");
  Check(simulated_windows::LiveDrawingObjects() == hostObjects,
        "no drawing object alive after a paint but the host's");
  Check(simulated_windows::RefusedDeletions() == 0, "no object deleted while selected");
  const std::vector<simulated_windows::TimerEvent>& events = simulated_windows::TimerEvents();
  if (timerEventsSeen > events.size())
    timerEventsSeen = 0;  // the simulation was reset
  for (; timerEventsSeen < events.size(); ++timerEventsSeen) {
    const simulated_windows::TimerEvent& event = events[timerEventsSeen];
    if (event.kind == simulated_windows::TimerEventKind::kSet)
      Check(simulated_windows::FindTimer(event.window, event.id).has_value(),
            "a timer set at a paint runs on a window of the host");
  }
}

namespace {

constexpr platform::Colour kHostPenColour = platform::Rgb(1, 2, 3);
constexpr platform::Colour kHostBrushColour = platform::Rgb(4, 5, 6);

}  // namespace

HostPenAndBrush::HostPenAndBrush(simulated_windows::RecordingDeviceContext& dc)
    : dc_(dc),
      pen_(platform::CreatePen(platform::kPenSolid, 1, kHostPenColour)),
      brush_(platform::CreateSolidBrush(kHostBrushColour)),
      displacedPen_(platform::SelectObject(dc.handle(), pen_)),
      displacedBrush_(platform::SelectObject(dc.handle(), brush_)) {
  Check(pen_ != nullptr && brush_ != nullptr && displacedPen_ != nullptr &&
            displacedBrush_ != nullptr,
        "the host selects a pen and a brush of its own");
}

HostPenAndBrush::~HostPenAndBrush() {
  platform::SelectObject(dc_.handle(), displacedPen_);
  platform::SelectObject(dc_.handle(), displacedBrush_);
  platform::DeleteObject(pen_);
  platform::DeleteObject(brush_);
}

void HostPenAndBrush::CheckKept() const {
  Check(dc_.state().pen == pen_ && dc_.state().brush == brush_,
        "the host's own pen and brush are selected after the paint");
  const simulated_windows::ObjectInfo* pen = simulated_windows::DescribeObject(pen_);
  const simulated_windows::ObjectInfo* brush = simulated_windows::DescribeObject(brush_);
  Check(pen != nullptr && !pen->deleted && brush != nullptr && !brush->deleted,
        "the host's own pen and brush are alive after the paint");
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == simulated_windows::OpKind::kDeleteObject)
      Check(op.object != pen_ && op.object != brush_, "a paint deletes none of the host's objects");
  }
}

}  // namespace fuzzing
