#include "plugin/plugin_state.h"

constinit PluginState pluginState = kInitialPluginState;
