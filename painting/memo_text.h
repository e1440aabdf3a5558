// How the memo file's bytes become memo lines: the C runtime's text mode (a CR LF pair is one line
// feed, a lone CR stays, Ctrl-Z ends the text), lines of at most 511 bytes, and the encoding of
// the memo: code page 932, UTF-8, or UTF-16 in either byte order, whose lines are converted to
// UTF-8 and then follow the UTF-8 rules. Pure functions over bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MemoEncoding { kCp932, kUtf8, kUtf16Le, kUtf16Be };

// One read into a 512-byte buffer gives at most this many bytes.
constexpr size_t kMemoLineMaxBytes = 511;
// The encoding is decided from this many bytes at the start of the file, whatever the scroll
// offset, so that it does not change as the memo moves.
constexpr size_t kEncodingWindowBytes = 64 * 1024;
// The most bytes of the file that a memo line and the decision where it ends take. In UTF-16, a
// line of 511 bytes of UTF-8 takes at most 512 code units of 2 bytes (510 characters and a CR LF
// pair that became one line feed), and telling a CR LF pair from a lone CR needs a unit more. In
// the other encodings a line takes at most 512 bytes (511 bytes, the last one a line feed that
// came from CR LF), and the CR LF test one byte more.
constexpr size_t kMemoLineMaxFileBytes = 2 * (kMemoLineMaxBytes + 3);

struct MemoEncodingChoice {
  MemoEncoding encoding;
  size_t byteOrderMarkLength;  // 3 for the UTF-8 mark, 2 for UTF-16's; a mark is not shown
};

// The encoding of a memo whose file starts with `bytes`: UTF-16 little or big endian when it
// starts with that byte-order mark; UTF-8 when it starts with UTF-8's mark, or when its text (the
// bytes before the first Ctrl-Z) is valid UTF-8 and holds at least one non-ASCII character; code
// page 932 otherwise. `fileEnds` says whether the file ends after these bytes; when it goes on,
// a UTF-8 character cut at the end of the bytes is taken as whole.
MemoEncodingChoice DetectMemoEncoding(const uint8_t* bytes, size_t length, bool fileEnds);

// Whether the memo's code units are UTF-16's two bytes.
constexpr bool IsUtf16(MemoEncoding encoding) {
  return encoding == MemoEncoding::kUtf16Le || encoding == MemoEncoding::kUtf16Be;
}

struct MemoLine {
  char text[kMemoLineMaxBytes + 1];
  size_t length;          // bytes in text, the final line feed included
  size_t fileBytes;       // bytes of the file that the line took
  MemoEncoding encoding;  // of text: kCp932, or kUtf8 for UTF-8 and UTF-16 memos
};

enum class MemoLineResult {
  kLine,      // a whole memo line
  kEnd,       // the text ends where the line would start
  kNeedMore,  // the bytes at hand end before the line is known to be complete
};

// Takes the memo line that starts at bytes[0]: the bytes as text mode delivers them, the text
// ending at the first Ctrl-Z (in UTF-16 the unit U+001A), up to and including the next line feed,
// but at most 511 of them; a UTF-8 memo ends a line of 511 bytes before a character that would not
// fit whole. A UTF-16 memo's line is its characters in UTF-8, under the same rules; a code unit
// that is half of no surrogate pair, and a last byte that makes no whole unit, each show as U+FFFD.
// `textEnds` says whether the text ends after the `length` bytes at hand.
MemoLineResult TakeMemoLine(const uint8_t* bytes, size_t length, bool textEnds,
                            MemoEncoding encoding, MemoLine* line);
