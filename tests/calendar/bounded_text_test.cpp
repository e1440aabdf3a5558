// BoundedText, the plug-in's own formatting, against the C library's snprintf, whose output it
// stands in for: whole numbers with any minimum of digits, and what a short buffer keeps.
#include "calendar/bounded_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::string Decimal(int32_t value, int32_t minimumDigits) {
  char buffer[32];
  BoundedText(buffer, sizeof buffer).Decimal(value, minimumDigits);
  return buffer;
}

TEST(BoundedText, KnownDecimals) {
  struct Case {
    int32_t value, minimumDigits;
    const char* text;
  };
  const Case cases[] = {{0, 1, "0"},
                        {7, 1, "7"},
                        {7, 2, "07"},
                        {31, 2, "31"},
                        {2003, 4, "2003"},
                        {3, 4, "0003"},
                        {10000, 4, "10000"},
                        {-5, 2, "-05"},
                        {-5, 4, "-0005"},
                        {-1234, 2, "-1234"},
                        {0, 4, "0000"},
                        {kMax, 1, "2147483647"},
                        {kMin, 1, "-2147483648"},
                        {kMin, 12, "-002147483648"},
                        {42, 0, "42"},
                        {42, -3, "42"}};
  for (const Case& c : cases)
    EXPECT_EQ(Decimal(c.value, c.minimumDigits), c.text) << c.value << ", " << c.minimumDigits;
}

TEST(BoundedText, DecimalsAsPrintfWritesThem) {
  std::vector<int32_t> values = {kMin, kMin + 1, kMax - 1, kMax};
  for (int32_t v = -1100; v <= 1100; ++v)
    values.push_back(v);
  for (int64_t power = 10; power <= kMax; power *= 10) {
    for (int64_t v : {power - 1, power, power + 1}) {
      values.push_back(static_cast<int32_t>(v));
      values.push_back(static_cast<int32_t>(-v));
    }
  }
  for (int32_t value : values) {
    for (int32_t digits = 1; digits <= 12; ++digits) {
      char expected[32];
      std::snprintf(expected, sizeof expected, "%.*d", static_cast<int>(digits),
                    static_cast<int>(value));
      ASSERT_EQ(Decimal(value, digits), expected) << value << ", " << digits;
    }
  }
}

// Bytes, zero bytes and numbers into buffers of every size from 1 byte up: the same bytes as
// snprintf's, no byte written past the size, and a terminating zero however little fits.
TEST(BoundedText, ShortBuffersKeepWhatPrintfKeeps) {
  constexpr size_t kGuard = 8;
  for (size_t size = 1; size <= 24; ++size) {
    char ours[24 + kGuard];
    char printed[24 + kGuard];
    std::memset(ours, 'x', sizeof ours);
    std::memset(printed, 'x', sizeof printed);
    BoundedText(ours, size)
        .Bytes("ab")
        .Byte('\0')
        .Decimal(-1234, 6)
        .Byte('/')
        .Bytes("\x94\x4e")
        .Decimal(kMin);
    std::snprintf(printed, size, "%s%c%.*d%c%s%d", "ab", '\0', 6, -1234, '/', "\x94\x4e", kMin);
    ASSERT_EQ(std::memcmp(ours, printed, sizeof ours), 0) << "size " << size;
    ASSERT_EQ(ours[size - 1 < 23 ? size - 1 : 23], '\0') << "size " << size;
  }
}

}  // namespace
