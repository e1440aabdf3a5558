// What the plug-in's reader made of a settings file, in the form of the reference reading
// (tests/oracles/settings_reference.h), so that the two compare field by field: the tests of the
// table of keys and the settings fuzzer take it from here.
#pragma once

#include <string>

#include "plugin/settings.h"
#include "tests/oracles/settings_reference.h"

namespace settings_check {

inline reference::Settings AsReference(const BalloonSettings& settings) {
  reference::Settings written;
  written.currentLaw = settings.holidays == HolidayRules::kCurrentLaw;
  written.markToday = settings.markToday;
  written.markMemoDates = settings.markMemoDates;
  written.weekStart = settings.weekStart;
  written.weekStartOfLocale = settings.weekStartOfLocale;
  written.monthOfToday = settings.monthShown == MonthShown::kToday;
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

inline std::string Describe(const reference::Settings& settings) {
  std::string text = settings.currentLaw ? "current law," : "2002 rules,";
  text += settings.markToday ? " today framed," : "";
  text += settings.markMemoDates ? " memo marks," : "";
  text += settings.monthOfToday ? " today's month," : "";
  text += " week from day " + std::to_string(settings.weekStart) +
          (settings.weekStartOfLocale ? " (the locale's)," : ",");
  for (const auto& [key, colour] : settings.colours)
    text += " " + key + "=" + std::to_string(colour) + ",";
  text += " " + std::to_string(settings.everyYear.size()) + " days of every year, " +
          std::to_string(settings.dates.size()) + " dates";
  return text;
}

}  // namespace settings_check
