#include "utc_clock.h"

#include <ctime>

namespace {

UtcDateSource installedSource = nullptr;

UtcDate CLibraryUtcDate() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  const std::tm* utc = std::gmtime(&now);
  if (utc != nullptr)
    parts = *utc;
  return UtcDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

}  // namespace

void SetUtcDateSource(UtcDateSource source) {
  installedSource = source;
}

UtcDate CurrentUtcDate() {
  return installedSource != nullptr ? installedSource() : CLibraryUtcDate();
}
