// The memo lines that a paint must show for any file, written out plainly from the rules and
// sharing nothing with the plug-in's reader: the whole file is taken at once.
//
// A file that starts with the UTF-16 byte-order mark FF FE (little endian) or FE FF (big endian)
// is UTF-16: its code units after the mark are decoded, a unit that is half of no surrogate pair
// and a last byte that makes no whole unit each becoming U+FFFD; the text ends at the first
// U+001A, and is then taken as UTF-8. In every other file the text ends at the first Ctrl-Z
// byte. The memo is UTF-8 when the text starts with UTF-8's byte-order mark (which is then not
// shown), or when its first 64 KiB decode as UTF-8 with at least one character beyond ASCII, a
// character cut by the end of those 64 KiB counting when the text goes on and could complete it;
// every other memo is code page 932. Text mode turns each CR LF into one line feed and keeps a
// lone CR. A memo line runs up to and including its line feed, but takes at most 511 bytes; in
// UTF-8 a line that reaches 511 bytes without its line feed ends before a character begun in its
// last three bytes that would not fit. A line is drawn up to its first NUL, without its line
// feed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

constexpr size_t kLineBytes = 511;
constexpr size_t kDetectionBytes = 65536;

enum class Encoding { kCp932, kUtf8, kUtf16Le, kUtf16Be };

struct Memo {
  Encoding encoding = Encoding::kCp932;
  bool utf8 = false;               // drawn as UTF-8: a UTF-8 or UTF-16 memo
  std::vector<std::string> lines;  // as drawn
};

inline bool IsContinuationByte(uint8_t byte) {
  return byte >= 0x80 && byte <= 0xBF;
}

// How many bytes the character that this byte begins takes: 1 for ASCII, 2 to 4 for the lead
// bytes of UTF-8, 0 for a byte that begins no character.
inline size_t CharacterLength(uint8_t byte) {
  if (byte < 0x80)
    return 1;
  if (byte >= 0xC2 && byte <= 0xDF)
    return 2;
  if (byte >= 0xE0 && byte <= 0xEF)
    return 3;
  if (byte >= 0xF0 && byte <= 0xF4)
    return 4;
  return 0;
}

