// The timer the plug-in runs on the host's balloon window to keep the memo moving.
#pragma once

#include <cstdint>

constexpr uintptr_t kRefreshTimerId = 1;
constexpr uint32_t kFirstRefreshPeriodMs = 2500;
constexpr uint32_t kLaterRefreshPeriodMs = 600;
