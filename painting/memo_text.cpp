#include "painting/memo_text.h"

#include <cstring>

namespace {

constexpr uint8_t kCtrlZ = 0x1A;
constexpr uint8_t kCarriageReturn = '\r';
constexpr uint8_t kLineFeed = '\n';

bool IsContinuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that this byte starts, and the range its second byte must lie
// in (which excludes overlong forms, surrogates and values beyond U+10FFFF); 0 when the byte
// starts none.
struct SequenceStart {
  size_t length;
  uint8_t secondLow;
  uint8_t secondHigh;
};
SequenceStart Utf8SequenceStart(uint8_t lead) {
  if (lead < 0x80)
    return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF)
    return {2, 0x80, 0xBF};
  if (lead == 0xE0)
    return {3, 0xA0, 0xBF};
  if (lead == 0xED)
    return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF)
    return {3, 0x80, 0xBF};
  if (lead == 0xF0)
    return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3)
    return {4, 0x80, 0xBF};
  if (lead == 0xF4)
    return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

// Whether the bytes are UTF-8 with at least one non-ASCII character. A sequence cut by the end of
// the bytes counts as whole unless the text ends there.
bool IsUtf8WithNonAscii(const uint8_t* bytes, size_t length, bool textEnds) {
  bool nonAscii = false;
  for (size_t at = 0; at < length;) {
    const SequenceStart start = Utf8SequenceStart(bytes[at]);
    if (start.length == 0)
      return false;
    for (size_t k = 1; k < start.length; ++k) {
      if (at + k == length)
        return !textEnds;
      const uint8_t byte = bytes[at + k];
      const bool fits =
          k == 1 ? byte >= start.secondLow && byte <= start.secondHigh : IsContinuation(byte);
      if (!fits)
        return false;
    }
    nonAscii = nonAscii || start.length > 1;
    at += start.length;
  }
  return nonAscii;
}

// A UTF-8 memo line that reached 511 bytes: where it ends so that a character whose first bytes
// are at its end moves whole to the next line. Bytes that are no UTF-8 split where they fall.
size_t Utf8LineEnd(const char* text, size_t length) {
  size_t lead = length - 1;
  while (lead > length - 4 && IsContinuation(static_cast<uint8_t>(text[lead])))
    --lead;
  const size_t sequence = Utf8SequenceStart(static_cast<uint8_t>(text[lead])).length;
  return sequence > 1 && lead + sequence > length ? lead : length;
}

}  // namespace

MemoEncodingChoice DetectMemoEncoding(const uint8_t* bytes, size_t length, bool textEnds) {
  if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return {MemoEncoding::kUtf8, 3};
  if (length > kEncodingWindowBytes) {
    length = kEncodingWindowBytes;
    textEnds = false;
  }
  return {IsUtf8WithNonAscii(bytes, length, textEnds) ? MemoEncoding::kUtf8 : MemoEncoding::kCp932,
          0};
}

size_t TextLengthBeforeCtrlZ(const uint8_t* bytes, size_t length) {
  const void* ctrlZ = std::memchr(bytes, kCtrlZ, length);
  return ctrlZ != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(ctrlZ) - bytes)
                          : length;
}

MemoLineResult TakeMemoLine(const uint8_t* bytes, size_t length, bool textEnds,
                            MemoEncoding encoding, MemoLine* line) {
  size_t count = 0;
  size_t at = 0;
  while (count < kMemoLineMaxBytes) {
    if (at == length) {
      if (!textEnds)
        return MemoLineResult::kNeedMore;
      break;
    }
    uint8_t byte = bytes[at++];
    if (byte == kCarriageReturn) {
      // Text mode looks at the next byte: a line feed makes the pair one line feed.
      if (at == length && !textEnds)
        return MemoLineResult::kNeedMore;
      if (at < length && bytes[at] == kLineFeed) {
        byte = kLineFeed;
        ++at;
      }
    }
    line->text[count++] = static_cast<char>(byte);
    if (byte == kLineFeed)
      break;
  }
  if (count == 0)
    return MemoLineResult::kEnd;
  if (count == kMemoLineMaxBytes && encoding == MemoEncoding::kUtf8 &&
      line->text[count - 1] != '\n') {
    // The bytes moved to the next line are no CR or LF: each took one byte of the file.
    const size_t end = Utf8LineEnd(line->text, count);
    at -= count - end;
    count = end;
  }
  line->text[count] = '\0';
  line->length = count;
  line->fileBytes = at;
  line->encoding = encoding;
  return MemoLineResult::kLine;
}
