// Coordinate arithmetic on the host's 32-bit values. The content rectangle comes from the host
// unchecked; these wrap around like the machine's own 32-bit registers instead of overflowing.
#pragma once

#include <cstdint>

constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrappingNegate(int32_t a) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}
