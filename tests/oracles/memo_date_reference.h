// The day that a memo line begins with, and the days that a memo's first 64 KiB mark, written out
// plainly from the rules and sharing nothing with the plug-in's reader: a line is first decoded
// into characters (UTF-8 strictly; code page 932 by its lead bytes, the characters of dates from
// a literal table of the code page), and the characters are then matched against each form.
//
// A line begins with a date when, after any spaces (U+0020, U+0009, U+3000), it starts with
// "M/D", "D日", "M月D日", "YYYY/MM/DD" or "YYYY-MM-DD" not followed by a digit. Digits are
// U+0030 to U+0039 and U+FF10 to U+FF19; a slash is U+002F or U+FF0F, a hyphen U+002D only; a
// year takes four digits, a month or day one or two; the year's form takes one kind of separator
// (a slash of either width, or the hyphen) twice. Bytes that make no character, and NUL, match
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/memo_reference.h"

namespace reference {

// What stands in a decoded line for bytes that make no character of the encoding.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;
// A double-byte character of code page 932 that is none of the table's.
constexpr char32_t kOtherCp932Character = 0xFFFFFFFE;

struct Cp932Character {
  uint16_t code;  // lead byte, trail byte
  char32_t point;
};
// The characters of dates in code page 932 and their code points, from the code page's table.
inline constexpr Cp932Character kCp932DateCharacters[] = {
    {0x8140, U'\u3000'}, {0x815E, U'\uFF0F'}, {0x824F, U'\uFF10'}, {0x8250, U'\uFF11'},
    {0x8251, U'\uFF12'}, {0x8252, U'\uFF13'}, {0x8253, U'\uFF14'}, {0x8254, U'\uFF15'},
    {0x8255, U'\uFF16'}, {0x8256, U'\uFF17'}, {0x8257, U'\uFF18'}, {0x8258, U'\uFF19'},
    {0x8C8E, U'\u6708'}, {0x93FA, U'\u65E5'},
};

inline bool IsCp932Lead(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The characters of a line of `length` bytes, in code page 932 or UTF-8.
inline std::u32string DecodeDateLine(const char* text, size_t length, bool utf8) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  std::u32string characters;
  for (size_t at = 0; at < length;) {
    const uint8_t byte = bytes[at];
    if (byte == 0) {
      characters += kNoCharacter;
      ++at;
    } else if (byte < 0x80) {
      characters += static_cast<char32_t>(byte);
      ++at;
    } else if (!utf8) {
      if (!IsCp932Lead(byte) || at + 1 >= length) {
        characters += kNoCharacter;  // a byte of no character, or a lead byte cut off
        ++at;
        continue;
      }
      const uint16_t code = static_cast<uint16_t>(byte << 8 | bytes[at + 1]);
      char32_t point = kOtherCp932Character;
      for (const Cp932Character& known : kCp932DateCharacters) {
        if (known.code == code)
          point = known.point;
      }
      characters += point;
      at += 2;
    } else {
      const size_t size = CharacterLength(byte);
      bool whole = size != 0 && at + size <= length;
      for (size_t k = 1; whole && k < size; ++k)
        whole = IsContinuationByte(bytes[at + k]);
      const char32_t point = whole ? Decode(bytes + at, size, size, 0) : 0;
      if (!whole || !IsAllowedCodePoint(point, size)) {
        characters += kNoCharacter;
        ++at;
        continue;
      }
      characters += point;
      at += size;
    }
  }
  return characters;
}

inline int DigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9')
    return static_cast<int>(c - U'0');
  if (c >= U'\uFF10' && c <= U'\uFF19')
    return static_cast<int>(c - U'\uFF10');
  return -1;
}

// 1 for either slash, 2 for the hyphen, 0 for anything else.
inline int SeparatorKind(char32_t c) {
  return c == U'/' || c == U'\uFF0F' ? 1 : c == U'-' ? 2 : 0;
}

// The day of month `month` of year `year` that the line begins with, or 0.
inline int32_t DayOfDateLine(const std::u32string& line, int64_t year, int32_t month) {
  const auto at = [&](size_t i) { return i < line.size() ? line[i] : char32_t{0}; };
  size_t i = 0;
  while (at(i) == U' ' || at(i) == U'\t' || at(i) == U'\u3000')
    ++i;
  // A whole run of digits from i on: how many, and their value (of the first five).
  const auto run = [&](size_t& from, int64_t& value) {
    size_t count = 0;
    value = 0;
    while (DigitValue(at(from)) >= 0) {
      if (count < 5)
        value = value * 10 + DigitValue(at(from));
      ++count;
      ++from;
    }
    return count;
  };
  const auto validDay = [&](int64_t day) -> int32_t {
    if (month < 1 || month > 12)
      return 0;
    return day >= 1 && day <= DaysInMonth(year, month) ? static_cast<int32_t>(day) : 0;
  };
  const auto shortRun = [](size_t count) { return count == 1 || count == 2; };

  int64_t first = 0;
  const size_t firstDigits = run(i, first);
  if (firstDigits == 4) {
    const int kind = SeparatorKind(at(i));
    if (first != year || kind == 0)
      return 0;
    ++i;
    int64_t monthNumber = 0;
    if (!shortRun(run(i, monthNumber)) || monthNumber != month || SeparatorKind(at(i)) != kind)
      return 0;
    ++i;
    int64_t day = 0;
    return shortRun(run(i, day)) ? validDay(day) : 0;
  }
  if (!shortRun(firstDigits))
    return 0;
  const char32_t after = at(i++);
  if (SeparatorKind(after) == 1) {  // M/D
    int64_t day = 0;
    if (first != month || !shortRun(run(i, day)))
      return 0;
    return validDay(day);
  }
  if (after == U'\u65E5')  // D日
    return DigitValue(at(i)) >= 0 ? 0 : validDay(first);
  if (after == U'\u6708') {  // M月D日
    int64_t day = 0;
    if (first != month || !shortRun(run(i, day)) || at(i) != U'\u65E5')
      return 0;
    return DigitValue(at(i + 1)) >= 0 ? 0 : validDay(day);
  }
  return 0;
}

inline int32_t DayOfDateLine(const std::string& line, bool utf8, int64_t year, int32_t month) {
  return DayOfDateLine(DecodeDateLine(line.data(), line.size(), utf8), year, month);
}

// The days of a month that a memo file's lines mark: bit d - 1 for day d. Only the lines that
// the first 64 KiB of the file hold whole are read; whether the plug-in can tell that a line
// ending in the last few bytes of them is whole depends on bytes it has not read, so such lines
// may mark their days or not.
struct MemoMarks {
  uint32_t sure = 0;
  uint32_t maybe = 0;  // besides the sure ones
};

inline MemoMarks MarksOfMemo(const std::string& file, int64_t year, int32_t month) {
  // The memo lines, and where in the file each one ends.
  const Memo memo = ReadMemo(file);
  const std::vector<size_t> ends = MemoLineFileEnds(file);
  MemoMarks marks;
  const bool wholeFileRead = file.size() < kDetectionBytes;
  for (size_t k = 0; k < memo.lines.size() && k < ends.size(); ++k) {
    if (!wholeFileRead && ends[k] > kDetectionBytes)
      break;
    const int32_t day = DayOfDateLine(memo.lines[k], memo.utf8, year, month);
    if (day == 0)
      continue;
    const uint32_t bit = uint32_t{1} << (day - 1);
    if (wholeFileRead || ends[k] + 4 <= kDetectionBytes)
      marks.sure |= bit;
    else
      marks.maybe |= bit;
  }
  marks.maybe &= ~marks.sure;
  return marks;
}

}  // namespace reference
