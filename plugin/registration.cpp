// RegistTargetFile: takes the target file's path, recognises its month and makes sure the files
// of the two following months exist beside it.
#include <cstring>

#include "plugin/exports.h"
#include "plugin/month_shown.h"
#include "plugin/plugin_state.h"
#include "plugin/refresh_timer.h"
#include "plugin/target_name.h"

namespace {

// Discards the previous registration: timer, host window and the owned path and grid.
void ResetRegistration() {
  StopRefreshTimer();
  pluginState.timerActive = 0;
  pluginState.hostWindow = nullptr;
  pluginState.firstPaintPending = 1;
  ReleaseRegistration();
}

char* CopyPath(const char* path, size_t length) {
  char* copy = static_cast<char*>(platform::HeapAllocate(length + 1));
  if (copy != nullptr)
    std::memcpy(copy, path, length + 1);
  return copy;
}

}  // namespace

extern "C" int32_t RegistTargetFile(const char* path) noexcept {
  ResetRegistration();

  // A null path is taken as an empty one: nothing to register.
  const size_t length = path != nullptr ? std::strlen(path) : 0;
  if (length == 0)
    return 0;
  pluginState.targetPath = CopyPath(path, length);
  if (pluginState.targetPath == nullptr)
    return 0;

  const char* namePart = FileNamePart(pluginState.targetPath);
  if (std::strlen(namePart) != kTargetNameLength)
    return 1;

  const int32_t year = ReadDecimalField(namePart, 4);
  const int32_t month = ReadDecimalField(namePart + 4, 2);
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    return 0;

  // The registered month shows first; with month=current the first paint moves on to today's.
  pluginState.registeredMonth = MonthSerial(year, month);
  return ShowMonth(pluginState.registeredMonth) ? 1 : 0;
}
