// Memos whose lines begin with dates of one month, for the fuzzers that paint the memo's marks:
// every form of a date, in ASCII, full-width and mixed digits, after spaces of each kind, near
// misses among them, in each of the memo's encodings.
#pragma once

#include <cstdint>
#include <string>

namespace fuzzing {

// Shift-JIS, UTF-8, UTF-8 with its byte-order mark, UTF-16 LE and UTF-16 BE.
constexpr int kDatedMemoEncodings = 5;
const char* DatedMemoEncodingName(int encoding);

// A memo of dated lines of month `month` of year `year` in encoding `encoding` (0 to
// kDatedMemoEncodings - 1); `choice` picks the days, forms, widths, spaces and what follows.
std::string DatedMemo(int64_t year, int32_t month, uint64_t choice, int encoding);

}  // namespace fuzzing
