// Reading back what a paint did on the simulated host's recording device context.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/portable/simulated_windows.h"
#include "tests/oracles/month_colours.h"

namespace recorded {

std::vector<simulated_windows::Operation> OfKind(simulated_windows::OpKind kind);

struct DrawnText {
  std::string text;
  platform::Rect rect;  // as passed, in the cell's logical coordinates
  int32_t deviceLeft;   // where the rectangle's (0, 0) landed: minus the window origin
  int32_t deviceTop;
  platform::Colour colour;  // the text colour it was drawn in
  uint32_t format;
  simulated_windows::TextEncoding encoding;  // drawn through DrawTextCp932 or DrawTextUtf8
};
std::vector<DrawnText> Texts();

// The texts drawn through the memo panel's format (single line, no prefix, not centred).
std::vector<DrawnText> MemoLines();
// The bytes of each of them.
std::vector<std::string> MemoLineTexts();

// What the recorded paint put on the device context, one line per panel (its corners, the
// colours of its pen and brush, and whether they were the host's) and per text (its bytes, its
// place on the device, its colour and format), in the order drawn. Two paints with the same
// picture look the same; the handles and calls in between do not count.
using Picture = std::vector<std::string>;
Picture PaintedPicture();

// The day numbers drawn in the day cells of a paint whose content rectangle began at `top`:
// the cell texts below the weekday row, in the order drawn.
std::vector<DrawnText> DayCells(int32_t top);

// The captions drawn (the month shown, such as 02年12月), in the order drawn: one for each whole
// paint of a month.
std::vector<std::string> Captions();

// Whether what was recorded is the not-recognised message alone, drawn over the whole content
// rectangle, as a paint without a month draws it.
bool OnlyTheMessage(const platform::Rect& content);

// The text colour of a day cell of the colour named.
platform::Colour TextColourOf(DayColour colour);

}  // namespace recorded

namespace platform {
// Readable rectangles in failure messages.
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace platform
