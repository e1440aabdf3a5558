// Drawing objects and recording device contexts.
#include <cstring>
#include <deque>
#include <vector>

#include "call_gate.h"
#include "platform.h"
#include "simulated_windows.h"
#include "simulation_internal.h"
#include "wrapping_math.h"

namespace simulated_windows {

// The surface of a device context that clips nothing, in device coordinates.
constexpr platform::Rect kWholeSurface{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};

struct RecordingDeviceContext::Impl {
  DcState state;
  std::vector<DcState> saved;  // SaveDC's stack; saved[k] is the state of level k + 1
  bool alive = true;
  platform::ClipRegion clipRegion = platform::ClipRegion::kSimple;
  platform::Rect clipBox = kWholeSurface;  // in device coordinates
};

namespace {

struct DrawingState {
  std::deque<ObjectInfo> objects;  // an object's handle is its index + 1
  std::vector<size_t> freeSlots;   // entries of deleted objects, reused as Windows reuses handles
  std::vector<RecordingDeviceContext::Impl*> contexts;
  std::vector<Operation> operations;
  bool recording = true;
  int64_t live = 0;
  int64_t refusedDeletions = 0;
  platform::DrawingObject stockPen = nullptr;
  platform::DrawingObject stockBrush = nullptr;
};

DrawingState& Drawing() {
  static DrawingState drawing;
  return drawing;
}

ObjectInfo* Object(platform::DrawingObject handle) {
  const uintptr_t index = reinterpret_cast<uintptr_t>(handle) - 1;
  auto& objects = Drawing().objects;
  return index < objects.size() ? &objects[index] : nullptr;
}

platform::DrawingObject NewObject(const ObjectInfo& info) {
  DrawingState& drawing = Drawing();
  size_t index;
  if (!drawing.freeSlots.empty()) {
    index = drawing.freeSlots.back();
    drawing.freeSlots.pop_back();
    drawing.objects[index] = info;
  } else {
    index = drawing.objects.size();
    drawing.objects.push_back(info);
  }
  return reinterpret_cast<platform::DrawingObject>(index + 1);
}

void MakeStockObjects() {
  DrawingState& drawing = Drawing();
  drawing.stockPen = NewObject({ObjectKind::kPen, platform::Rgb(0, 0, 0), 0, 1, true, false});
  drawing.stockBrush =
      NewObject({ObjectKind::kBrush, platform::Rgb(255, 255, 255), 0, 0, true, false});
}

RecordingDeviceContext::Impl* Context(platform::DeviceContext dc) {
  auto* impl = reinterpret_cast<RecordingDeviceContext::Impl*>(dc);
  if (impl == nullptr || !impl->alive)
    return nullptr;
  return impl;
}

Operation& Record(OpKind kind, RecordingDeviceContext::Impl* context) {
  static Operation discarded;
  DrawingState& drawing = Drawing();
  if (!drawing.recording) {
    discarded = Operation{};
    return discarded;
  }
  Operation& op = drawing.operations.emplace_back();
  op.kind = kind;
  op.dc = reinterpret_cast<platform::DeviceContext>(context);
  if (context != nullptr)
    op.state = context->state;
  return op;
}

bool IsSelectedAnywhere(platform::DrawingObject object) {
  for (const RecordingDeviceContext::Impl* context : Drawing().contexts) {
    if (context->state.pen == object || context->state.brush == object)
      return true;
  }
  return false;
}

// A creation as it is recorded, before the gate may fail it: with its colour and no object yet.
Operation& RecordCreation(OpKind kind, platform::Colour colour) {
  Operation& op = Record(kind, nullptr);
  op.colour = colour;
  return op;
}

platform::DrawingObject Create(Operation& op, const ObjectInfo& info) {
  platform::DrawingObject object = NewObject(info);
  ++Drawing().live;
  op.object = object;
  return object;
}

// DrawTextCp932 and DrawTextUtf8: the bytes as passed and the encoding they were drawn in;
// false when there is nothing to draw with or into.
bool RecordText(platform::DeviceContext dc, TextEncoding encoding, const char* text, int32_t length,
                platform::Rect* rect, uint32_t format) {
  auto* context = Context(dc);
  Operation& op = Record(OpKind::kDrawText, context);
  if (context == nullptr || text == nullptr || rect == nullptr)
    return false;
  const size_t bytes = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
  if (Drawing().recording)
    op.text.assign(text, bytes);
  op.encoding = encoding;
  op.rect = *rect;
  op.format = format;
  return true;
}

// What DrawText answers: the height of one line of the host's font, which the plug-in never
// reads.
constexpr int32_t kTextHeight = 12;

}  // namespace

RecordingDeviceContext::RecordingDeviceContext() : impl_(new Impl) {
  DrawingState& drawing = Drawing();
  if (drawing.stockPen == nullptr)
    MakeStockObjects();
  impl_->state = DcState{platform::Rgb(0, 0, 0), 0, 0, drawing.stockPen, drawing.stockBrush, 0};
  drawing.contexts.push_back(impl_);
}

RecordingDeviceContext::~RecordingDeviceContext() {
  auto& contexts = Drawing().contexts;
  std::erase(contexts, impl_);
  delete impl_;
}

platform::DeviceContext RecordingDeviceContext::handle() {
  return reinterpret_cast<platform::DeviceContext>(impl_);
}

const DcState& RecordingDeviceContext::state() const {
  return impl_->state;
}

void RecordingDeviceContext::SetClipBox(platform::ClipRegion region,
                                        const platform::Rect& deviceBox) {
  impl_->clipRegion = region;
  impl_->clipBox = deviceBox;
}

const ObjectInfo* DescribeObject(platform::DrawingObject object) {
  return Object(object);
}
int64_t LiveDrawingObjects() {
  return Drawing().live;
}
int64_t RefusedDeletions() {
  return Drawing().refusedDeletions;
}
const std::vector<Operation>& Operations() {
  return Drawing().operations;
}
void ClearOperations() {
  Drawing().operations.clear();
}
void SetRecording(bool on) {
  Drawing().recording = on;
}

namespace internal {

void ResetDrawing() {
  DrawingState& drawing = Drawing();
  drawing.operations.clear();
  drawing.recording = true;
  drawing.live = 0;
  drawing.refusedDeletions = 0;
  // Objects are kept (contexts made before may still select them); only new ones are counted.
  // Contexts made before the reset start over with the stock objects.
  for (RecordingDeviceContext::Impl* context : drawing.contexts) {
    context->state = DcState{platform::Rgb(0, 0, 0), 0, 0, drawing.stockPen, drawing.stockBrush, 0};
    context->saved.clear();
    context->clipRegion = platform::ClipRegion::kSimple;
    context->clipBox = kWholeSurface;
  }
}

}  // namespace internal
}  // namespace simulated_windows

