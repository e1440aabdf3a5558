// Day-number conversions: the closed forms of the calendar model against std::chrono's civil
// calendar (year_month_day to and from sys_days, moved to day number 1 = 1 January of year 1),
// against a plain transcription of Neri and Schneider's date-to-number formula (for the years of
// the samples only) and against the year-by-year walk. All work on the same pre-generated random
// dates of the years 1 to 9999, in three harnesses:
// - one call: one conversion per benchmark iteration, of the next sample;
// - batch: a loop over an array of kBatchSize samples (64 KB, within L2) per benchmark iteration,
//   each result handed to DoNotOptimize;
// - sweep: a loop over all kSampleCount samples (1 MB, beyond L2) per benchmark iteration, every
//   result folded into a checksum, as a caller that uses each result does. The checksum rotates
//   before each result is added, which no compiler turns into a sum of vectors, so that here too
//   each conversion is done on its own, as the plug-in does them, one date at a time.
// None of the conversions is vectorised across samples. Each benchmark runs kRepetitions times,
// the repetitions of all in a random order; after the runs, the ratios of the medians of CPU time
// per conversion, each beside its goal.
//
//   calendar_conversion_bench                  the benchmarks and the ratios
//   calendar_conversion_bench --instructions   one batch of each conversion in a function of its
//                                              own, for counting instructions under callgrind
//                                              (tools/bench does that with --toggle-collect)
#include <benchmark/benchmark.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calendar/day_number.h"
#include "tests/oracles/year_walk.h"

namespace {

namespace chr = std::chrono;

constexpr int32_t kUnixEpochDayNumber = 719163;  // 1 January 1970
constexpr int32_t kLastDayNumber = 3652059;      // 31 December 9999
constexpr size_t kSampleCount = 1 << 16;         // a power of two: indices wrap by masking
constexpr size_t kBatchSize = 4096;              // 64 KB of samples
constexpr int kRepetitions = 7;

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

// Neri and Schneider's day number of a date as their paper gives it, with nothing around it: no
// check of the date, and 32-bit products, which hold for the years up to some 2.9 million. January
// and February move to months 13 and 14 by arithmetic, without a branch that random dates would
// mispredict.
int32_t PlainNeriSchneiderDayNumberFromDate(int32_t year, int32_t month, int32_t day) {
  const uint32_t janFeb = static_cast<uint32_t>(month) < 3 ? 1 : 0;
  const uint32_t marchYear = static_cast<uint32_t>(year) - janFeb;
  const uint32_t marchMonth = static_cast<uint32_t>(month) + 12 * janFeb;
  const uint32_t centuries = marchYear / 100;
  const uint32_t daysBeforeYear = 1461 * marchYear / 4 - centuries + centuries / 4;
  const uint32_t daysBeforeMonth = (979 * marchMonth - 2919) / 32;
  return static_cast<int32_t>(daysBeforeYear + daysBeforeMonth + static_cast<uint32_t>(day) - 306);
}

using ToNumber = int32_t (*)(int32_t, int32_t, int32_t);
using ToDate = void (*)(int32_t, int32_t&, int32_t&, int32_t&);

// The conversion is a template argument, so each is called directly and inlined into the loop:
// std::chrono's functions and ours alike are inline in their headers.
template <ToNumber convert>
void OneCallToNumber(benchmark::State& state, const std::vector<Sample>& samples) {
  size_t i = 0;
  for (auto _ : state) {
    const Sample& s = samples[i++ & (kSampleCount - 1)];
    benchmark::DoNotOptimize(convert(s.year, s.month, s.day));
  }
  state.SetItemsProcessed(state.iterations());
}

template <ToDate convert>
void OneCallToDate(benchmark::State& state, const std::vector<Sample>& samples) {
  size_t i = 0;
  for (auto _ : state) {
    int32_t year = 0, month = 0, day = 0;
    convert(samples[i++ & (kSampleCount - 1)].dayNumber, year, month, day);
    benchmark::DoNotOptimize(year);
    benchmark::DoNotOptimize(month);
    benchmark::DoNotOptimize(day);
  }
  state.SetItemsProcessed(state.iterations());
}

template <ToNumber convert>
void BatchToNumber(const Sample* batch) {
  for (size_t i = 0; i < kBatchSize; ++i) {
    const int32_t dayNumber = convert(batch[i].year, batch[i].month, batch[i].day);
    benchmark::DoNotOptimize(dayNumber);
  }
}

template <ToDate convert>
void BatchToDate(const Sample* batch) {
  for (size_t i = 0; i < kBatchSize; ++i) {
    int32_t year = 0, month = 0, day = 0;
    convert(batch[i].dayNumber, year, month, day);
    benchmark::DoNotOptimize(year);
    benchmark::DoNotOptimize(month);
    benchmark::DoNotOptimize(day);
  }
}

// Every sample's result, folded into one checksum; one date's fields are distinct bits of it.
inline uint32_t Folded(uint32_t checksum, uint32_t value) {
  return std::rotl(checksum, 1) + value;
}
inline uint32_t DateBits(int32_t year, int32_t month, int32_t day) {
  return static_cast<uint32_t>(year) << 9 | static_cast<uint32_t>(month) << 5 |
         static_cast<uint32_t>(day);
}

template <ToNumber convert>
uint32_t SweepToNumber(const std::vector<Sample>& samples) {
  uint32_t checksum = 0;
  for (const Sample& s : samples)
    checksum = Folded(checksum, static_cast<uint32_t>(convert(s.year, s.month, s.day)));
  return checksum;
}

template <ToDate convert>
uint32_t SweepToDate(const std::vector<Sample>& samples) {
  uint32_t checksum = 0;
  for (const Sample& s : samples) {
    int32_t year = 0, month = 0, day = 0;
    convert(s.dayNumber, year, month, day);
    checksum = Folded(checksum, DateBits(year, month, day));
  }
  return checksum;
}

template <uint32_t (*sweep)(const std::vector<Sample>&)>
void Sweeps(benchmark::State& state, const std::vector<Sample>& samples) {
  for (auto _ : state)
    benchmark::DoNotOptimize(sweep(samples));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSampleCount));
}

