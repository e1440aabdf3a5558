#include "painting/memo_scan.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The text is scanned in blocks, and lines are vouched for in bulk while every block holds a line
// feed: then no line is longer than two blocks less one code unit. That is 511 bytes in code
// page 932 and UTF-8. In UTF-16 it is 127 units, which make at most 379 bytes of UTF-8 (a unit
// makes at most 3, the line feed 1), so that no line reaches the 511 bytes at which the exact
// rules would end it early. A block that holds a Ctrl-Z is looked at byte by byte.
constexpr size_t kByteBlock = 256;
constexpr size_t kUtf16Block = 128;
static_assert(2 * kByteBlock - 1 <= kMemoLineMaxBytes);
static_assert(3 * (kUtf16Block - 2) + 1 <= kMemoLineMaxBytes);
// Beyond the blocks, a line is vouched for when its line feed comes within 511 bytes, or in
// UTF-16 within 171 units, which make at most 511 bytes of UTF-8.
constexpr size_t kUtf16ShortLineUnits = 171;
static_assert(3 * (kUtf16ShortLineUnits - 1) + 1 <= kMemoLineMaxBytes);

constexpr uint8_t kCtrlZ = 0x1A;
constexpr uint8_t kLineFeed = '\n';

// A code unit of the memo as it lies in the file: one byte, or two in the memo's byte order.
struct Unit {
  size_t size;
  uint8_t first;
  uint8_t second;
};

Unit UnitOf(uint8_t character, MemoEncoding encoding) {
  if (!IsUtf16(encoding))
    return {1, character, 0};
  if (encoding == MemoEncoding::kUtf16Be)
    return {2, 0, character};
  return {2, character, 0};
}

bool IsUnit(const uint8_t* at, const Unit& unit) {
  return at[0] == unit.first && (unit.size == 1 || at[1] == unit.second);
}

// What the scan looks for: line feeds, and the Ctrl-Z that ends the text.
struct Targets {
  Unit lineFeed;
  Unit ctrlZ;
  size_t blockBytes;
};

// The line feeds within `length` bytes, before any Ctrl-Z and as far as `most` of them; with
// where the last one counted ends.
struct Found {
  uint64_t lineFeeds;
  size_t end;
};
[[gnu::noinline]] Found FindLineFeedsPlain(const uint8_t* bytes, size_t length,
                                           const Targets& targets, uint64_t most) {
  const size_t unit = targets.lineFeed.size;
  Found found{0, 0};
  for (size_t at = 0; at + unit <= length && found.lineFeeds < most; at += unit) {
    if (IsUnit(bytes + at, targets.ctrlZ))
      break;
    if (IsUnit(bytes + at, targets.lineFeed))
      found = {found.lineFeeds + 1, at + unit};
  }
  return found;
}

// How far a run of whole blocks goes: it stops before a block without a line feed or with a
// Ctrl-Z, and before the block whose line feeds would make `enough`.
struct BlockRun {
  size_t blocks;
  uint64_t lineFeeds;
};

// Only for a build without SSE2, and for the tests: kept small.
BlockRun CountBlocksPlain(const uint8_t* bytes, size_t blocks, const Targets& targets,
                          uint64_t enough) {
  const size_t unit = targets.lineFeed.size;
  BlockRun run{0, 0};
  for (; run.blocks < blocks; ++run.blocks) {
    const uint8_t* block = bytes + run.blocks * targets.blockBytes;
    uint64_t inBlock = 0;
    bool ends = false;
    for (size_t at = 0; at < targets.blockBytes; at += unit) {
      inBlock += IsUnit(block + at, targets.lineFeed) ? 1 : 0;
      ends = ends || IsUnit(block + at, targets.ctrlZ);
    }
    if (ends || inBlock == 0 || inBlock >= enough - run.lineFeeds)
      break;
    run.lineFeeds += inBlock;
  }
  return run;
}

#if defined(__SSE2__)

// The unit as the 16 bytes of a vector hold it over and over.
__m128i Repeated(const Unit& unit) {
  if (unit.size == 1)
    return _mm_set1_epi8(static_cast<char>(unit.first));
  return _mm_set1_epi16(static_cast<short>(unit.first | unit.second << 8));
}

// All ones in each byte of a unit that is the one looked for.
template <size_t kUnitSize>
__m128i Matches(__m128i bytes, __m128i unit) {
  return kUnitSize == 1 ? _mm_cmpeq_epi8(bytes, unit) : _mm_cmpeq_epi16(bytes, unit);
}

