#include "tests/sim_fixture/recorded_paint.h"

#include <string>

#include "tests/oracles/cp932_text.h"
#include "tests/oracles/japanese_texts.h"

namespace recorded {

std::vector<simulated_windows::Operation> OfKind(simulated_windows::OpKind kind) {
  std::vector<simulated_windows::Operation> found;
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == kind)
      found.push_back(op);
  }
  return found;
}

namespace {

// Minus a window origin, which may be anywhere: negated in 64 bits and wrapped to 32 as the
// device's coordinates wrap.
int32_t Negated(int32_t origin) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(-int64_t{origin})));
}

}  // namespace

std::vector<DrawnText> Texts() {
  std::vector<DrawnText> texts;
  for (const simulated_windows::Operation& op : OfKind(simulated_windows::OpKind::kDrawText)) {
    texts.push_back({op.text, op.rect, Negated(op.state.originX), Negated(op.state.originY),
                     op.state.textColour, op.format, op.encoding});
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

std::vector<std::string> MemoLineTexts() {
  std::vector<std::string> texts;
  for (const DrawnText& line : MemoLines())
    texts.push_back(line.text);
  return texts;
}

namespace {

std::string ColourOf(platform::DrawingObject object) {
  const simulated_windows::ObjectInfo* info = simulated_windows::DescribeObject(object);
  if (info == nullptr)
    return "none";
  return (info->stock ? "host's " : "") + std::to_string(info->colour);
}

}  // namespace

Picture PaintedPicture() {
  Picture picture;
  for (const simulated_windows::Operation& op : simulated_windows::Operations()) {
    if (op.kind == simulated_windows::OpKind::kRoundRect) {
      picture.push_back("panel " + std::to_string(op.rect.left) + "," +
                        std::to_string(op.rect.top) + "," + std::to_string(op.rect.right) + "," +
                        std::to_string(op.rect.bottom) + " pen " + ColourOf(op.state.pen) +
                        " brush " + ColourOf(op.state.brush));
    } else if (op.kind == simulated_windows::OpKind::kDrawText) {
      // On the device, a logical coordinate is moved by minus the window origin (in 64 bits,
      // as the origin may be anywhere).
      const auto device = [](int32_t logical, int32_t origin) {
        return std::to_string(int64_t{logical} - origin);
      };
      picture.push_back(
          "text " + op.text + " at " + device(op.rect.left, op.state.originX) + "," +
          device(op.rect.top, op.state.originY) + "," + device(op.rect.right, op.state.originX) +
          "," + device(op.rect.bottom, op.state.originY) + " colour " +
          std::to_string(op.state.textColour) + " format " + std::to_string(op.format) +
          " encoding " + std::to_string(static_cast<int>(op.encoding)));
    }
  }
  return picture;
}

std::vector<DrawnText> DayCells(int32_t top) {
  std::vector<DrawnText> cells;
  for (const DrawnText& text : Texts()) {
    if (text.deviceTop >= top + 36 && text.rect.right == 24)
      cells.push_back(text);
  }
  return cells;
}

std::vector<std::string> Captions() {
  std::vector<std::string> captions;
  for (const DrawnText& text : Texts()) {
    if (text.format == (platform::kDtSingleLine | platform::kDtCenter))
      captions.push_back(text.text);
  }
  return captions;
}

bool OnlyTheMessage(const platform::Rect& content) {
  const std::vector<simulated_windows::Operation>& ops = simulated_windows::Operations();
  return ops.size() == 1 && ops[0].kind == simulated_windows::OpKind::kDrawText &&
         ops[0].text == reference::Cp932(japanese::kNotRecognisedMessage) &&
         ops[0].rect == content && ops[0].format == platform::kDtLeftTop;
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