namespace platform {

using simulated_windows::ObjectKind;
using simulated_windows::OpKind;

// Each drawing call is recorded before it passes the gate, so that the record shows the calls
// that failed as well.

DrawingObject CreateSolidBrush(Colour colour) {
  simulated_windows::Operation& op =
      simulated_windows::RecordCreation(OpKind::kCreateSolidBrush, colour);
  MEQ_PLATFORM_GATE(CreateSolidBrush);
  return simulated_windows::Create(op, {ObjectKind::kBrush, colour, 0, 0, false, false});
}

DrawingObject CreatePen(int32_t style, int32_t width, Colour colour) {
  simulated_windows::Operation& op = simulated_windows::RecordCreation(OpKind::kCreatePen, colour);
  MEQ_PLATFORM_GATE(CreatePen);
  return simulated_windows::Create(op, {ObjectKind::kPen, colour, style, width, false, false});
}

DrawingObject SelectObject(DeviceContext dc, DrawingObject object) {
  auto* context = simulated_windows::Context(dc);
  simulated_windows::ObjectInfo* info = simulated_windows::Object(object);
  simulated_windows::Operation& op = simulated_windows::Record(OpKind::kSelectObject, context);
  op.object = object;
  MEQ_PLATFORM_GATE(SelectObject);
  if (context == nullptr || info == nullptr || info->deleted)
    return nullptr;
  DrawingObject& slot = info->kind == ObjectKind::kPen ? context->state.pen : context->state.brush;
  DrawingObject previous = slot;
  slot = object;
  return previous;
}

bool DeleteObject(DrawingObject object) {
  simulated_windows::Operation& op = simulated_windows::Record(OpKind::kDeleteObject, nullptr);
  op.object = object;
  MEQ_PLATFORM_GATE(DeleteObject);
  simulated_windows::ObjectInfo* info = simulated_windows::Object(object);
  if (info == nullptr || info->deleted || info->stock)
    return false;
  if (simulated_windows::IsSelectedAnywhere(object)) {
    // Windows refuses to delete an object that is still selected: it would leak.
    ++simulated_windows::Drawing().refusedDeletions;
    return false;
  }
  info->deleted = true;
  --simulated_windows::Drawing().live;
  simulated_windows::Drawing().freeSlots.push_back(reinterpret_cast<uintptr_t>(object) - 1);
  return true;
}

bool RoundRect(DeviceContext dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
               int32_t ellipseWidth, int32_t ellipseHeight) {
  auto* context = simulated_windows::Context(dc);
  simulated_windows::Operation& op = simulated_windows::Record(OpKind::kRoundRect, context);
  op.rect = Rect{left, top, right, bottom};
  op.args[0] = ellipseWidth;
  op.args[1] = ellipseHeight;
  MEQ_PLATFORM_GATE(RoundRect);
  return context != nullptr;
}

Colour SetTextColor(DeviceContext dc, Colour colour) {
  auto* context = simulated_windows::Context(dc);
  simulated_windows::Operation& op = simulated_windows::Record(OpKind::kSetTextColor, context);
  op.colour = colour;
  MEQ_PLATFORM_GATE(SetTextColor);
  if (context == nullptr)
    return 0xFFFFFFFF;  // CLR_INVALID
  Colour previous = context->state.textColour;
  context->state.textColour = colour;
  return previous;
}

int32_t DrawTextCp932(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                      uint32_t format) {
  const bool drawn = simulated_windows::RecordText(dc, simulated_windows::TextEncoding::kCp932,
                                                   text, length, rect, format);
  MEQ_PLATFORM_GATE(DrawTextCp932);
  return drawn ? simulated_windows::kTextHeight : 0;
}

int32_t DrawTextUtf8(DeviceContext dc, const char* text, int32_t length, Rect* rect,
                     uint32_t format) {
  const bool drawn = simulated_windows::RecordText(dc, simulated_windows::TextEncoding::kUtf8, text,
                                                   length, rect, format);
  MEQ_PLATFORM_GATE(DrawTextUtf8);
  return drawn ? simulated_windows::kTextHeight : 0;
}

int32_t SaveDC(DeviceContext dc) {
  auto* context = simulated_windows::Context(dc);
  simulated_windows::Record(OpKind::kSaveDC, context);
  MEQ_PLATFORM_GATE(SaveDC);
  if (context == nullptr)
    return 0;
  context->saved.push_back(context->state);
  context->state.saveDepth = static_cast<int32_t>(context->saved.size());
  return context->state.saveDepth;
}

bool RestoreDC(DeviceContext dc, int32_t savedState) {
  auto* context = simulated_windows::Context(dc);
  simulated_windows::Operation& op = simulated_windows::Record(OpKind::kRestoreDC, context);
  op.args[0] = savedState;
  MEQ_PLATFORM_GATE(RestoreDC);
  if (context == nullptr)
    return false;
  const int32_t depth = static_cast<int32_t>(context->saved.size());
  const int32_t level = savedState < 0 ? depth + 1 + savedState : savedState;
  if (level < 1 || level > depth)
    return false;
  context->state = context->saved[static_cast<size_t>(level - 1)];
  context->saved.resize(static_cast<size_t>(level - 1));
  return true;
}

ClipRegion GetClipBox(DeviceContext dc, Rect* box) {
  MEQ_PLATFORM_GATE(GetClipBox);
  auto* context = simulated_windows::Context(dc);
  if (context == nullptr || box == nullptr || context->clipRegion == ClipRegion::kError)
    return ClipRegion::kError;
  if (context->clipRegion == ClipRegion::kNull) {
    *box = Rect{0, 0, 0, 0};
    return ClipRegion::kNull;
  }
  // Logical coordinates are the device's moved by the window origin.
  const simulated_windows::DcState& state = context->state;
  *box = Rect{WrappingAdd(context->clipBox.left, state.originX),
              WrappingAdd(context->clipBox.top, state.originY),
              WrappingAdd(context->clipBox.right, state.originX),
              WrappingAdd(context->clipBox.bottom, state.originY)};
  return context->clipRegion;
}

bool OffsetWindowOrg(DeviceContext dc, int32_t dx, int32_t dy) {
  auto* context = simulated_windows::Context(dc);
  simulated_windows::Operation& op = simulated_windows::Record(OpKind::kOffsetWindowOrg, context);
  op.args[0] = dx;
  op.args[1] = dy;
  MEQ_PLATFORM_GATE(OffsetWindowOrg);
  if (context == nullptr)
    return false;
  context->state.originX = WrappingAdd(context->state.originX, dx);
  context->state.originY = WrappingAdd(context->state.originY, dy);
  return true;
}

}  // namespace platform
