#include "plugin/month_shown.h"

#include <cstring>
#include <new>

#include "calendar/month_grid.h"
#include "plugin/companion_files.h"
#include "plugin/plugin_state.h"
#include "plugin/target_name.h"

namespace {

// "YYYYMM".
constexpr size_t kYearMonthDigits = 6;

// The registered path with another month in its name part, in a buffer of the plug-in's own made
// the first time another month than the registered one shows. Without month=current it is never
// made, so the registered path alone is read, as before the key existed.
char* OtherMonthPath(int32_t year, int32_t month) {
  const size_t length = std::strlen(pluginState.targetPath);
  if (pluginState.otherMonthPath == nullptr) {
    pluginState.otherMonthPath = static_cast<char*>(platform::HeapAllocate(length + 1));
    if (pluginState.otherMonthPath == nullptr)
      return nullptr;
    std::memcpy(pluginState.otherMonthPath, pluginState.targetPath, length + 1);
  }
  // A recognised name part is exactly its last kTargetNameLength bytes, YYYYMM first; the year
  // has four digits, 0001 to 9999.
  char* yearMonth = pluginState.otherMonthPath + length - kTargetNameLength;
  int32_t digits = year * 100 + month;
  for (size_t at = kYearMonthDigits; at-- > 0; digits /= 10)
    yearMonth[at] = static_cast<char>('0' + digits % 10);
  return pluginState.otherMonthPath;
}

}  // namespace

bool ShowMonth(int32_t serial) {
  if (serial == pluginState.shownMonth)
    return false;
  const int32_t year = serial / 12;
  const int32_t month = serial % 12 + 1;
  const char* memoPath =
      serial == pluginState.registeredMonth ? pluginState.targetPath : OtherMonthPath(year, month);
  if (memoPath == nullptr)
    return false;
  if (pluginState.monthGrid != nullptr) {
    // The grid is laid out again for the month, with the week start it has.
    CalendarDate firstDay(year, month, 1);
    pluginState.monthGrid->SetAnchor(&firstDay);
  } else {
    // A month, Sunday in the first column; the paint lays it out for the week start in force.
    void* memory = platform::HeapAllocate(sizeof(MonthGrid));
    if (memory != nullptr)
      pluginState.monthGrid = new (memory) MonthGrid(0, 0, year, month, 1);
  }
  pluginState.shownMonth = serial;
  pluginState.memoPath = memoPath;
  pluginState.memoScrollOffset = 0;
  CreateCompanionFiles(year, month);
  return pluginState.monthGrid != nullptr;
}

void ReleaseRegistration() {
  // The registered path and the month shown go together: the grid, and the path of another
  // month made from the registered one.
  platform::HeapRelease(pluginState.targetPath);
  platform::HeapRelease(pluginState.otherMonthPath);
  pluginState.targetPath = nullptr;
  pluginState.otherMonthPath = nullptr;
  if (pluginState.monthGrid != nullptr) {
    // The grid was constructed in place in platform heap memory (see ShowMonth).
    MonthGrid* grid = pluginState.monthGrid;
    pluginState.monthGrid = nullptr;
    grid->~MonthGrid();
    platform::HeapRelease(grid);
  }
  pluginState.memoPath = nullptr;
  pluginState.registeredMonth = 0;
  pluginState.shownMonth = 0;
}
