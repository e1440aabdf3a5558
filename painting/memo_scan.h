// The memo's bytes scanned at memory speed, for the paint that has to find its line far down a
// long memo after the file changed: how many memo lines a stretch of the file holds. SSE2 vector
// instructions do the work, a plain loop in a build for a processor without them; each gives
// the answers of the exact line rules of memo_text.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "painting/memo_text.h"

// The scans: SSE2 where the compiler targets it, which every x86 build of the plug-in does (it is
// the floor of every Windows since 8), and the plain loop, which the tests hold it against.
enum class ScanWidth { kPlain, kSse2 };
#if defined(__SSE2__)
inline constexpr ScanWidth kWidestScan = ScanWidth::kSse2;
#else
inline constexpr ScanWidth kWidestScan = ScanWidth::kPlain;
#endif

struct SkippedLines {
  uint64_t lines;
  size_t bytes;  // of the file, from the first skipped line to the line after the last
};

// Skips at most `most` memo lines from bytes[0], where a line starts: lines that end at a line
// feed among these bytes and are short enough that nothing but that line feed can end them. The
// scan stops before a line it cannot vouch for so (one that may be longer than a memo line, that
// may hold the Ctrl-Z that ends the text, or that goes on after the bytes), which the exact
// rules then take. A width this build lacks scans as the plain loop.
SkippedLines SkipShortLines(const uint8_t* bytes, size_t length, MemoEncoding encoding,
                            uint64_t most, ScanWidth width = kWidestScan);
