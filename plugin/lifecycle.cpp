// Load and unload notifications.
#include "calendar/utc_clock.h"
#include "platform/module_events.h"
#include "plugin/plugin_state.h"
#include "plugin/refresh_timer.h"
#include "plugin/settings_file.h"

namespace {

// The platform's clock as the calendar's source of today's date.
UtcDate SystemUtcDate() {
  UtcDate today{};
  platform::GetSystemUtcDate(today.year, today.month, today.day);
  return today;
}

}  // namespace

void OnPluginLoad(platform::Module module) {
  pluginState.firstPaintPending = 1;
  pluginState.moduleInstance = module;
  ForgetSettingsFile();
  SetUtcDateSource(&SystemUtcDate);
}

void OnPluginUnload() {
  // The timer's callback lives in this module, which is about to go away.
  StopRefreshTimer();
  ReleaseRegistration();
}
