#include "painting/memo_ticker.h"

#include <cstring>

#include "painting/balloon_layout.h"
#include "platform/wrapping_math.h"
#include "plugin/plugin_state.h"

namespace {

// Memo lines are the user's own text: '&' is shown, not taken as an accelerator prefix.
constexpr uint32_t kMemoLineFormat = platform::kDtSingleLine | platform::kDtNoPrefix;

}  // namespace

void DrawMemoLines(platform::DeviceContext dc, platform::Rect* memoTextRect,
                   platform::Colour colour, const char* path, MemoMonth marksOf) {
  // Lines that still fit below the first one; the last of them is clipped at the bottom.
  const int64_t height = static_cast<int64_t>(memoTextRect->bottom) - memoTextRect->top;
  int64_t linesLeft = height / kMemoLineHeight + 1;

  platform::SetTextColor(dc, colour);
  MemoReading memo;
  if (!StartMemoLines(path, marksOf, pluginState.memoScrollOffset, &memo))
    return;

  MemoLine line;
  bool drawn = false;
  while (NextMemoLine(&memo, &line)) {
    // The line is taken as a zero-terminated text, so it ends at its first NUL byte.
    size_t length = strnlen(line.text, line.length);
    if (length > 0 && line.text[length - 1] == '\n')
      --length;
    const auto draw =
        line.encoding == MemoEncoding::kUtf8 ? &platform::DrawTextUtf8 : &platform::DrawTextCp932;
    draw(dc, line.text, static_cast<int32_t>(length), memoTextRect, kMemoLineFormat);
    drawn = true;
    memoTextRect->top = WrappingAdd(memoTextRect->top, kMemoLineHeight);
    if (--linesLeft < 0)
      break;
  }

  pluginState.memoScrollOffset = drawn ? pluginState.memoScrollOffset + 1 : 0;
}
