#include "painting/memo_reader.h"

#include <cstring>

#include "painting/memo_dates.h"
#include "painting/memo_scan.h"
#include "platform/platform.h"

namespace {

// How much of the file one read takes: the encoding window, and many screens of lines.
constexpr size_t kReadAheadBytes = kEncodingWindowBytes;
static_assert(kReadAheadBytes > kMemoLineMaxFileBytes);
// Every read goes to the same place, on a cache line: the system copies into a destination so
// aligned several times faster. Before it there is room for the start of a line that the read
// before cut.
constexpr size_t kReadAt = (kMemoLineMaxFileBytes + 63) / 64 * 64;

// What was read of the memo, kept from paint to paint. A fixed block rather than heap memory: it
// is needed at every paint, and nothing then has to be freed or can fail to be allocated.
struct MemoCache {
  bool valid;
  // The file it was read from: a digest of the path, and what the file looked like.
  uint64_t pathDigest;
  platform::FileAttributes attributes;
  MemoEncoding encoding;
  uint64_t textStart;  // after the byte-order mark
  // The days of `marksOf` that the memo's first lines begin with.
  MemoMonth marksOf;
  DaysOfMonth marks;
  // Memo line `cursorLine` begins at byte `cursorOffset`: the first line of the last paint.
  int64_t cursorLine;
  uint64_t cursorOffset;
  // The file's bytes from `windowOffset` on, from block[windowStart]: one read, after what is
  // left of the read before.
  uint64_t windowOffset;
  size_t windowStart;
  size_t windowLength;
  bool windowEndsText;
  alignas(64) uint8_t block[kReadAt + kReadAheadBytes];
};

constinit MemoCache cache{};

const uint8_t* Window() {
  return cache.block + cache.windowStart;
}

uint64_t PathDigest(const char* path) {
  // FNV-1a over the bytes of the path, its terminating zero included.
  uint64_t digest = 14695981039346656037u;
  for (const char* at = path;; ++at) {
    digest = (digest ^ static_cast<uint8_t>(*at)) * 1099511628211u;
    if (*at == '\0')
      return digest;
  }
}

// The memo file as one call of the reader reads it: opened at the first read, read on from where
// the last read ended, and closed when the call returns, before anything is drawn.
class MemoFile {
 public:
  explicit MemoFile(const char* path) : path_(path) {}
  ~MemoFile() {
    if (file_ != nullptr)
      platform::CloseFile(file_);
  }
  MemoFile(const MemoFile&) = delete;
  MemoFile& operator=(const MemoFile&) = delete;

  // False when the file cannot be opened.
  bool Open() {
    if (file_ == nullptr)
      file_ = platform::OpenFileShared(path_);
    return file_ != nullptr;
  }
  // Reads up to `size` bytes from byte `from` on into `into`, seeking only when the last read
  // did not end there; fewer bytes at the end of the file and when seeking or reading fails.
  size_t Read(uint64_t from, uint8_t* into, size_t size) {
    if (!ReadsOnFrom(from) && !platform::SeekFile(file_, from)) {
      next_ = kNowhere;
      return 0;
    }
    const size_t got = platform::ReadFileBytes(file_, into, size);
    next_ = got == size ? from + got : kNowhere;
    return got;
  }
  // Whether the file is open and its last read ended at `offset`.
  bool ReadsOnFrom(uint64_t offset) const { return file_ != nullptr && next_ == offset; }

