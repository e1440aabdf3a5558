// One whole paint of a registered month with a 20-line memo, on the simulated host with
// recording switched off; the paint of a tick, whose device context reaches the memo text
// rectangle only, as BeginPaint's does after the tick invalidated it; and a whole tick, the
// timer's callback with the paint it has the host make, without a settings file and with
// month=current.
//
//   paint_bench                      Google Benchmark: time per paint, whole and of a tick, and
//                                    per tick
//   paint_bench --paints N [--tick | --every-key]
//                                    just N whole paints, paints of a tick, or whole paints with
//                                    every settings key on, for counting instructions under
//                                    callgrind (tools/bench does that with --toggle-collect=Draw)
//   paint_bench --ticks N [--month-current]
//                                    just N ticks, without a settings file or with month=current
//                                    (tools/bench counts them with --toggle-collect of the
//                                    callback)
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host_sim/balloon_host.h"
#include "platform/portable/simulated_windows.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"
#include "plugin/refresh_timer.h"

namespace {

// Registers December 2002 in a temporary directory, with a memo of 20 lines; the plug-in's
// module lies in the same directory, with the settings file given (none when empty).
class PaintScene {
 public:
  explicit PaintScene(const std::string& settings = "", const std::string& firstLines = "") {
    std::string pattern = (std::filesystem::temp_directory_path() / "meq-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      std::abort();
    dir_ = pattern;
    std::ofstream memo(dir_ / "200212.MEQ", std::ios::binary);
    memo << firstLines;
    for (int i = 1; i <= 20; ++i)
      memo << "memo line " << i << ": \x83\x81\x83\x82\n";
    memo.close();
    if (!settings.empty())
      std::ofstream(dir_ / "MEQ_QWA.ini", std::ios::binary) << settings;
    simulated_windows::ResetSimulation();
    simulated_windows::SetModuleFilePath(
        host_sim::SimulatedModule(), simulated_windows::HostPath((dir_ / "MEQ_QWA.dll").string()));
    simulated_windows::SetRecording(false);
    // The balloon after the reset, which takes every window away.
    host_ = std::make_unique<host_sim::BalloonHost>();
    pluginState = kInitialPluginState;
    host_sim::LoadPlugin();
    const std::string path = simulated_windows::HostPath((dir_ / "200212.MEQ").string());
    if (RegistTargetFile(path.c_str()) != 1)
      std::abort();
    host_->Paint();  // the first paint starts the timer; later ones are the steady state
    host_->Paint();
  }
  ~PaintScene() {
    host_sim::UnloadPlugin();
    host_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Paint() { Draw(host_->dc().handle(), host_->content()); }
  // One tick of the refresh timer: the callback has the host repaint what it invalidated, which
  // the host does through a device context that reaches the memo text rectangle (ClipToTheMemo).
  void Tick() { RefreshTimerProc(host_->window(), 0x113, kRefreshTimerId, 0); }
  // From now on the device context reaches the memo text rectangle only.
  void ClipToTheMemo() {
    host_->dc().SetClipBox(platform::ClipRegion::kSimple, pluginState.memoRect);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<host_sim::BalloonHost> host_;
};

void BM_WholePaint(benchmark::State& state) {
  PaintScene scene;
  for (auto _ : state)
    scene.Paint();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholePaint);

// The same paint under the current law, with days off of every year and single dates.
void BM_WholePaintCurrentLaw(benchmark::State& state) {
  PaintScene scene(
      "[calendar]\nholidays=current\n[daysoff]\n12-29\n12-30\n12-31\n01-02\n01-03\n"
      "2002-12-27\n2003-05-06\n");
  for (auto _ : state)
    scene.Paint();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholePaintCurrentLaw);

// Every key of the settings file on: the current law with days off, today framed (the simulated
// local date is in the month shown), the memo's dates marked, Monday first and every colour
// chosen.
const char kEveryKey[] =
    "[calendar]\nholidays=current\ntoday=mark\nweekstart=monday\n[memo]\nmarks=on\n"
    "[colours]\nholiday=#F00000\nsubstitute=0,128,0\nsaturday=#0000FF\nsunday=#F00000\n"
    "weekday=#FFFFFF\ncaption=#FFFFFF\nmemo=#FFF800\npanel=#000000\ntoday=#00FFFF\n"
    "mark=#FF8000\n[daysoff]\n12-29\n12-30\n12-31\n01-02\n01-03\n2002-12-27\n";
const char kDatedLines[] = "12/3 x\n12/24 party\n25\x93\xfa y\n";

void BM_WholePaintEveryKey(benchmark::State& state) {
  PaintScene scene(kEveryKey, kDatedLines);
  for (auto _ : state)
    scene.Paint();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholePaintEveryKey);

void BM_TickPaint(benchmark::State& state) {
  PaintScene scene;
  scene.ClipToTheMemo();
  for (auto _ : state)
    scene.Paint();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickPaint);

// The calendar turns its page by itself: today's month, the registered one here (the simulated
// local date, 11 December 2002, lies in it), so that each tick asks the date, finds the month
// unchanged and has the memo alone repainted, as every tick does in a month but the one at its end.
const char kMonthCurrent[] = "[calendar]\nmonth=current\n";

// A scene whose ticks come as they come to the balloon: the timer's callback, then its paint.
PaintScene* TickScene(bool monthCurrent) {
  auto* scene = new PaintScene(monthCurrent ? kMonthCurrent : "");
  scene->ClipToTheMemo();
  return scene;
}

void BM_Tick(benchmark::State& state) {
  PaintScene* scene = TickScene(false);
  for (auto _ : state)
    scene->Tick();
  state.SetItemsProcessed(state.iterations());
  delete scene;
}
BENCHMARK(BM_Tick);

void BM_TickMonthCurrent(benchmark::State& state) {
  PaintScene* scene = TickScene(true);
  for (auto _ : state)
    scene->Tick();
  state.SetItemsProcessed(state.iterations());
  delete scene;
}
BENCHMARK(BM_TickMonthCurrent);

}  // namespace

int main(int argc, char** argv) {
  const bool tick = argc == 4 && std::strcmp(argv[3], "--tick") == 0;
  const bool everyKey = argc == 4 && std::strcmp(argv[3], "--every-key") == 0;
  if ((argc == 3 || tick || everyKey) && std::strcmp(argv[1], "--paints") == 0) {
    PaintScene scene(everyKey ? kEveryKey : "", everyKey ? kDatedLines : "");
    if (tick)
      scene.ClipToTheMemo();
    const long paints = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < paints; ++i)
      scene.Paint();
    std::printf("%ld paints\n", paints);
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--ticks") == 0) {
    const bool monthCurrent = argc == 4 && std::strcmp(argv[3], "--month-current") == 0;
    PaintScene* scene = TickScene(monthCurrent);
    const long ticks = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < ticks; ++i)
      scene->Tick();
    delete scene;
    std::printf("%ld ticks\n", ticks);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
