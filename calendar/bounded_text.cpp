// Out of line, so that the few texts that use it stay small.
#include "bounded_text.h"

BoundedText::BoundedText(char* buffer, size_t size) : next_(buffer), last_(buffer + size - 1) {
  *next_ = '\0';
}

BoundedText& BoundedText::Byte(char byte) {
  if (next_ < last_) {
    *next_++ = byte;
    *next_ = '\0';
  }
  return *this;
}

BoundedText& BoundedText::Bytes(const char* text) {
  for (; *text != '\0'; ++text)
    Byte(*text);
  return *this;
}

BoundedText& BoundedText::Decimal(int32_t value, int32_t minimumDigits) {
  // The magnitude as unsigned, so that the most negative value has one too.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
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
