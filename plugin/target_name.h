// Reading the target file's path: its name part and the month it names.
#pragma once

#include <cstddef>
#include <cstdint>

// The name part after the last separating backslash, or the whole path. A 0x5C byte that is the
// second byte of a double-byte character (as in ソ, 0x83 0x5C) does not separate.
const char* FileNamePart(const char* path);

// Reads `count` bytes (at most 4) as a decimal number the way atoi does: leading white space,
// one optional sign, then digits up to the first non-digit; 0 when there are no digits.
int32_t ReadDecimalField(const char* bytes, size_t count);

// The name part is "YYYYMM" followed by any four bytes.
constexpr size_t kTargetNameLength = 10;
