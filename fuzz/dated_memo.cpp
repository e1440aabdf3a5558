#include "fuzz/dated_memo.h"

#include <string>

#include "tests/oracles/memo_date_reference.h"
#include "tests/oracles/memo_reference.h"

namespace fuzzing {
namespace {

// The next number of a small generator, from `state`.
uint32_t Next(uint64_t& state) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return static_cast<uint32_t>(state >> 16);
}

// A number of `digits` digits (at least), each ASCII or full-width as `width` says: 0 ASCII, 1
// full-width, 2 one and the other in turn.
std::u32string Number(int64_t value, int digits, int width) {
  std::u32string text;
  for (int64_t rest = value; rest > 0 || static_cast<int>(text.size()) < digits; rest /= 10) {
    const auto digit = static_cast<char32_t>(rest % 10);
    const bool wide = width == 1 || (width == 2 && text.size() % 2 == 0);
    text.insert(text.begin(), wide ? U'\uFF10' + digit : U'0' + digit);
  }
  return text;
}

std::u32string Line(int64_t year, int32_t month, uint64_t& state) {
  static const std::u32string kSpaces[] = {U"", U" ", U"\t", U"\u3000", U" \u3000"};
  static const std::u32string kAfter[] = {U"", U" \u4F1A\u8B70", U"x", U"\u65E5", U"5"};
  const int32_t day = static_cast<int32_t>(Next(state) % 33);  // 0 and 32 are no days
  const int width = static_cast<int>(Next(state) % 3);
  const char32_t slash = Next(state) % 2 == 0 ? U'/' : U'\uFF0F';
  std::u32string line = kSpaces[Next(state) % 5];
  const bool withYear = year >= 1 && year <= 9999;
  switch (Next(state) % 8) {
    case 0:
      line += Number(month, 1, width) + slash + Number(day, 1, width);
      break;
    case 1:
      line += Number(month, 2, width) + slash + Number(day, 2, width);
      break;
    case 2:
      line += Number(day, 1, width) + U"\u65E5";
      break;
    case 3:
      line += Number(month, 1, width) + U"\u6708" + Number(day, 1, width) + U"\u65E5";
      break;
    case 4:
    case 5: {
      // The year's form with separators of any kind: the same twice makes a date, two kinds
      // or the full-width hyphen none; and the form of 年 月 日, which is no date either.
      static const std::u32string kSeparators[] = {U"/", U"\uFF0F", U"-", U"\uFF0D"};
      const std::u32string& first = kSeparators[Next(state) % 4];
      const std::u32string& second = Next(state) % 3 == 0 ? kSeparators[Next(state) % 4] : first;
      const int digits = static_cast<int>(Next(state) % 2) + 1;
      if (!withYear)
        break;
      if (Next(state) % 8 == 0)
        line += Number(year, 4, width) + U"\u5E74" + Number(month, digits, width) + U"\u6708" +
                Number(day, digits, width) + U"\u65E5";
      else
        line += Number(year, 4, width) + first + Number(month, digits, width) + second +
                Number(day, digits, width);
      break;
    }
    case 6:  // another month
      line += Number(month % 12 + 1, 1, width) + slash + Number(day, 1, width);
      break;
    default:  // a time
      line += Number(month, 2, width) + U":" + Number(day, 2, width);
      break;
  }
  return line + kAfter[Next(state) % 5];
}

void Append(char32_t point, int encoding, std::string* bytes) {
  if (encoding >= 3) {
    const bool big = encoding == 4;
    const auto unit = [&](uint32_t value) {
      const char high = static_cast<char>(value >> 8);
      const char low = static_cast<char>(value & 0xFF);
      *bytes += big ? high : low;
      *bytes += big ? low : high;
    };
    unit(point);  // no character here lies beyond U+FFFF
    return;
  }
  if (encoding != 0 || point < 0x80) {
    if (point < 0x80)
      *bytes += static_cast<char>(point);
    else
      reference::AppendUtf8(point, bytes);
    return;
  }
  // Shift-JIS: the characters of dates from the code page's table, the note's 会議, and the
  // near misses 年 and －.
  uint16_t code = point == U'\u4F1A'   ? 0x89EF
                  : point == U'\u8B70' ? 0x8B63
                  : point == U'\u5E74' ? 0x944E
                  : point == U'\uFF0D' ? 0x817C
                                       : 0;
  for (const reference::Cp932Character& known : reference::kCp932DateCharacters) {
    if (known.point == point)
      code = known.code;
  }
  *bytes += static_cast<char>(code >> 8);
  *bytes += static_cast<char>(code & 0xFF);
}

}  // namespace

const char* DatedMemoEncodingName(int encoding) {
  static const char* const kNames[] = {"Shift-JIS", "UTF-8", "UTF-8 with its mark", "UTF-16 LE",
                                       "UTF-16 BE"};
  return kNames[encoding];
}

std::string DatedMemo(int64_t year, int32_t month, uint64_t choice, int encoding) {
  static const char* const kMarks[] = {"", "", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  std::string bytes = kMarks[encoding];
  uint64_t state = choice * 0x9E3779B97F4A7C15u + 1;
  // A full-width space first: a UTF-8 memo without its mark is told from Shift-JIS by it.
  std::u32string text = U"\u3000memo\r\n";
  // The last line may end without a line end, so that a date's last character ends the line.
  for (int line = 0; line < 12; ++line) {
    text += Line(year, month, state);
    if (line < 11 || Next(state) % 2 == 0)
      text += Next(state) % 2 == 0 ? U"\r\n" : U"\n";
  }
  for (const char32_t point : text)
    Append(point, encoding, &bytes);
  return bytes;
}

}  // namespace fuzzing
