// Day-number conversions: the closed forms of the calendar model against std::chrono's civil
// calendar (year_month_day to and from sys_days, moved to day number 1 = 1 January of year 1)
// and against the year-by-year walk. All three work on the same pre-generated random dates of
// the years 1 to 9999, one conversion per benchmark iteration. After the runs, the ratios:
// ours/chrono (goal: at most 1.1) and walk/ours (goal: at least 100), in both directions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "tests/calendar/year_walk.h"

namespace {

namespace chr = std::chrono;

constexpr int32_t kUnixEpochDayNumber = 719163;  // 1 January 1970
constexpr int32_t kLastDayNumber = 3652059;      // 31 December 9999
constexpr size_t kSampleCount = 1 << 16;         // a power of two: indices wrap by masking

struct Sample {
  int32_t year, month, day;
  int32_t dayNumber;
};

std::vector<Sample> RandomSamples() {
  std::mt19937 generator(20030109);
  std::uniform_int_distribution<int32_t> dayNumbers(1, kLastDayNumber);
  std::vector<Sample> samples(kSampleCount);
  for (Sample& s : samples) {
    s.dayNumber = dayNumbers(generator);
    const chr::year_month_day date{chr::sys_days{chr::days{s.dayNumber - kUnixEpochDayNumber}}};
    s.year = static_cast<int32_t>(static_cast<int>(date.year()));
    s.month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
    s.day = static_cast<int32_t>(static_cast<unsigned>(date.day()));
  }
  return samples;
}

int32_t ChronoDayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  return chr::sys_days{date}.time_since_epoch().count() + kUnixEpochDayNumber;
}

void ChronoDateFromDayNumber(int32_t dayNumber, int32_t& year, int32_t& month, int32_t& day) {
  const chr::year_month_day date{chr::sys_days{chr::days{dayNumber - kUnixEpochDayNumber}}};
  year = static_cast<int32_t>(static_cast<int>(date.year()));
  month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
  day = static_cast<int32_t>(static_cast<unsigned>(date.day()));
}

using ToNumber = int32_t (*)(int32_t, int32_t, int32_t);
using ToDate = void (*)(int32_t, int32_t&, int32_t&, int32_t&);

// The conversion is a template argument, so each is called directly: std::chrono's inline
// functions are inlined into the loop as in any user's code, ours are called in the library.
template <ToNumber convert>
void RegisterToNumber(const char* name, const std::vector<Sample>& samples) {
  benchmark::RegisterBenchmark(name, [&samples](benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
      const Sample& s = samples[i++ & (kSampleCount - 1)];
      benchmark::DoNotOptimize(convert(s.year, s.month, s.day));
    }
    state.SetItemsProcessed(state.iterations());
  })->Unit(benchmark::kNanosecond);
}

template <ToDate convert>
void RegisterToDate(const char* name, const std::vector<Sample>& samples) {
  benchmark::RegisterBenchmark(name, [&samples](benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
      int32_t year = 0, month = 0, day = 0;
      convert(samples[i++ & (kSampleCount - 1)].dayNumber, year, month, day);
      benchmark::DoNotOptimize(year);
      benchmark::DoNotOptimize(month);
      benchmark::DoNotOptimize(day);
    }
    state.SetItemsProcessed(state.iterations());
  })->Unit(benchmark::kNanosecond);
}

// The console output as usual, and the CPU time per call of each benchmark for the ratios.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  RecordingReporter() : ConsoleReporter(OO_None) {}  // plain text, for logs as for terminals
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        nanosecondsPerCall[run.benchmark_name()] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanosecondsPerCall;
};

void PrintRatio(const RecordingReporter& reporter, const char* label, const std::string& slower,
                const std::string& faster, const char* goal) {
  const auto s = reporter.nanosecondsPerCall.find(slower);
  const auto f = reporter.nanosecondsPerCall.find(faster);
  if (s == reporter.nanosecondsPerCall.end() || f == reporter.nanosecondsPerCall.end())
    return;
  std::printf("  %-34s %10.2f   (%s)\n", label, s->second / f->second, goal);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Sample> samples = RandomSamples();
  for (const Sample& s : samples) {  // all three agree on every sample before anything is timed
    int32_t y = 0, m = 0, d = 0;
    DateFromDayNumber(s.dayNumber, y, m, d);
    if (DayNumberFromDate(s.year, s.month, s.day) != s.dayNumber || y != s.year || m != s.month ||
        d != s.day || ChronoDayNumberFromDate(s.year, s.month, s.day) != s.dayNumber) {
      std::fprintf(stderr, "conversions disagree on day number %d\n", s.dayNumber);
      return 1;
    }
  }

  RegisterToNumber<DayNumberFromDate>("DayNumberFromDate/ours", samples);
  RegisterToNumber<ChronoDayNumberFromDate>("DayNumberFromDate/chrono", samples);
  RegisterToNumber<WalkedDayNumberFromDate>("DayNumberFromDate/walk", samples);
  RegisterToDate<DateFromDayNumber>("DateFromDayNumber/ours", samples);
  RegisterToDate<ChronoDateFromDayNumber>("DateFromDayNumber/chrono", samples);
  RegisterToDate<WalkedDateFromDayNumber>("DateFromDayNumber/walk", samples);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\nRatios of CPU time per call:\n");
  PrintRatio(reporter, "DayNumberFromDate ours/chrono", "DayNumberFromDate/ours",
             "DayNumberFromDate/chrono", "goal <= 1.1");
  PrintRatio(reporter, "DayNumberFromDate walk/ours", "DayNumberFromDate/walk",
             "DayNumberFromDate/ours", "goal >= 100");
  PrintRatio(reporter, "DateFromDayNumber ours/chrono", "DateFromDayNumber/ours",
             "DateFromDayNumber/chrono", "goal <= 1.1");
  PrintRatio(reporter, "DateFromDayNumber walk/ours", "DateFromDayNumber/walk",
             "DateFromDayNumber/ours", "goal >= 100");
  return 0;
}
