/*
 * Keeps one shared date source and calls it afresh on every request, caching nothing.
 */
#include "utc_clock.h"

namespace {

UtcDateSource installedSource = nullptr;

}  // namespace

void SetUtcDateSource(UtcDateSource source) {
  installedSource = source;
}

UtcDate CurrentUtcDate() {
  return installedSource != nullptr ? installedSource() : UtcDate{0, 0, 0};
}
