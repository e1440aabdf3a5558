// What a whole paint of the balloon draws, as a reference written from what the balloon shows:
// for a registered month its caption, its weekday row and its day cells, each text in its colour
// and cell; for a path that names no month the one message. The texts come from the shared
// oracles: the caption from the styles' printf formats, the layout from std::chrono and the
// colours from the holiday reference of the published years.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace fuzzing {

// Compares the texts that the recorded operations of one whole paint drew, apart from the memo
// lines, with the month's picture in the content rectangle. Colours are compared for the
// published years only; elsewhere the texts and their places.
void CheckPaintedMonth(int64_t year, int32_t month, const platform::Rect& content);

// The paint of a registration that made no grid: the message alone, in the content rectangle.
void CheckPaintedMessage(const platform::Rect& content);

}  // namespace fuzzing
