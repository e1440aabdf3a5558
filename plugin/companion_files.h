// The files of the two months after the month shown, kept beside the registered file.
#pragma once

#include <cstdint>

// Makes sure the companion files of the two months after (year, month) exist in the registered
// file's directory: a missing one is created empty; an existing one is left as it is, not even
// opened.
void CreateCompanionFiles(int32_t year, int32_t month);
