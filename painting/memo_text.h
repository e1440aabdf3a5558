// How the memo file's bytes become memo lines: the C runtime's text mode (a CR LF pair is one line
// feed, a lone CR stays, Ctrl-Z ends the text), lines of at most 511 bytes, and the encoding of
// the memo, code page 932 or UTF-8. Pure functions over bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MemoEncoding { kCp932, kUtf8 };

// One read into a 512-byte buffer gives at most this many bytes.
constexpr size_t kMemoLineMaxBytes = 511;
// The encoding is decided from this many bytes at the start of the file, whatever the scroll
// offset, so that it does not change as the memo moves.
constexpr size_t kEncodingWindowBytes = 64 * 1024;
// A memo line takes at most 512 bytes of the file (511 bytes, the last one a line feed that came
// from CR LF), and telling a CR LF pair from a lone CR needs one byte more.
constexpr size_t kMemoLineMaxFileBytes = kMemoLineMaxBytes + 2;

struct MemoEncodingChoice {
  MemoEncoding encoding;
  size_t byteOrderMarkLength;  // 3 when the file starts with the UTF-8 mark, which is not shown
};

// The encoding of a memo whose text starts with `bytes`: UTF-8 when it starts with the byte-order
// mark, or when the bytes are valid UTF-8 and hold at least one non-ASCII character; code page
// 932 otherwise. `textEnds` says whether the text ends after these bytes; when it goes on, a
// character cut at the end of the bytes is taken as whole.
MemoEncodingChoice DetectMemoEncoding(const uint8_t* bytes, size_t length, bool textEnds);

// Where text mode sees the end of the text within these bytes: at the first Ctrl-Z, if any.
size_t TextLengthBeforeCtrlZ(const uint8_t* bytes, size_t length);

struct MemoLine {
  char text[kMemoLineMaxBytes + 1];
  size_t length;     // bytes in text, the final line feed included
  size_t fileBytes;  // bytes of the file that the line took
  MemoEncoding encoding;
};

enum class MemoLineResult {
  kLine,      // a whole memo line
  kEnd,       // the text ends where the line would start
  kNeedMore,  // the bytes at hand end before the line is known to be complete
};

// Takes the memo line that starts at bytes[0]: the bytes as text mode delivers them, up to and
// including the next line feed, but at most 511 of them; a UTF-8 memo ends a line of 511 bytes
// before a character that would not fit whole. `textEnds` says whether the text ends after the
// `length` bytes at hand.
MemoLineResult TakeMemoLine(const uint8_t* bytes, size_t length, bool textEnds,
                            MemoEncoding encoding, MemoLine* line);