 private:
  static constexpr uint64_t kNowhere = UINT64_MAX;
  const char* path_;
  platform::File file_ = nullptr;
  uint64_t next_ = kNowhere;
};

// Reads the window from byte `from` on. While one call walks down the memo, the file reads on
// from the window's end: the start of a line that the window cut stays, and a whole read follows.
bool ReadWindow(MemoFile& file, uint64_t from) {
  if (!file.Open())
    return false;
  const uint64_t windowEnd = cache.windowOffset + cache.windowLength;
  size_t kept = 0;
  if (!cache.windowEndsText && from >= cache.windowOffset && from <= windowEnd &&
      windowEnd - from <= kMemoLineMaxFileBytes && file.ReadsOnFrom(windowEnd)) {
    kept = static_cast<size_t>(windowEnd - from);
    std::memmove(cache.block + kReadAt - kept, Window() + (from - cache.windowOffset), kept);
  }
  const size_t got = file.Read(from + kept, cache.block + kReadAt, kReadAheadBytes);
  // A short read is the end of the file, or a read error, which ends the text as the end would.
  cache.windowOffset = from;
  cache.windowStart = kReadAt - kept;
  cache.windowLength = kept + got;
  cache.windowEndsText = got < kReadAheadBytes;
  return true;
}

bool SameFile(uint64_t digest, const platform::FileAttributes& attributes) {
  return cache.valid && cache.pathDigest == digest && cache.attributes == attributes;
}

// The marks of the wanted month from the memo lines of the window read from the top: the lines
// that end inside it, or at the end of the text. The line that the window's end cuts, and all
// after it, are not looked at.
void FindMarksInFirstWindow(MemoMonth wanted) {
  cache.marksOf = wanted;
  cache.marks = DaysOfMonth{};
  if (wanted.month == 0)
    return;
  const size_t start = static_cast<size_t>(cache.textStart);
  MemoLine line;
  for (size_t at = start; at <= cache.windowLength;) {
    if (TakeMemoLine(Window() + at, cache.windowLength - at, cache.windowEndsText, cache.encoding,
                     &line) != MemoLineResult::kLine)
      break;
    cache.marks.Add(MemoLineDay(line.text, strnlen(line.text, line.length), line.encoding,
                                wanted.year, wanted.month));
    at += line.fileBytes;
  }
}

// Reads the memo afresh from its top: the encoding, the marks of its dates and the first line.
bool ReadFromTop(MemoFile& file, uint64_t digest, const platform::FileAttributes& attributes,
                 MemoMonth marksOf) {
  cache.valid = false;
  if (!ReadWindow(file, 0))
    return false;
  const MemoEncodingChoice choice =
      DetectMemoEncoding(Window(), cache.windowLength, cache.windowEndsText);
  cache.encoding = choice.encoding;
  cache.textStart = choice.byteOrderMarkLength;
  FindMarksInFirstWindow(marksOf);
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
LineAt TakeLineAt(MemoFile& file, uint64_t offset, MemoLine* line) {
  for (bool reread = false;; reread = true) {
    const uint64_t windowEnd = cache.windowOffset + cache.windowLength;
    if (offset >= cache.windowOffset && offset <= windowEnd) {
      const size_t at = static_cast<size_t>(offset - cache.windowOffset);
      const MemoLineResult result = TakeMemoLine(Window() + at, cache.windowLength - at,
                                                 cache.windowEndsText, cache.encoding, line);
      if (result != MemoLineResult::kNeedMore)
        return result == MemoLineResult::kLine ? LineAt::kLine : LineAt::kEnd;
    }
    if (reread)
      return LineAt::kEnd;  // cannot happen: a fresh window holds a whole line
    const bool fromCursor = offset >= cache.cursorOffset &&
                            offset - cache.cursorOffset <= kReadAheadBytes - kMemoLineMaxFileBytes;
    if (!ReadWindow(file, fromCursor ? cache.cursorOffset : offset)) {
      cache.valid = false;
      return LineAt::kUnreadable;
    }
  }
}

// Moves the cursor on towards line `first` over the lines of the window that the scan vouches
// for, without taking them one by one.
void SkipShortLinesInWindow(int64_t first) {
  const uint64_t windowEnd = cache.windowOffset + cache.windowLength;
  if (cache.cursorLine >= first || cache.cursorOffset < cache.windowOffset ||
      cache.cursorOffset > windowEnd)
    return;
  const size_t at = static_cast<size_t>(cache.cursorOffset - cache.windowOffset);
  const SkippedLines skipped =
      SkipShortLines(Window() + at, cache.windowLength - at, cache.encoding,
                     static_cast<uint64_t>(first - cache.cursorLine));
  cache.cursorOffset += skipped.bytes;
  cache.cursorLine += static_cast<int64_t>(skipped.lines);
}

}  // namespace

DaysOfMonth MemoDateMarks(MemoMonth month) {
  return cache.valid && month.month != 0 && cache.marksOf == month ? cache.marks : DaysOfMonth{};
}

bool StartMemoLines(const char* path, MemoMonth marksOf, int64_t first, MemoReading* reading) {
  platform::FileAttributes attributes;
  if (path == nullptr || !platform::QueryFileAttributes(path, &attributes)) {
    cache.valid = false;
    return false;
  }
  const uint64_t digest = PathDigest(path);
  MemoFile file(path);
  const bool marksOutOfDate = marksOf.month != 0 && !(cache.marksOf == marksOf);
  if ((marksOutOfDate || !SameFile(digest, attributes)) &&
      !ReadFromTop(file, digest, attributes, marksOf))
    return false;
  if (first < 0)
    first = 0;  // the offset only counts up from 0; should it ever not, show the top
  if (first < cache.cursorLine) {
    // The memo started again at its top (or the offset went back): count from the first line.
    cache.cursorLine = 0;
    cache.cursorOffset = cache.textStart;
  }
  // Move the cursor on to line `first`, and make sure that line can be read now. The scan takes
  // the lines it vouches for; the exact rules take each line in between, and read on when the
  // window ends.
  MemoLine line;
  for (;;) {
    SkipShortLinesInWindow(first);
    const LineAt result = TakeLineAt(file, cache.cursorOffset, &line);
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
  MemoFile file(reading->path);
  if (!cache.valid || TakeLineAt(file, reading->fileOffset, line) != LineAt::kLine)
    return false;
  reading->fileOffset += line->fileBytes;
  return true;
}
