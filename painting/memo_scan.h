// The memo's bytes scanned at memory speed, for the paint that has to find its line far down a
// long memo after the file changed: how many memo lines a stretch of the file holds. The
// processor's vector instructions (AVX2 or SSE2) do the work where it has them, a plain loop
// otherwise; each gives the answers of the exact line rules of memo_text.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "painting/memo_text.h"

enum class ScanWidth { kPlain, kSse2, kAvx2 };

// Whether this processor runs the scan of this width.
bool CanScan(ScanWidth width);
// The widest scan this processor runs.
ScanWidth WidestScan();

struct SkippedLines {
  uint64_t lines;
  size_t bytes;  // of the file, from the first skipped line to the line after the last
};

// Skips at most `most` memo lines from bytes[0], where a line starts: lines that end at a line
// feed among these bytes and are short enough that nothing but that line feed can end them. The
// scan stops before a line it cannot vouch for so (one that may be longer than a memo line, that
// may hold the Ctrl-Z that ends the text, or that goes on after the bytes), which the exact
// rules then take.
SkippedLines SkipShortLines(const uint8_t* bytes, size_t length, MemoEncoding encoding,
                            uint64_t most, ScanWidth width = WidestScan());
