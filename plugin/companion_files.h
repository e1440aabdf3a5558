// The files of the two months after the registered one, kept beside the target file.
#pragma once

#include <cstdint>

// Makes sure the companion files of the two months after (year, month) exist in the target
// file's directory: a missing one is created empty, an existing one is left as it is.
void CreateCompanionFiles(int32_t year, int32_t month);
