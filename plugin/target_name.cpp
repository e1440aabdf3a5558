#include "plugin/target_name.h"

#include <cstring>

#include "platform/double_byte_text.h"
#include "platform/platform.h"

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

const char* FileNamePart(const char* path) {
  // Walks the path character by character from its start: a backslash the walk lands on
  // separates, one it steps over is the second byte of a double-byte character. The last
  // separator found ends the directory.
  const size_t length = std::strlen(path);
  const char* namePart = path;
  ForEachCharacter(path, length, platform::IsDBCSLeadByte, [&](size_t at, size_t) {
    if (path[at] == '\\')
      namePart = path + at + 1;
    return true;
  });
  return namePart;
}

int32_t ReadDecimalField(const char* bytes, size_t count) {
  char field[5] = {};
  std::memcpy(field, bytes, count < 4 ? count : 4);
  const char* at = field;
  while (IsSpace(*at))
    ++at;
  bool negative = false;
  if (*at == '+' || *at == '-')
    negative = *at++ == '-';
  int32_t value = 0;
  while (*at >= '0' && *at <= '9')
    value = value * 10 + (*at++ - '0');
  return negative ? -value : value;
}
