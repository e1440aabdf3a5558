#include "painting/memo_ticker.h"

#include <cstring>

#include "painting/balloon_layout.h"
#include "painting/palette.h"
#include "platform/wrapping_math.h"
#include "plugin/plugin_state.h"

namespace {

// One read gives at most 511 bytes: a longer line of the file shows as several memo lines.
constexpr int32_t kMemoLineBufferSize = 512;

// Memo lines are the user's own text: '&' is shown, not taken as an accelerator prefix.
constexpr uint32_t kMemoLineFormat = platform::kDtSingleLine | platform::kDtNoPrefix;

}  // namespace

void DrawMemoLines(platform::DeviceContext dc, platform::Rect* memoTextRect) {
  // Lines that still fit below the first one; the last of them is clipped at the bottom.
  const int64_t height = static_cast<int64_t>(memoTextRect->bottom) - memoTextRect->top;
  int64_t linesLeft = height / kMemoLineHeight + 1;

  platform::SetTextColor(dc, kMemoYellow);
  platform::File memo = platform::OpenFile(pluginState.targetPath, "r");
  if (memo == nullptr)
    return;

  char line[kMemoLineBufferSize];
  bool drawn = false;
  for (int64_t index = 0; platform::ReadLine(line, sizeof line, memo) != nullptr; ++index) {
    if (index < pluginState.memoScrollOffset)
      continue;
    size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n')
      --length;
    platform::DrawTextCp932(dc, line, static_cast<int32_t>(length), memoTextRect, kMemoLineFormat);
    drawn = true;
    memoTextRect->top = WrappingAdd(memoTextRect->top, kMemoLineHeight);
    if (--linesLeft < 0)
      break;
  }
  platform::CloseFile(memo);

  pluginState.memoScrollOffset = drawn ? pluginState.memoScrollOffset + 1 : 0;
}
