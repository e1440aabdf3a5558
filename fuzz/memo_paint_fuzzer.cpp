// Arbitrary memo contents and content rectangles through Draw: the first 16 bytes are the
// rectangle (left, top, right, bottom), the rest is the memo file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

namespace {

int32_t ReadInt32(const uint8_t* bytes) {
  uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 16)
    return 0;
  const platform::Rect content{ReadInt32(data), ReadInt32(data + 4), ReadInt32(data + 8),
                               ReadInt32(data + 12)};
  const std::string memo(reinterpret_cast<const char*>(data + 16), size - 16);

  fuzzing::StartIteration();
  fuzzing::WriteSandboxFile("200212.MEQ", memo);
  fuzzing::Check(RegistTargetFile("200212.MEQ") == 1, "December 2002 registers");
  portable::BalloonHost host(content);
  for (int paint = 0; paint < 3; ++paint) {
    const portable::DcState before = host.dc().state();
    fuzzing::CheckPaint(Draw(host.dc().handle(), content), before, host.dc());
    fuzzing::Check(pluginState.memoScrollOffset >= 0, "the memo offset stays a line index");
    portable::Advance(2500);
  }
  fuzzing::EndIteration();
  return 0;
}
