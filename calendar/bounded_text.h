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
  BoundedText(char* buffer, size_t size);

  // One byte, a zero byte included (as "%c" writes it).
  BoundedText& Byte(char byte);
  // The bytes of a zero-terminated text, without its zero (as "%s" writes them).
  BoundedText& Bytes(const char* text);
  // A whole number (as "%.Nd" writes it, N = minimumDigits).
  BoundedText& Decimal(int32_t value, int32_t minimumDigits = 1);

 private:
  char* next_;
  char* last_;
};
