// 32-bit coordinate arithmetic that wraps around like the machine's own registers instead of
// overflowing. The host's rectangles arrive unchecked, so every sum over them may leave the range
// of int32_t; plain arithmetic, usable by every layer and by both backends.
#pragma once

#include <cstdint>

constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrappingNegate(int32_t a) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}
