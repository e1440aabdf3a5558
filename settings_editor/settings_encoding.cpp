/*
 * Works out which encoding a file's bytes are in, gives the text after the mark as code units, and
 * converts between those units and UTF-8. The result of DetectEncoding settles the mark's length
 * and the unit's width, on which every offset in CodeUnits rests, so the units must be built with
 * the encoding found for the same bytes. Shift-JIS text goes through the caller's codec; the
 * Unicode forms are checked and converted here, code point by code point.
 */
#include "settings_encoding.h"

namespace settings_editor {

namespace {

// Decodes one UTF-8 character at `at`; 0xFFFFFFFF when the bytes there are none.
uint32_t NextCodePoint(std::string_view text, size_t* at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(*at);
  // C0 and C1 could only begin overlong forms and F5 upwards only points past 10FFFF, so they get
  // length 0 like a stray trail byte.
  size_t length = lead < 0x80                    ? 1
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                  : (lead & 0xF0) == 0xE0        ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || *at + length > text.size())
    return 0xFFFFFFFF;
  // The mask keeps the lead byte's payload: for E3 81 82 it is 0x0F, leaving 3, and the two trail
  // bytes make that 0xC1 and then 0x3042.
  uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(*at + i) & 0xC0) != 0x80)
      return 0xFFFFFFFF;
    point = point << 6 | (byte(*at + i) & 0x3F);
  }
  // Overlong forms, surrogates and code points beyond Unicode are no characters.
  static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, and is refused. `at` moves
  // only on success, so a loop that went on after a failure would never end.
  if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return 0xFFFFFFFF;
  *at += length;
  return point;
}

// Checks nothing itself: the caller must have ruled out lone surrogates.
void AppendUtf8(uint32_t point, std::string* out) {
  if (point < 0x80) {
    out->push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out->push_back(static_cast<char>(0xC0 | point >> 6));
    out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | point >> 12));
    out->push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | point >> 18));
    out->push_back(static_cast<char>(0x80 | (point >> 12 & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

void AppendUnit(uint32_t unit, bool bigEndian, std::string* out) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  out->push_back(bigEndian ? high : low);
  out->push_back(bigEndian ? low : high);
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (size_t at = 0; at < bytes.size();) {
    if (NextCodePoint(bytes, &at) == 0xFFFFFFFF)
      return false;
  }
  return true;
}

TextEncoding DetectEncoding(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF"))
    return TextEncoding::kUtf8WithBom;
  if (StartsWith(bytes, "\xFF\xFE"))
    return TextEncoding::kUtf16Le;
  if (StartsWith(bytes, "\xFE\xFF"))
    return TextEncoding::kUtf16Be;
  // Pure ASCII, an empty file included, counts as Shift-JIS, so Japanese text added to it is
  // written through the codec.
  bool beyondAscii = false;
  for (const char c : bytes)
    beyondAscii = beyondAscii || static_cast<uint8_t>(c) >= 0x80;
  return beyondAscii && IsValidUtf8(bytes) ? TextEncoding::kUtf8 : TextEncoding::kShiftJis;
}

size_t MarkLength(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8WithBom:
      return 3;
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be:
      return 2;
    default:
      return 0;
  }
}

size_t UnitBytes(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf16Le || encoding == TextEncoding::kUtf16Be ? 2 : 1;
}

// The division drops an odd last byte: 7 bytes of UTF-16 give (7 - 2) / 2 = 2 units. Bytes shorter
// than the mark would make the subtraction wrap round.
CodeUnits::CodeUnits(std::string_view bytes, TextEncoding encoding)
    : bytes_(bytes),
      mark_(MarkLength(encoding)),
      width_(UnitBytes(encoding)),
      bigEndian_(encoding == TextEncoding::kUtf16Be),
      count_((bytes.size() - mark_) / width_) {}

// There is no range check; `at` must be below size().
uint32_t CodeUnits::operator[](size_t at) const {
  const size_t offset = ByteOffset(at);
  const auto byte = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes_[i]));
  };
  if (width_ == 1)
    return byte(offset);
  return bigEndian_ ? byte(offset) << 8 | byte(offset + 1) : byte(offset + 1) << 8 | byte(offset);
}

bool UnitsToUtf8(const CodeUnits& units, size_t begin, size_t end, TextEncoding encoding,
                 const ShiftJisCodec& codec, std::string* utf8) {
  utf8->clear();
  if (UnitBytes(encoding) == 1) {
    std::string bytes;
    // The whole range is gathered first, so that the codec gets both bytes of a double-byte
    // character together.
    for (size_t at = begin; at < end; ++at)
      bytes.push_back(static_cast<char>(units[at]));
    if (encoding == TextEncoding::kShiftJis)
      return codec.ToUtf8(bytes, utf8);
    *utf8 = bytes;
    // The text is stored even when this check fails, so callers must go by the result.
    return IsValidUtf8(bytes);
  }
  for (size_t at = begin; at < end; ++at) {
    uint32_t point = units[at];
    // Both halves of a pair must lie inside the range; one cut off by `end` counts as a lone
    // surrogate and fails.
    if (point >= 0xD800 && point <= 0xDBFF && at + 1 < end && units[at + 1] >= 0xDC00 &&
        units[at + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (units[at + 1] - 0xDC00);
      ++at;
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      return false;
    }
    AppendUtf8(point, utf8);
  }
  return true;
}

bool Utf8ToEncoding(std::string_view utf8, TextEncoding encoding, const ShiftJisCodec& codec,
                    std::string* bytes) {
  bytes->clear();
  // Checking everything first means the loop below cannot meet a failed decode, which would leave
  // it standing still.
  if (!IsValidUtf8(utf8))
    return false;
  if (encoding == TextEncoding::kShiftJis)
    return codec.FromUtf8(utf8, bytes);
  if (UnitBytes(encoding) == 1) {
    *bytes = utf8;
    return true;
  }
  const bool bigEndian = encoding == TextEncoding::kUtf16Be;
  for (size_t at = 0; at < utf8.size();) {
    const uint32_t point = NextCodePoint(utf8, &at);
    if (point < 0x10000) {
      AppendUnit(point, bigEndian, bytes);
    } else {
      // The reverse of the pairing above: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
      // give D83D and lower ten bits 0x200 give DE00.
      AppendUnit(0xD800 + ((point - 0x10000) >> 10), bigEndian, bytes);
      AppendUnit(0xDC00 + ((point - 0x10000) & 0x3FF), bigEndian, bytes);
    }
  }
  return true;
}

}  // namespace settings_editor
