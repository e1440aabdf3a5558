// Text as a UTF-16 file holds it: two bytes per code unit, in the byte order asked for. The units
// are written as they are, so that a test can write half of a surrogate pair alone.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf16Bytes(std::u16string_view units, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// A UTF-16 file as an editor saves it: the byte-order mark, then the units.
inline std::string Utf16File(std::u16string_view units, bool bigEndian) {
  return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + Utf16Bytes(units, bigEndian);
}
