// One paint of a registered month with a memo of 10^6 lines, scrolled to different offsets, on the
// simulated host with recording switched off. What a paint costs should not depend on how far
// the memo has scrolled.
//
// Each offset is reached by setting the scroll offset and painting once (which reads the memo up
// to there); the timed paints then go on from that offset, one line further each, as the timer
// moves them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host_sim/balloon_host.h"
#include "platform/portable/simulated_host.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

namespace {

constexpr int32_t kMemoLines = 1000000;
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
    for (int32_t i = 0; i < kMemoLines; ++i)
      memo << "memo line " << i << ": \x83\x81\x83\x82\r\n";
  }
  ~LongMemo() { std::filesystem::remove_all(dir_); }
  std::string HostPath() const { return portable::HostPath((dir_ / "200212.MEQ").string()); }

 private:
  std::filesystem::path dir_;
};

const LongMemo& Memo() {
  static const LongMemo memo;
  return memo;
}

void BM_MemoPaintAtOffset(benchmark::State& state) {
  const std::string path = Memo().HostPath();
  portable::ResetSimulation();
  portable::SetRecording(false);
  pluginState = kInitialPluginState;
  portable::LoadPlugin();
  if (RegistTargetFile(path.c_str()) != 1)
    std::abort();
  {
    portable::BalloonHost host;
    host.Paint();  // starts the timer
    pluginState.memoScrollOffset = static_cast<int32_t>(state.range(0));
    host.Paint();  // reaches the offset
    for (auto _ : state)
      Draw(host.dc().handle(), host.content());
  }
  portable::UnloadPlugin();
  state.counters["offset"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MemoPaintAtOffset)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(kMemoLines - 1000)
    ->Iterations(kTimedPaints)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
