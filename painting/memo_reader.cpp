#include "painting/memo_reader.h"

#include <cstring>

#include "platform/platform.h"

namespace {

// How much of the file one opening reads: the encoding window, and many screens of lines.
constexpr size_t kReadAheadBytes = kEncodingWindowBytes;
static_assert(kReadAheadBytes >= kMemoLineMaxFileBytes);

// What was read of the memo, kept from paint to paint. A fixed block rather than heap memory: it
// is needed at every paint, and nothing then has to be freed or can fail to be allocated.
struct MemoCache {
  bool valid;
  // The file it was read from: a digest of the path, and what the file looked like.
  uint64_t pathDigest;
  platform::FileAttributes attributes;
  MemoEncoding encoding;
  uint64_t textStart;  // after the byte-order mark
  // Memo line `cursorLine` begins at byte `cursorOffset`: the first line of the last paint.
  int64_t cursorLine;
  uint64_t cursorOffset;
  // The file's bytes from `windowOffset` on, up to the end of the text or of the block.
  uint64_t windowOffset;
  size_t windowLength;
  bool windowEndsText;
  uint8_t window[kReadAheadBytes];
};

constinit MemoCache cache{};

uint64_t PathDigest(const char* path) {
  // FNV-1a over the bytes of the path, its terminating zero included.
  uint64_t digest = 14695981039346656037u;
  for (const char* at = path;; ++at) {
    digest = (digest ^ static_cast<uint8_t>(*at)) * 1099511628211u;
    if (*at == '\0')
      return digest;
  }
}

// Reads the window from byte `from` on: open, read once, close.
bool ReadWindow(const char* path, uint64_t from) {
  platform::File file = platform::OpenFileShared(path);
  if (file == nullptr)
    return false;
  size_t got = 0;
  if (platform::SeekFile(file, from))
    got = platform::ReadFileBytes(file, cache.window, kReadAheadBytes);
  platform::CloseFile(file);
  // A short read is the end of the file, or a read error, which ends the text as the end would.
  cache.windowOffset = from;
  cache.windowLength = TextLengthBeforeCtrlZ(cache.window, got);
  cache.windowEndsText = got < kReadAheadBytes || cache.windowLength < got;
  return true;
}

bool SameFile(uint64_t digest, const platform::FileAttributes& attributes) {
  return cache.valid && cache.pathDigest == digest && cache.attributes == attributes;
}

// Reads the memo afresh from its top: the encoding and the first line.
bool ReadFromTop(const char* path, uint64_t digest, const platform::FileAttributes& attributes) {
  cache.valid = false;
  if (!ReadWindow(path, 0))
    return false;
  const MemoEncodingChoice choice =
      DetectMemoEncoding(cache.window, cache.windowLength, cache.windowEndsText);
  cache.encoding = choice.encoding;
  cache.textStart = choice.byteOrderMarkLength;
  cache.cursorLine = 0;
  cache.cursorOffset = cache.textStart;
  cache.pathDigest = digest;
  cache.attributes = attributes;
  cache.valid = true;
  return true;
}

enum class LineAt { kLine, kEnd, kUnreadable };

// The memo line that begins at byte `offset`, from the window, which is read again when it does
// not hold the whole line. The new window starts at the paint's first line when the line fits in
// it, so that the next paints find their lines in it too.
LineAt TakeLineAt(const char* path, uint64_t offset, MemoLine* line) {
  for (bool reread = false;; reread = true) {
    const uint64_t windowEnd = cache.windowOffset + cache.windowLength;
    if (offset >= cache.windowOffset && offset <= windowEnd) {
      const size_t at = static_cast<size_t>(offset - cache.windowOffset);
      const MemoLineResult result = TakeMemoLine(cache.window + at, cache.windowLength - at,
                                                 cache.windowEndsText, cache.encoding, line);
      if (result != MemoLineResult::kNeedMore)
        return result == MemoLineResult::kLine ? LineAt::kLine : LineAt::kEnd;
    }
    if (reread)
      return LineAt::kEnd;  // cannot happen: a fresh window holds a whole line
    const bool fromCursor = offset >= cache.cursorOffset &&
                            offset - cache.cursorOffset <= kReadAheadBytes - kMemoLineMaxFileBytes;
    if (!ReadWindow(path, fromCursor ? cache.cursorOffset : offset)) {
      cache.valid = false;
      return LineAt::kUnreadable;
    }
  }
}

}  // namespace

bool StartMemoLines(const char* path, int64_t first, MemoReading* reading) {
  platform::FileAttributes attributes;
  if (path == nullptr || !platform::QueryFileAttributes(path, &attributes)) {
    cache.valid = false;
    return false;
  }
  const uint64_t digest = PathDigest(path);
  if (!SameFile(digest, attributes) && !ReadFromTop(path, digest, attributes))
    return false;
  if (first < 0)
    first = 0;  // the offset only counts up from 0; should it ever not, show the top
  if (first < cache.cursorLine) {
    // The memo started again at its top (or the offset went back): count from the first line.
    cache.cursorLine = 0;
    cache.cursorOffset = cache.textStart;
  }
  // Move the cursor on to line `first`, and make sure that line can be read now.
  MemoLine line;
  for (;;) {
    const LineAt result = TakeLineAt(path, cache.cursorOffset, &line);
    if (result == LineAt::kUnreadable)
      return false;
    if (result == LineAt::kEnd || cache.cursorLine == first)
      break;
    cache.cursorOffset += line.fileBytes;
    ++cache.cursorLine;
  }
  // When the memo ended before line `first`, the cursor stays at its end and no line follows.
  reading->path = path;
  reading->fileOffset = cache.cursorOffset;
  return true;
}

bool NextMemoLine(MemoReading* reading, MemoLine* line) {
  if (!cache.valid || TakeLineAt(reading->path, reading->fileOffset, line) != LineAt::kLine)
    return false;
  reading->fileOffset += line->fileBytes;
  return true;
}
