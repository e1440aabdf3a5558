// The host sees the exports, not the state behind them.
#include "plugin/exports.h"
#include "plugin/plugin_state.h"