// Successive batches take successive slices of the samples.
template <void (*batchOf)(const Sample*)>
void Batches(benchmark::State& state, const std::vector<Sample>& samples) {
  size_t first = 0;
  for (auto _ : state) {
    batchOf(samples.data() + first);
    first = (first + kBatchSize) & (kSampleCount - 1);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBatchSize));
}

using Harness = void (*)(benchmark::State&, const std::vector<Sample>&);

void Register(const std::string& name, Harness harness, const std::vector<Sample>& samples,
              int repetitions) {
  benchmark::RegisterBenchmark(
      name.c_str(), [harness, &samples](benchmark::State& state) { harness(state, samples); })
      ->Unit(benchmark::kNanosecond)
      ->Repetitions(repetitions)
      ->ReportAggregatesOnly(true);
}

struct Harnesses {
  Harness oneCall, batch, sweep;
};

// Ours and chrono's in all three harnesses, and the plain formula's where there is one; the walk
// takes some 10 microseconds a call, so one call and one repetition of it are plenty beside them.
void RegisterConversion(const std::string& conversion, Harnesses ours, Harnesses chrono,
                        const Harnesses* plain, Harness walkOneCall,
                        const std::vector<Sample>& samples) {
  Register(conversion + "/one call/ours", ours.oneCall, samples, kRepetitions);
  Register(conversion + "/one call/chrono", chrono.oneCall, samples, kRepetitions);
  Register(conversion + "/one call/walk", walkOneCall, samples, 1);
  Register(conversion + "/batch/ours", ours.batch, samples, kRepetitions);
  Register(conversion + "/batch/chrono", chrono.batch, samples, kRepetitions);
  Register(conversion + "/sweep/ours", ours.sweep, samples, kRepetitions);
  Register(conversion + "/sweep/chrono", chrono.sweep, samples, kRepetitions);
  if (plain != nullptr) {
    Register(conversion + "/one call/plain", plain->oneCall, samples, kRepetitions);
    Register(conversion + "/batch/plain", plain->batch, samples, kRepetitions);
    Register(conversion + "/sweep/plain", plain->sweep, samples, kRepetitions);
  }
}

// The console output as usual, and the median time per conversion of each benchmark.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  RecordingReporter() : ConsoleReporter(OO_None) {}  // plain text, for logs as for terminals
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A benchmark of several repetitions reports their aggregates only; one of a single
      // repetition reports that run.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((median || run.run_type == Run::RT_Iteration) && !run.error_occurred) {
        const auto items = run.counters.find("items_per_second");
        if (items != run.counters.end() && items->second.value > 0)
          nanosecondsPerConversion[run.run_name.function_name] = 1e9 / items->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanosecondsPerConversion;
};

void PrintRatio(const RecordingReporter& reporter, const std::string& slower,
                const std::string& faster, const char* goal) {
  const auto s = reporter.nanosecondsPerConversion.find(slower);
  const auto f = reporter.nanosecondsPerConversion.find(faster);
  if (s == reporter.nanosecondsPerConversion.end() || f == reporter.nanosecondsPerConversion.end())
    return;
  const std::string label = slower + " / " + faster.substr(faster.rfind('/') + 1);
  std::printf("  %-46s %6.2f   (%s)\n", label.c_str(), s->second / f->second, goal);
}

