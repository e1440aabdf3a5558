#include "plugin/companion_files.h"

#include <cstring>

#include "calendar/bounded_text.h"
#include "calendar/calendar_date.h"
#include "plugin/plugin_state.h"
#include "plugin/target_name.h"

namespace {

// YYYYMM.MEQ with a year of up to five digits (10000 follows December 9999), and its zero.
constexpr size_t kLongestCompanionName = 11;

// Opening for appending creates a missing file and never truncates an existing one; an existing
// one is not opened at all, so that a month shown again and again (a clock that jumps to and fro)
// never opens the user's files for writing.
void TouchFile(const char* path) {
  platform::FileAttributes attributes;
  if (platform::QueryFileAttributes(path, &attributes))
    return;
  platform::File file = platform::OpenFile(path, "a");
  if (file != nullptr)
    platform::CloseFile(file);
}

}  // namespace

void CreateCompanionFiles(int32_t year, int32_t month) {
  const char* targetPath = pluginState.targetPath;
  if (targetPath == nullptr)
    return;
  const size_t length = std::strlen(targetPath);
  if (length < kTargetNameLength)
    return;

  // The name part is exactly the last ten bytes, so what precedes them is the directory with its
  // final backslash, or nothing for a bare name.
  const size_t directoryLength = length - kTargetNameLength;
  const size_t bufferSize = directoryLength + kLongestCompanionName + 1;
  char* path = static_cast<char*>(platform::HeapAllocate(bufferSize));
  if (path == nullptr)
    return;
  std::memcpy(path, targetPath, directoryLength);

  CalendarDate date(year, month, 1);
  for (int companion = 0; companion < 2; ++companion) {
    date.NextMonth();
    BoundedText(path + directoryLength, bufferSize - directoryLength)
        .Decimal(date.year, 4)
        .Decimal(date.month, 2)
        .Bytes(".MEQ");
    TouchFile(path);
  }
  platform::HeapRelease(path);
}
