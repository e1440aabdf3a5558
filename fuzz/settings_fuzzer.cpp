// Settings files of any bytes and any length. Each input is read as the text of the settings
// file and compared with the reference reading (tests/oracles/settings_reference.h); then it is
// written as MEQ_QWA.ini beside the simulated plug-in's module, a month is painted, and the
// settings that paint was made with must be the reference's again, the file closed and nothing
// leaked.
//
// Input: the whole input is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugin/exports.h"
#include "plugin/settings_file.h"
#include "tests/oracles/settings_reference.h"

namespace {

reference::Settings Written(const CalendarSettings& settings) {
  reference::Settings written;
  written.currentLaw = settings.holidays == HolidayRules::kCurrentLaw;
  written.markToday = settings.markToday;
  written.markMemoDates = settings.markMemoDates;
  written.weekStart = settings.weekStart;
  for (int32_t k = 0; k < kColourKeyCount; ++k) {
    if (settings.colours.Has(static_cast<ColourKey>(k)))
      written.colours[reference::ColourKeys()[k]] = settings.colours.colour[k];
  }
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      if ((settings.daysOff.EveryYear(month) >> day) & 1)
        written.everyYear.insert({month, day});
    }
  }
  for (int32_t i = 0; i < settings.daysOff.dateCount(); ++i)
    written.dates.insert(settings.daysOff.dates()[i]);
  return written;
}

std::string Describe(const reference::Settings& settings) {
  std::string text = settings.currentLaw ? "current law," : "2002 rules,";
  text += settings.markToday ? " today framed," : "";
  text += settings.markMemoDates ? " memo marks," : "";
  text += " week from day " + std::to_string(settings.weekStart) + ",";
  for (const auto& [key, colour] : settings.colours)
    text += " " + key + "=" + std::to_string(colour) + ",";
  text += " " + std::to_string(settings.everyYear.size()) + " days of every year, " +
          std::to_string(settings.dates.size()) + " dates";
  return text;
}

void Compare(const CalendarSettings& got, const reference::Settings& expected, const char* how) {
  const reference::Settings read = Written(got);
  if (!(read == expected))
    fuzzing::Fail(std::string(how) + ": " + Describe(read) +
                  "; the reference: " + Describe(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  const reference::Settings expected = reference::ReadSettings(file);

  // The text alone, as the reader hands it over: at most its first 64 KiB.
  auto settings = std::make_unique<CalendarSettings>();
  const size_t read = std::min(size, kSettingsTextMaxBytes);
  ReadSettingsText(data, read, size > read, settings.get());
  Compare(*settings, expected, "the text");

  // The file beside the module, as a paint finds it.
  fuzzing::StartIteration();
  simulated_windows::SetModuleFilePath(host_sim::SimulatedModule(), "plugins\\MEQ_QWA.dll");
  fuzzing::WriteSandboxFile("plugins_MEQ_QWA.ini", file);
  fuzzing::CheckRegistration(RegistTargetFile("memo\\200905.MEQ"));
  simulated_windows::RecordingDeviceContext dc;
  const simulated_windows::DcState before = dc.state();
  fuzzing::CheckPaint(Draw(dc.handle(), {0, 0, 420, 160}), before, dc);
  Compare(SettingsInForce(), expected, "the file at a paint");
  fuzzing::Check(simulated_windows::OpenFiles() == 0,
                 "the settings file is closed after the paint");
  fuzzing::Check(fuzzing::ReadSandboxFile("plugins_MEQ_QWA.ini") == file,
                 "the settings file is never written");
  fuzzing::EndIteration();
  return 0;
}
