// Arbitrary bytes as registration paths, each followed by paints: the first byte chooses how many
// paths the rest is cut into (at 0x00 bytes) and how often each is painted.
//
// Every registration is compared with a reference parse of the path written out below: the
// result, the heap blocks it keeps (the path's copy and the month's grid, by their sizes) and the
// companion files made in the sandbox; and every paint with the picture of the month registered
// (fuzz/painted_picture.h): the caption, the weekday row and the day cells, each text in its
// colour and place, or the message when the path names no month. The last registration is
// painted once more at the end, so that its month shows even without paints of its own.
//
// First byte: bits 0-1 paints after each registration; bit 2 the (i % 3 + 1)-th allocation of
// registration i fails (1 the path copy, 2 the grid, 3 the companion name); bit 3 the
// single-byte code page instead of CP932; bit 4 the first companion file of each registration
// already exists, with a memo in it; bits 5-7, when not all 0, move today's UTC date away from
// the host's 11 December 2002 (registration must not depend on it).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calendar/month_grid.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/painted_picture.h"
#include "plugin/exports.h"
#include "plugin/plugin_state.h"

namespace {

constexpr size_t kNameLength = 10;
constexpr size_t kSandboxNameLimit = 200;
const std::string kEarlierMemo = "written before the registration\r\n";

enum Allocation { kNone = 0, kPathCopy = 1, kGrid = 2, kCompanionName = 3 };

bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Where each character of the path begins, under the code page in force: a CP932 lead byte
// takes the next byte with it.
std::vector<bool> CharacterStarts(const std::string& path, bool cp932) {
  std::vector<bool> starts(path.size(), false);
  for (size_t at = 0; at < path.size();) {
    starts[at] = true;
    at += cp932 && IsCp932LeadByte(static_cast<unsigned char>(path[at])) ? 2 : 1;
  }
  return starts;
}

bool IsSeparator(const std::string& path, const std::vector<bool>& starts, size_t at) {
  return starts[at] && path[at] == '\\';
}

// What follows the last backslash that is a character of its own.
std::string NamePart(const std::string& path, bool cp932) {
  const std::vector<bool> starts = CharacterStarts(path, cp932);
  for (size_t at = path.size(); at-- > 0;) {
    if (IsSeparator(path, starts, at))
      return path.substr(at + 1);
  }
  return path;
}

// The digits of a field as atoi reads them.
int32_t ReadField(const std::string& field) {
  return static_cast<int32_t>(std::strtol(field.c_str(), nullptr, 10));
}

std::string CompanionName(int64_t year, int32_t month) {
  char name[32];
  std::snprintf(name, sizeof name, "%4.4lld%2.2d.MEQ", static_cast<long long>(year), month);
  return name;
}

struct Expected {
  int32_t result = 0;
  bool keepsPath = false;
  bool hasGrid = false;
  int32_t year = 0;
  int32_t month = 0;
  std::vector<std::string> companions;  // host paths, in the order they are made
};

Expected Reference(const std::string& path, bool cp932, Allocation failing) {
  Expected expected;
  if (path.empty() || failing == kPathCopy)
    return expected;
  expected.keepsPath = true;
  const std::string name = NamePart(path, cp932);
  if (name.size() != kNameLength) {
    expected.result = 1;
    return expected;
  }
  const int32_t year = ReadField(name.substr(0, 4));
  const int32_t month = ReadField(name.substr(4, 2));
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    return expected;
  expected.hasGrid = failing != kGrid;
  expected.year = year;
  expected.month = month;
  expected.result = expected.hasGrid ? 1 : 0;
  if (failing != kCompanionName) {
    const std::string directory = path.substr(0, path.size() - kNameLength);
    for (int32_t ahead = 1; ahead <= 2; ++ahead) {
      const int32_t months = month - 1 + ahead;
      expected.companions.push_back(directory + CompanionName(year + months / 12, months % 12 + 1));
    }
  }
  return expected;
}

// The file that a host path opens in the sandbox: the file layer turns separating backslashes
// into '/', the sandbox every '/' into '_', and keeps the last 200 bytes. (Shorter rules for
// names of up to two bytes do not apply: companion paths are at least ten bytes long.)
std::string SandboxName(const std::string& hostPath, bool cp932) {
  const std::vector<bool> starts = CharacterStarts(hostPath, cp932);
  std::string name = hostPath;
  for (size_t at = 0; at < name.size(); ++at) {
    if (name[at] == '/' || IsSeparator(hostPath, starts, at))
      name[at] = '_';
  }
  return name.size() > kSandboxNameLimit ? name.substr(name.size() - kSandboxNameLimit) : name;
}

std::string Hex(const std::string& bytes) {
  std::string text;
  char byte[4];
  for (unsigned char c : bytes) {
    std::snprintf(byte, sizeof byte, "%02x", c);
    text += byte;
  }
  return text;
}

void CheckAgainst(const Expected& expected, int32_t result, const std::string& path) {
  const auto wrong = [&](const char* what) {
    fuzzing::Fail(std::string(what) + " for path " + Hex(path));
  };
  if (result != expected.result)
    wrong("the result");
  // What the plug-in keeps shows on its heap: the path's copy and the month's grid.
  const int64_t blocks = (expected.keepsPath ? 1 : 0) + (expected.hasGrid ? 1 : 0);
  const int64_t bytes = (expected.keepsPath ? static_cast<int64_t>(path.size()) + 1 : 0) +
                        (expected.hasGrid ? static_cast<int64_t>(sizeof(MonthGrid)) : 0);
  if (simulated_windows::LiveAllocations() != blocks ||
      simulated_windows::LiveAllocatedBytes() != bytes)
    wrong("the heap blocks kept");
  // A path that names no month is used for nothing that shows: only the copy itself tells that
  // it was kept whole.
  if (expected.keepsPath && !expected.hasGrid &&
      (pluginState.targetPath == nullptr || path != pluginState.targetPath))
    wrong("the kept path");
}

// What the paint drew: the month of the grid, or the message when there is none.
void CheckPicture(const Expected& expected, const platform::Rect& content) {
  if (!expected.hasGrid) {
    fuzzing::CheckPaintedMessage(content);
  } else {
    fuzzing::CheckPaintedMonth(expected.year, expected.month, content);
  }
}

// The sandbox as it should be: every companion made so far, empty unless it held a memo before.
class SandboxModel {
 public:
  explicit SandboxModel(bool cp932) : cp932_(cp932) {}