// Whether the code point that a character of `length` bytes decodes to is allowed: not written
// longer than needed, no surrogate, not past U+10FFFF.
inline bool IsAllowedCodePoint(uint32_t codePoint, size_t length) {
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
         !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

// The character of `length` bytes whose first `present` bytes are given, the missing ones filled
// with the continuation byte `filler`.
inline uint32_t Decode(const uint8_t* bytes, size_t present, size_t length, uint8_t filler) {
  static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  uint32_t codePoint = bytes[0] & kLeadMask[length];
  for (size_t k = 1; k < length; ++k)
    codePoint = codePoint << 6 | ((k < present ? bytes[k] : filler) & 0x3F);
  return codePoint;
}

// Whether the bytes are UTF-8 with at least one character beyond ASCII. A character cut by the
// end of the bytes counts when `textGoesOn` and some continuation could make it allowed: then
// the smallest or the largest one does.
inline bool IsUtf8BeyondAscii(const uint8_t* bytes, size_t size, bool textGoesOn) {
  bool beyondAscii = false;
  for (size_t at = 0; at < size;) {
    const size_t length = CharacterLength(bytes[at]);
    if (length == 0)
      return false;
    const size_t present = std::min(length, size - at);
    for (size_t k = 1; k < present; ++k) {
      if (!IsContinuationByte(bytes[at + k]))
        return false;
    }
    if (present < length) {
      return textGoesOn && (IsAllowedCodePoint(Decode(bytes + at, present, length, 0x80), length) ||
                            IsAllowedCodePoint(Decode(bytes + at, present, length, 0xBF), length));
    }
    if (!IsAllowedCodePoint(Decode(bytes + at, length, length, 0), length))
      return false;
    beyondAscii = beyondAscii || length > 1;
    at += length;
  }
  return beyondAscii;
}

// A UTF-8 line of 511 bytes without its line feed: where it ends so that no character begun in
// its last three bytes is cut.
inline size_t Utf8LineLength(const std::string& line) {
  for (size_t back = 1; back <= 3; ++back) {
    const size_t at = line.size() - back;
    const uint8_t byte = static_cast<uint8_t>(line[at]);
    if (IsContinuationByte(byte))
      continue;
    const size_t length = CharacterLength(byte);
    return length > back ? at : line.size();
  }
  return line.size();
}

inline void AppendUtf8(uint32_t codePoint, std::string* text) {
  if (codePoint < 0x80) {
    *text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    *text += static_cast<char>(0xC0 | codePoint >> 6);
    *text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    *text += static_cast<char>(0xE0 | codePoint >> 12);
    *text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    *text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    *text += static_cast<char>(0xF0 | codePoint >> 18);
    *text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    *text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    *text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The text of UTF-16 code units (no byte-order mark), in UTF-8, up to its first U+001A. With
// `unitEnds`, each byte of the text gets there the offset in `units` just past the units it
// came from.
inline std::string Utf16TextAsUtf8(const std::string& units, bool bigEndian,
                                   std::vector<size_t>* unitEnds = nullptr) {
  const auto unitAt = [&](size_t at) {
    const uint32_t first = static_cast<uint8_t>(units[at]);
    const uint32_t second = static_cast<uint8_t>(units[at + 1]);
    return bigEndian ? first << 8 | second : second << 8 | first;
  };
  std::string text;
  for (size_t at = 0; at < units.size();) {
    if (at + 1 == units.size()) {
      AppendUtf8(0xFFFD, &text);
      if (unitEnds != nullptr)
        unitEnds->resize(text.size(), units.size());
      break;
    }
    const uint32_t unit = unitAt(at);
    at += 2;
    if (unit == 0x1A)
      break;
    uint32_t codePoint = unit;
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      codePoint = 0xFFFD;
      if (unit <= 0xDBFF && at + 1 < units.size()) {
        const uint32_t low = unitAt(at);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          codePoint = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          at += 2;
        }
      }
    }
    AppendUtf8(codePoint, &text);
    if (unitEnds != nullptr)
      unitEnds->resize(text.size(), at);
  }
  return text;
}

// The memo lines of a text in an encoding that is known, the byte-order mark taken away. With
// `lineEnds`, each line gets there the offset in `text` just past its last byte.
inline std::vector<std::string> MemoLines(const std::string& text, bool utf8,
                                          std::vector<size_t>* lineEnds = nullptr) {
  std::string lineFeeds;       // the text as text mode delivers it
  std::vector<size_t> source;  // where in `text` each of its bytes is
  lineFeeds.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      lineFeeds += text[i];
      if (lineEnds != nullptr)
        source.push_back(i);
    }
  }

  std::vector<std::string> lines;
  for (size_t at = 0; at < lineFeeds.size();) {
    const size_t feed = lineFeeds.find('\n', at);
    const size_t end = feed == std::string::npos ? lineFeeds.size() : feed + 1;
    std::string line = lineFeeds.substr(at, std::min(end - at, kLineBytes));
    if (utf8 && line.size() == kLineBytes && line.back() != '\n')
      line.resize(Utf8LineLength(line));
    at += line.size();
    if (lineEnds != nullptr)
      lineEnds->push_back(source[at - 1] + 1);
    line.resize(std::min(line.find('\0'), line.size()));
    if (!line.empty() && line.back() == '\n')
      line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The memo lines of a text after its byte-order mark, in an encoding that is known.
inline std::vector<std::string> ReadText(const std::string& text, Encoding encoding) {
  if (encoding == Encoding::kUtf16Le || encoding == Encoding::kUtf16Be)
    return MemoLines(Utf16TextAsUtf8(text, encoding == Encoding::kUtf16Be), true);
  return MemoLines(text.substr(0, text.find('\x1a')), encoding == Encoding::kUtf8);
}

// The encoding of a memo file and the length of its byte-order mark.
inline Encoding MemoEncodingOf(const std::string& file, size_t* markLength) {
  Encoding encoding = Encoding::kCp932;
  size_t mark = 0;
  const std::string text = file.substr(0, file.find('\x1a'));
  if (file.compare(0, 2, "\xFF\xFE") == 0 || file.compare(0, 2, "\xFE\xFF") == 0) {
    encoding = file[0] == '\xFF' ? Encoding::kUtf16Le : Encoding::kUtf16Be;
    mark = 2;
  } else if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    encoding = Encoding::kUtf8;
    mark = 3;
  } else {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    encoding = IsUtf8BeyondAscii(bytes, std::min(text.size(), kDetectionBytes),
                                 text.size() >= kDetectionBytes)
                   ? Encoding::kUtf8
                   : Encoding::kCp932;
  }
  *markLength = mark;
  return encoding;
}

inline Memo ReadMemo(const std::string& file) {
  Memo memo;
  size_t mark = 0;
  memo.encoding = MemoEncodingOf(file, &mark);
  memo.utf8 = memo.encoding != Encoding::kCp932;
  memo.lines = ReadText(file.substr(mark), memo.encoding);
  return memo;
}

// Where in the file each memo line of ReadMemo(file) ends: the offset just past the last of the
// file's bytes that it took.
inline std::vector<size_t> MemoLineFileEnds(const std::string& file) {
  size_t mark = 0;
  const Encoding encoding = MemoEncodingOf(file, &mark);
  std::vector<size_t> textEnds;  // per byte of the text: its end in the file
  std::string text;
  if (encoding == Encoding::kUtf16Le || encoding == Encoding::kUtf16Be) {
    text = Utf16TextAsUtf8(file.substr(mark), encoding == Encoding::kUtf16Be, &textEnds);
  } else {
    text = file.substr(mark);
    text = text.substr(0, text.find('\x1a'));
    for (size_t i = 0; i < text.size(); ++i)
      textEnds.push_back(i + 1);
  }
  std::vector<size_t> lineEnds;
  MemoLines(text, encoding != Encoding::kCp932, &lineEnds);
  for (size_t& end : lineEnds)
    end = mark + textEnds[end - 1];
  return lineEnds;
}

}  // namespace reference
