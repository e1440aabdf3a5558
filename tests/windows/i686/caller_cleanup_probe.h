#pragma once

#include <cstdint>

extern "C" uint32_t ArgumentBytesLeftByCall(const void* function, const uint32_t* arguments,
                                            uint32_t count);
