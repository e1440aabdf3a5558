// Texts written into a caller's buffer of a given size the way snprintf writes them: bytes that no
// longer fit before the buffer's last byte are dropped, and the text written so far always ends
// in a zero byte. Whole numbers are written in decimal as printf's "%.Nd" writes them: a minus
// sign for a negative number, then at least N digits, zero-filled. The plug-in formats its few
// numbers with this, so that it carries none of the C library's formatted output.
#pragma once

#include <cstddef>
#include <cstdint>

class BoundedText {
 public:
  // `size` is the size of the buffer in bytes, 1 or more.
  BoundedText(char* buffer, size_t size) : next_(buffer), last_(buffer + size - 1) {
    *next_ = '\0';
  }

  // One byte, a zero byte included (as "%c" writes it).
  BoundedText& Byte(char byte) {
    if (next_ < last_) {
      *next_++ = byte;
      *next_ = '\0';
    }
    return *this;
  }

  // The bytes of a zero-terminated text, without its zero (as "%s" writes them).
  BoundedText& Bytes(const char* text) {
    for (; *text != '\0'; ++text)
      Byte(*text);
    return *this;
  }

  BoundedText& Decimal(int32_t value, int32_t minimumDigits = 1) {
    // The magnitude as unsigned, so that the most negative value has one too.
    uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char reversed[10];  // 4294967295 has ten digits
    int32_t digits = 0;
    do {
      reversed[digits++] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
      Byte('-');
    for (int32_t zeros = minimumDigits - digits; zeros > 0; --zeros)
      Byte('0');
    while (digits > 0)
      Byte(reversed[--digits]);
    return *this;
  }

 private:
  char* next_;
  char* last_;
};