template <size_t kUnitSize, size_t kBlockBytes>
BlockRun CountBlocksSse2(const uint8_t* bytes, size_t blocks, const Targets& targets,
                         uint64_t enough) {
  // Each byte of a line feed subtracts 1 from its lane, in one of two sets of lanes by turns: at
  // most 16 per lane and block, which a byte holds.
  static_assert(kBlockBytes / 16 <= 255);
  const __m128i zero = _mm_setzero_si128();
  const __m128i lineFeed = Repeated(targets.lineFeed);
  const __m128i ctrlZ = Repeated(targets.ctrlZ);
  BlockRun run{0, 0};
  for (; run.blocks < blocks; ++run.blocks) {
    const auto* block = reinterpret_cast<const __m128i*>(bytes + run.blocks * kBlockBytes);
    __m128i even = zero;
    __m128i odd = zero;
    __m128i ends = zero;
    for (size_t k = 0; k < kBlockBytes / 16; k += 2) {
      const __m128i first = _mm_loadu_si128(block + k);
      const __m128i second = _mm_loadu_si128(block + k + 1);
      even = _mm_sub_epi8(even, Matches<kUnitSize>(first, lineFeed));
      odd = _mm_sub_epi8(odd, Matches<kUnitSize>(second, lineFeed));
      ends = _mm_or_si128(
          ends, _mm_or_si128(Matches<kUnitSize>(first, ctrlZ), Matches<kUnitSize>(second, ctrlZ)));
    }
    if (_mm_movemask_epi8(ends) != 0)
      break;
    const __m128i sums = _mm_sad_epu8(_mm_add_epi8(even, odd), zero);
    const uint64_t inBlock = static_cast<uint32_t>(_mm_cvtsi128_si32(sums) +
                                                   _mm_cvtsi128_si32(_mm_srli_si128(sums, 8))) /
                             kUnitSize;
    if (inBlock == 0 || inBlock >= enough - run.lineFeeds)
      break;
    run.lineFeeds += inBlock;
  }
  return run;
}

#endif

BlockRun CountBlocks(ScanWidth width, const uint8_t* bytes, size_t blocks, const Targets& targets,
                     uint64_t enough) {
#if defined(__SSE2__)
  if (width == ScanWidth::kSse2) {
    return targets.lineFeed.size == 1
               ? CountBlocksSse2<1, kByteBlock>(bytes, blocks, targets, enough)
               : CountBlocksSse2<2, kUtf16Block>(bytes, blocks, targets, enough);
  }
#endif
  (void)width;
  return CountBlocksPlain(bytes, blocks, targets, enough);
}

}  // namespace

SkippedLines SkipShortLines(const uint8_t* bytes, size_t length, MemoEncoding encoding,
                            uint64_t most, ScanWidth width) {
  const Targets targets{UnitOf(kLineFeed, encoding), UnitOf(kCtrlZ, encoding),
                        IsUtf16(encoding) ? kUtf16Block : kByteBlock};
  const size_t unit = targets.lineFeed.size;
  const size_t whole = length - length % unit;
  const size_t shortLine = IsUtf16(encoding) ? 2 * kUtf16ShortLineUnits : kMemoLineMaxBytes;
  SkippedLines skipped{0, 0};
  while (skipped.lines < most) {
    const uint8_t* from = bytes + skipped.bytes;
    const size_t left = whole - skipped.bytes;
    const BlockRun run =
        CountBlocks(width, from, left / targets.blockBytes, targets, most - skipped.lines);
    // The run stopped at a block it could not pass whole, or at the bytes after the last whole
    // block. The line feeds there before any Ctrl-Z end lines too: each is less than two blocks
    // after the line feed before it.
    const size_t at = run.blocks * targets.blockBytes;
    const Found found = FindLineFeedsPlain(from + at, std::min(targets.blockBytes, left - at),
                                           targets, most - skipped.lines - run.lineFeeds);
    skipped.lines += run.lineFeeds + found.lineFeeds;
    if (found.lineFeeds > 0) {
      skipped.bytes += at + found.end;
      return skipped;  // as many as asked, or a Ctrl-Z or the end of the bytes comes next
    }
    // The line that goes on past `at` starts after the last line feed before it, which lies in
    // the block before. It is short when its line feed comes soon enough, before any Ctrl-Z.
    size_t start = at;
    while (start > 0 && !IsUnit(from + start - unit, targets.lineFeed))
      start -= unit;
    skipped.bytes += start;
    const Found end =
        FindLineFeedsPlain(from + start, std::min(shortLine, left - start), targets, 1);
    if (end.lineFeeds == 0)
      return skipped;
    skipped.lines += 1;
    skipped.bytes += end.end;
  }
  return skipped;
}
