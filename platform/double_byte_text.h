// The character walk of a double-byte code page such as 932: a lead byte and the byte after it
// form one character, every other byte is a character of its own. Only a walk from the start of
// a text tells a trail byte from a single-byte character of the same value (0x5C, the backslash,
// is also the trail byte of ソ and 表), so every caller that looks for a byte value walks this way.
#pragma once

#include <cstddef>
#include <cstdint>

// Calls visit(offset, size) for each character of text[0, length) in turn, size being 1 or 2;
// the last character may reach past `length` when the text ends on a lead byte. Stops as soon as
// visit answers false. Works without the operating system: the caller gives the lead-byte test.
template <typename IsLeadByte, typename Visit>
constexpr void ForEachCharacter(const char* text, size_t length, IsLeadByte isLeadByte,
                                Visit visit) {
  for (size_t at = 0; at < length;) {
    const size_t size = isLeadByte(static_cast<uint8_t>(text[at])) ? 2 : 1;
    if (!visit(at, size))
      return;
    at += size;
  }
}
