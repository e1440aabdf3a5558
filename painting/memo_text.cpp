#include "painting/memo_text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kCtrlZ = 0x1A;
constexpr uint8_t kCarriageReturn = '\r';
constexpr uint8_t kLineFeed = '\n';
constexpr uint32_t kReplacementCharacter = 0xFFFD;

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

// The code unit of two bytes at `bytes`, in the memo's byte order.
uint32_t Utf16Unit(const uint8_t* bytes, MemoEncoding encoding) {
  return encoding == MemoEncoding::kUtf16Be ? uint32_t{bytes[0]} << 8 | bytes[1]
                                            : uint32_t{bytes[1]} << 8 | bytes[0];
}

// Where text mode sees the end of the text within these bytes, which start at a code unit: at
// the first Ctrl-Z, in UTF-16 the unit U+001A.
size_t TextLengthBeforeCtrlZ(const uint8_t* bytes, size_t length, MemoEncoding encoding) {
  if (!IsUtf16(encoding)) {
    const void* ctrlZ = std::memchr(bytes, kCtrlZ, length);
    return ctrlZ != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(ctrlZ) - bytes)
                            : length;
  }
  for (size_t at = 0; at + 2 <= length; at += 2) {
    if (Utf16Unit(bytes + at, encoding) == kCtrlZ)
      return at;
  }
  return length;
}

bool IsHighSurrogate(uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

size_t Utf8Length(uint32_t codePoint) {
  return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

void PutUtf8(uint32_t codePoint, char* out) {
  const size_t length = Utf8Length(codePoint);
  static constexpr uint8_t kLeadBits[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
  for (size_t k = length - 1; k > 0; --k) {
    out[k] = static_cast<char>(0x80 | (codePoint & 0x3F));
    codePoint >>= 6;
  }
  out[0] = static_cast<char>(kLeadBits[length] | codePoint);
}

// A character as text mode delivers it, with the file bytes it takes: a CR LF pair is one line
// feed. In code page 932 and UTF-8 each byte is a character of its own here. Zero file bytes
// when the bytes at hand end before the character is known.
struct Character {
  uint32_t value;  // a byte, or in UTF-16 a code point
  size_t fileBytes;
};

Character NextByte(const uint8_t* bytes, size_t length, bool textEnds) {
  if (bytes[0] != kCarriageReturn)
    return {bytes[0], 1};
  if (length < 2)
    return {kCarriageReturn, textEnds ? size_t{1} : 0};
  if (bytes[1] == kLineFeed)
    return {kLineFeed, 2};
  return {kCarriageReturn, 1};
}

Character NextUtf16Character(const uint8_t* bytes, size_t length, bool textEnds,
                             MemoEncoding encoding) {
  if (length < 2)
    return {kReplacementCharacter, textEnds ? length : 0};  // a last byte that makes no unit
  const uint32_t unit = Utf16Unit(bytes, encoding);
  const bool high = IsHighSurrogate(unit);
  if (!high && unit != kCarriageReturn)
    return {IsLowSurrogate(unit) ? kReplacementCharacter : unit, 2};
  // A high surrogate and a CR depend on the unit after them.
  if (length < 4) {
    if (!textEnds)
      return {0, 0};
    return {high ? kReplacementCharacter : unit, 2};
  }
  const uint32_t next = Utf16Unit(bytes + 2, encoding);
  if (high) {
    if (!IsLowSurrogate(next))
      return {kReplacementCharacter, 2};
    return {0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), 4};
  }
  if (next == kLineFeed)
    return {kLineFeed, 4};
  return {kCarriageReturn, 2};
}

}  // namespace

MemoEncodingChoice DetectMemoEncoding(const uint8_t* bytes, size_t length, bool fileEnds) {
  if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
    return {MemoEncoding::kUtf16Le, 2};
  if (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
    return {MemoEncoding::kUtf16Be, 2};
  if (length > kEncodingWindowBytes) {
    length = kEncodingWindowBytes;
    fileEnds = false;
  }
  const size_t text = TextLengthBeforeCtrlZ(bytes, length, MemoEncoding::kCp932);
  if (text >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return {MemoEncoding::kUtf8, 3};
  const bool textEnds = fileEnds || text < length;
  return {IsUtf8WithNonAscii(bytes, text, textEnds) ? MemoEncoding::kUtf8 : MemoEncoding::kCp932,
          0};
}

MemoLineResult TakeMemoLine(const uint8_t* bytes, size_t length, bool textEnds,
                            MemoEncoding encoding, MemoLine* line) {
  // The text ends at its first Ctrl-Z; one after what a line can take does not change the line.
  const size_t looked = std::min(length, kMemoLineMaxFileBytes);
  const size_t text = TextLengthBeforeCtrlZ(bytes, looked, encoding);
  if (text < looked) {
    length = text;
    textEnds = true;
  }
  // A UTF-16 memo's characters go into the line in UTF-8, each whole or not at all.
  const bool utf16 = IsUtf16(encoding);
  size_t count = 0;
  size_t at = 0;
  while (count < kMemoLineMaxBytes) {
    if (at == length) {
      if (!textEnds)
        return MemoLineResult::kNeedMore;
      break;
    }
    const Character character =
        utf16 ? NextUtf16Character(bytes + at, length - at, textEnds, encoding)
              : NextByte(bytes + at, length - at, textEnds);
    if (character.fileBytes == 0)
      return MemoLineResult::kNeedMore;
    const size_t size = utf16 ? Utf8Length(character.value) : 1;
    if (count + size > kMemoLineMaxBytes)
      break;
    if (utf16)
      PutUtf8(character.value, line->text + count);
    else
      line->text[count] = static_cast<char>(character.value);
    count += size;
    at += character.fileBytes;
    if (character.value == kLineFeed)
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
  line->encoding = utf16 ? MemoEncoding::kUtf8 : encoding;
  return MemoLineResult::kLine;
}
