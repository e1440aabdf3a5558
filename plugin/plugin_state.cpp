#include "plugin/plugin_state.h"

#include "calendar/month_grid.h"

constinit PluginState pluginState = kInitialPluginState;

void ReleaseRegistration() {
  if (pluginState.targetPath != nullptr) {
    platform::HeapRelease(pluginState.targetPath);
    pluginState.targetPath = nullptr;
  }
  if (pluginState.monthGrid != nullptr) {
    // The grid was constructed in place in platform heap memory (see RegistTargetFile).
    MonthGrid* grid = pluginState.monthGrid;
    pluginState.monthGrid = nullptr;
    grid->~MonthGrid();
    platform::HeapRelease(grid);
  }
}
