#include "tests/sim_fixture/recorded_paint.h"

namespace recorded {

std::vector<simulated_windows::Operation> OfKind(simulated_windows::OpKind kind) {
  std::vector<simulated_windows::Operation> found;
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == kind)
      found.push_back(op);
  }
  return found;
}

std::vector<DrawnText> Texts() {
  std::vector<DrawnText> texts;
  for (const simulated_windows::Operation& op : OfKind(simulated_windows::OpKind::kDrawText)) {
    texts.push_back(
        {op.text, op.rect, -op.state.originX, -op.state.originY, op.state.textColour, op.format});
  }
  return texts;
}

std::vector<DrawnText> MemoLines() {
  std::vector<DrawnText> lines;
  for (const DrawnText& text : Texts()) {
    if (text.format == (platform::kDtSingleLine | platform::kDtNoPrefix))
      lines.push_back(text);
  }
  return lines;
}

std::vector<DrawnText> DayCells(int32_t top) {
  std::vector<DrawnText> cells;
  for (const DrawnText& text : Texts()) {
    if (text.deviceTop >= top + 36 && text.rect.right == 24)
      cells.push_back(text);
  }
  return cells;
}

platform::Colour TextColourOf(DayColour colour) {
  const TextRgb rgb = RgbOf(colour);
  return platform::Rgb(rgb.red, rgb.green, rgb.blue);
}

}  // namespace recorded

namespace platform {
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
}  // namespace platform
