// One paint of a registered month with a memo of 10^6 lines, scrolled to different offsets, on the
// simulated host with recording switched off. What a paint costs should not depend on how far
// the memo has scrolled.
//
// Each offset is reached by setting the scroll offset and painting once (which reads the memo up
// to there); the timed paints then go on from that offset, one line further each, as the timer
// moves them.
//
// The first paint after a save reads the memo again from its top to the current line: timed at
// line 999,000, each time after the memo was given a new last-write time; beside it, what
// reading those bytes alone takes, in reads of 64 KiB as the plug-in reads them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host_sim/balloon_host.h"
#include "platform/portable/simulated_windows.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

namespace {

constexpr int32_t kMemoLines = 1000000;
// The line of the first paint after a save.
constexpr int32_t kFarLine = kMemoLines - 1000;
// Paints timed at each offset: few enough that the last offset stays inside the memo.
constexpr int kTimedPaints = 200;

// The memo file, written once per process into a temporary directory.
class LongMemo {
 public:
  LongMemo() {
    std::string pattern = (std::filesystem::temp_directory_path() / "meq-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      std::abort();
    dir_ = pattern;
    std::ofstream memo(dir_ / "200212.MEQ", std::ios::binary);
    for (int32_t i = 0; i < kMemoLines; ++i) {
      if (i == kFarLine)
        farLineOffset_ = static_cast<size_t>(memo.tellp());
      memo << "memo line " << i << ": \x83\x81\x83\x82\r\n";
    }
  }
  ~LongMemo() { std::filesystem::remove_all(dir_); }
  std::string HostPath() const {
    return simulated_windows::HostPath((dir_ / "200212.MEQ").string());
  }
  std::string NativePath() const { return (dir_ / "200212.MEQ").string(); }
  size_t FarLineOffset() const { return farLineOffset_; }
  // As an editor's save that leaves the bytes as they were.
  void GiveNewWriteTime() const {
    saved_ += std::chrono::seconds(1);
    std::filesystem::last_write_time(dir_ / "200212.MEQ", saved_);
  }

 private:
  std::filesystem::path dir_;
  size_t farLineOffset_ = 0;
  mutable std::filesystem::file_time_type saved_ = std::filesystem::file_time_type::clock::now();
};

const LongMemo& Memo() {
  static const LongMemo memo;
  return memo;
}

// Runs `paints` with the memo registered and the simulated host's balloon, once the first paint
// has started the timer and a second one has gone to line `line`.
template <typename Paints>
void WithMemoAtLine(int32_t line, Paints paints) {
  const std::string path = Memo().HostPath();
  simulated_windows::ResetSimulation();
  simulated_windows::SetRecording(false);
  pluginState = kInitialPluginState;
  host_sim::LoadPlugin();
  if (RegistTargetFile(path.c_str()) != 1)
    std::abort();
  {
    host_sim::BalloonHost host;
    host.Paint();  // starts the timer
    pluginState.memoScrollOffset = line;
    host.Paint();  // reaches the line, and has the file's pages in memory
    paints(host);
  }
  host_sim::UnloadPlugin();
}

void BM_MemoPaintAtOffset(benchmark::State& state) {
  WithMemoAtLine(static_cast<int32_t>(state.range(0)), [&](host_sim::BalloonHost& host) {
    for (auto _ : state)
      Draw(host.dc().handle(), host.content());
  });
  state.counters["offset"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MemoPaintAtOffset)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(kMemoLines - 1000)
    ->Iterations(kTimedPaints)
    ->Unit(benchmark::kMicrosecond);

// Repetitions of one first paint each, reported as their median.
constexpr int kSaves = 15;

void BM_FirstPaintAfterSave(benchmark::State& state) {
  WithMemoAtLine(kFarLine, [&](host_sim::BalloonHost& host) {
    for (auto _ : state) {
      pluginState.memoScrollOffset = kFarLine;
      Memo().GiveNewWriteTime();
      const auto start = std::chrono::steady_clock::now();
      Draw(host.dc().handle(), host.content());
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  });
  state.SetLabel("goal <= 3 ms at line 999,000");
}
BENCHMARK(BM_FirstPaintAfterSave)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kSaves)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_ReadingTheBytesBeforeTheLine(benchmark::State& state) {
  static uint8_t buffer[64 * 1024];
  const LongMemo& memo = Memo();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(memo.NativePath().c_str(), "rb");
    if (file == nullptr)
      std::abort();
    for (size_t read = 0; read < memo.FarLineOffset();)
      read += std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel("the same bytes read, nothing else done");
}
BENCHMARK(BM_ReadingTheBytesBeforeTheLine)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kSaves)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