  void PlaceEarlierMemo(const std::string& hostPath) {
    const std::string name = SandboxName(hostPath, cp932_);
    fuzzing::WriteSandboxFile(name, kEarlierMemo);
    files_[name] = kEarlierMemo;
  }

  // The companions of one registration exist, with their old bytes or empty.
  void ExpectCompanions(const std::vector<std::string>& hostPaths) {
    for (const std::string& hostPath : hostPaths) {
      const std::string name = SandboxName(hostPath, cp932_);
      const std::string& bytes = files_.try_emplace(name).first->second;
      const std::optional<std::string> found = fuzzing::ReadSandboxFile(name);
      if (!found)
        fuzzing::Fail("companion file not made: " + Hex(hostPath));
      if (*found != bytes)
        fuzzing::Fail("companion file changed: " + Hex(hostPath));
    }
  }

  // Nothing else was made, and nothing was changed.
  void CheckWholeSandbox() const {
    if (fuzzing::SandboxFiles() != files_)
      fuzzing::Fail("the sandbox holds other files than the companions");
  }

 private:
  bool cp932_;
  std::map<std::string, std::string> files_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const unsigned paints = data[0] & 3;
  const bool failAllocation = (data[0] & 4) != 0;
  const bool singleByteCodePage = (data[0] & 8) != 0;
  const bool earlierMemos = (data[0] & 16) != 0;
  const int32_t otherToday = data[0] >> 5;
  std::vector<std::string> paths(1);
  for (size_t at = 1; at < size; ++at) {
    if (data[at] == 0) {
      paths.emplace_back();
    } else {
      paths.back().push_back(static_cast<char>(data[at]));
    }
  }

  fuzzing::StartIteration();
  fuzzing::EmptySandbox();
  if (singleByteCodePage)
    simulated_windows::SetCodePage(simulated_windows::CodePage::kSingleByte);
  if (otherToday != 0)
    simulated_windows::SetUtcDate(1995 + 5 * otherToday, otherToday, 10 + otherToday);
  SandboxModel sandbox(!singleByteCodePage);
  host_sim::BalloonHost host;
  const auto paint = [&](const Expected& expected) {
    const simulated_windows::DcState before = host.dc().state();
    simulated_windows::SetRecording(true);
    simulated_windows::ClearOperations();
    fuzzing::CheckPaint(Draw(host.dc().handle(), host.content()), before, host.dc());
    CheckPicture(expected, host.content());
    simulated_windows::SetRecording(false);
    simulated_windows::Advance(700);
  };
  Expected last;
  for (size_t i = 0; i < paths.size(); ++i) {
    const Allocation failing = failAllocation ? static_cast<Allocation>(i % 3 + 1) : kNone;
    const Expected expected = Reference(paths[i], !singleByteCodePage, failing);
    if (earlierMemos && !expected.companions.empty())
      sandbox.PlaceEarlierMemo(expected.companions.front());
    if (failing != kNone)
      simulated_windows::FailCall(simulated_windows::PlatformCall::HeapAllocate, failing);
    const int32_t result = RegistTargetFile(paths[i].c_str());
    fuzzing::CheckRegistration(result);
    CheckAgainst(expected, result, paths[i]);
    sandbox.ExpectCompanions(expected.companions);
    for (unsigned n = 0; n < paints; ++n)
      paint(expected);
    last = expected;
  }
  paint(last);
  sandbox.CheckWholeSandbox();
  fuzzing::EndIteration();
  return 0;
}
