// Arbitrary bytes as registration paths, each followed by paints: the first byte chooses how many
// paths the rest is cut into (at 0x00 bytes) and how often each is painted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const unsigned paints = data[0] & 3;
  const bool failAllocation = (data[0] & 4) != 0;
  const bool singleByteCodePage = (data[0] & 8) != 0;
  std::vector<std::string> paths(1);
  for (size_t at = 1; at < size; ++at) {
    if (data[at] == 0) {
      paths.emplace_back();
    } else {
      paths.back().push_back(static_cast<char>(data[at]));
    }
  }

  fuzzing::StartIteration();
  if (singleByteCodePage)
    portable::SetCodePage(portable::CodePage::kSingleByte);
  portable::BalloonHost host;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (failAllocation)
      portable::FailAllocationNumber(static_cast<int64_t>(i % 3) + 1);
    fuzzing::CheckRegistration(RegistTargetFile(paths[i].c_str()));
    for (unsigned paint = 0; paint < paints; ++paint) {
      const portable::DcState before = host.dc().state();
      fuzzing::CheckPaint(Draw(host.dc().handle(), host.content()), before, host.dc());
      portable::Advance(700);
    }
  }
  fuzzing::EndIteration();
  return 0;
}