// One batch of each conversion, each in a function of its own for callgrind to count.
__attribute__((noinline)) void CountOursToNumber(const Sample* batch) {
  BatchToNumber<DayNumberFromDate>(batch);
}
__attribute__((noinline)) void CountChronoToNumber(const Sample* batch) {
  BatchToNumber<ChronoDayNumberFromDate>(batch);
}
__attribute__((noinline)) void CountPlainToNumber(const Sample* batch) {
  BatchToNumber<PlainNeriSchneiderDayNumberFromDate>(batch);
}
__attribute__((noinline)) void CountOursToDate(const Sample* batch) {
  BatchToDate<DateFromDayNumber>(batch);
}
__attribute__((noinline)) void CountChronoToDate(const Sample* batch) {
  BatchToDate<ChronoDateFromDayNumber>(batch);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Sample> samples = RandomSamples();
  for (const Sample& s : samples) {  // all three agree on every sample before anything is timed
    int32_t y = 0, m = 0, d = 0;
    DateFromDayNumber(s.dayNumber, y, m, d);
    if (DayNumberFromDate(s.year, s.month, s.day) != s.dayNumber || y != s.year || m != s.month ||
        d != s.day || ChronoDayNumberFromDate(s.year, s.month, s.day) != s.dayNumber ||
        PlainNeriSchneiderDayNumberFromDate(s.year, s.month, s.day) != s.dayNumber) {
      std::fprintf(stderr, "conversions disagree on day number %d\n", s.dayNumber);
      return 1;
    }
  }
  // The sweeps' checksums agree too, so that each sweep has done every conversion in full.
  if (SweepToNumber<DayNumberFromDate>(samples) !=
          SweepToNumber<ChronoDayNumberFromDate>(samples) ||
      SweepToNumber<PlainNeriSchneiderDayNumberFromDate>(samples) !=
          SweepToNumber<ChronoDayNumberFromDate>(samples) ||
      SweepToDate<DateFromDayNumber>(samples) != SweepToDate<ChronoDateFromDayNumber>(samples)) {
    std::fprintf(stderr, "the sweeps' checksums disagree\n");
    return 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "--instructions") == 0) {
    CountOursToNumber(samples.data());
    CountChronoToNumber(samples.data());
    CountPlainToNumber(samples.data());
    CountOursToDate(samples.data());
    CountChronoToDate(samples.data());
    std::printf("%zu conversions each\n", kBatchSize);
    return 0;
  }

  const Harnesses plainToNumber{OneCallToNumber<PlainNeriSchneiderDayNumberFromDate>,
                                Batches<BatchToNumber<PlainNeriSchneiderDayNumberFromDate>>,
                                Sweeps<SweepToNumber<PlainNeriSchneiderDayNumberFromDate>>};
  RegisterConversion(
      "DayNumberFromDate",
      {OneCallToNumber<DayNumberFromDate>, Batches<BatchToNumber<DayNumberFromDate>>,
       Sweeps<SweepToNumber<DayNumberFromDate>>},
      {OneCallToNumber<ChronoDayNumberFromDate>, Batches<BatchToNumber<ChronoDayNumberFromDate>>,
       Sweeps<SweepToNumber<ChronoDayNumberFromDate>>},
      &plainToNumber, OneCallToNumber<WalkedDayNumberFromDate>, samples);
  RegisterConversion(
      "DateFromDayNumber",
      {OneCallToDate<DateFromDayNumber>, Batches<BatchToDate<DateFromDayNumber>>,
       Sweeps<SweepToDate<DateFromDayNumber>>},
      {OneCallToDate<ChronoDateFromDayNumber>, Batches<BatchToDate<ChronoDateFromDayNumber>>,
       Sweeps<SweepToDate<ChronoDateFromDayNumber>>},
      nullptr, OneCallToDate<WalkedDateFromDayNumber>, samples);

  // The repetitions of all benchmarks in a random order, so that a change in the machine's load
  // falls on ours and chrono's alike; flags on the command line come after and win.
  std::vector<char*> arguments(argv, argv + argc);
  char interleaved[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleaved);
  int argumentCount = static_cast<int>(arguments.size());
  benchmark::Initialize(&argumentCount, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
    return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // The same goals in every harness. Beside them, the date-to-number conversion, with its check
  // of the date's range, takes no longer than the plain formula, which has none.
  std::printf("\nRatios of the median CPU time per conversion:\n");
  for (const char* harness : {"one call", "batch", "sweep"}) {
    const std::string to = std::string("DayNumberFromDate/") + harness;
    const std::string from = std::string("DateFromDayNumber/") + harness;
    PrintRatio(reporter, to + "/ours", to + "/chrono", "goal <= 0.95");
    PrintRatio(reporter, to + "/ours", to + "/plain", "goal <= 1.00");
    PrintRatio(reporter, from + "/ours", from + "/chrono", "goal <= 0.85");
  }
  PrintRatio(reporter, "DayNumberFromDate/one call/walk", "DayNumberFromDate/one call/ours",
             "goal >= 100");
  PrintRatio(reporter, "DateFromDayNumber/one call/walk", "DateFromDayNumber/one call/ours",
             "goal >= 100");
  return 0;
}
