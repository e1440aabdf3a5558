// The memo reader's scan for line feeds, in each width of this build: the lines it skips
// are whole memo lines of the full reading, it never passes the Ctrl-Z that ends the text, and
// over short lines it skips as many as it is asked to.
#include "painting/memo_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/cross_backend/utf16_bytes.h"
#include "tests/oracles/memo_reference.h"

namespace {

struct EncodingCase {
  MemoEncoding encoding;
  reference::Encoding same;
};
constexpr EncodingCase kEncodings[] = {
    {MemoEncoding::kCp932, reference::Encoding::kCp932},
    {MemoEncoding::kUtf8, reference::Encoding::kUtf8},
    {MemoEncoding::kUtf16Le, reference::Encoding::kUtf16Le},
    {MemoEncoding::kUtf16Be, reference::Encoding::kUtf16Be},
};

// The scans of this build: the plain loop, and SSE2 where the build has it.
std::vector<ScanWidth> Widths() {
  if (kWidestScan == ScanWidth::kPlain)
    return {ScanWidth::kPlain};
  return {ScanWidth::kPlain, kWidestScan};
}

// A character as the file holds it: one byte, or one UTF-16 unit.
void Put(std::string* text, uint16_t character, MemoEncoding encoding) {
  const char16_t unit = character;
  *text += IsUtf16(encoding) ? Utf16Bytes({&unit, 1}, encoding == MemoEncoding::kUtf16Be)
                             : std::string(1, static_cast<char>(character & 0xFF));
}

// Text of `lines` lines whose lengths lie around where the scan and the 511-byte rule decide,
// with CR LF pairs, lone CRs, characters of which one byte is a line feed or a Ctrl-Z, and, when
// `ctrlZ`, a Ctrl-Z somewhere.
std::string RandomText(std::mt19937& random, MemoEncoding encoding, size_t lines, size_t longest,
                       bool ctrlZ) {
  // In UTF-16 the units 0x0A0A, 0x1A0A and 0x0D0A hold line feed bytes, 0x1A1A and 0x0A1A
  // Ctrl-Z bytes; in the single-byte encodings they are two bytes each.
  static constexpr uint16_t kCharacters[] = {'a',    'b',    '\r',   0x0A0A, 0x1A0A, 0x0D0A,
                                             0x1A1A, 0x0A1A, 0x3042, 0xD83D, 0xDE00};
  std::string text;
  for (size_t line = 0; line < lines; ++line) {
    const size_t length = random() % (longest + 1);
    for (size_t k = 0; k < length; ++k) {
      const uint16_t character = kCharacters[random() % std::size(kCharacters)];
      if (!IsUtf16(encoding) && character > 0xFF) {
        // Two bytes: あ in code page 932, or the unit's bytes with a Ctrl-Z taken as 'z'.
        const bool hiragana = character == 0x3042;
        const int bytes[] = {hiragana ? 0x82 : character >> 8, hiragana ? 0xA0 : character & 0xFF};
        for (const int byte : bytes)
          Put(&text, static_cast<uint16_t>(byte == 0x1A ? 'z' : byte), encoding);
      } else {
        Put(&text, character, encoding);
      }
    }
    if (random() % 2 == 0)
      Put(&text, '\r', encoding);
    Put(&text, '\n', encoding);
  }
  if (ctrlZ) {
    const size_t unit = IsUtf16(encoding) ? 2 : 1;
    const size_t at = random() % (text.size() / unit + 1) * unit;
    std::string mark;
    Put(&mark, 0x1A, encoding);
    text.insert(at, mark);
  }
  return text;
}

// Skips lines in every width, which must agree, and holds the lines skipped against the full
// reading: the lines from where the scan stopped are the full reading's lines from there on.
SkippedLines SkipAndCheck(const std::string& text, size_t length, const EncodingCase& c,
                          uint64_t most) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const std::vector<ScanWidth> widths = Widths();
  const SkippedLines first = SkipShortLines(bytes, length, c.encoding, most, widths.front());
  for (const ScanWidth width : widths) {
    const SkippedLines skipped = SkipShortLines(bytes, length, c.encoding, most, width);
    EXPECT_EQ(skipped.lines, first.lines) << "width " << static_cast<int>(width);
    EXPECT_EQ(skipped.bytes, first.bytes) << "width " << static_cast<int>(width);
  }
  EXPECT_LE(first.lines, most);
  EXPECT_LE(first.bytes, length);
  const std::vector<std::string> full = reference::ReadText(text, c.same);
  EXPECT_LE(first.lines, full.size());
  if (first.lines <= full.size()) {
    EXPECT_EQ(
        reference::ReadText(text.substr(first.bytes), c.same),
        std::vector<std::string>(full.begin() + static_cast<ptrdiff_t>(first.lines), full.end()))
        << first.lines << " lines in " << first.bytes << " bytes";
  }
  return first;
}

TEST(MemoScanTest, SkippedLinesAreWholeLinesOfTheFullReading) {
  std::mt19937 random(7);
  for (const EncodingCase& c : kEncodings) {
    SCOPED_TRACE(static_cast<int>(c.encoding));
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
      SCOPED_TRACE(round);
      const size_t longest = round % 3 == 0 ? 700 : round % 3 == 1 ? 300 : 140;
      const std::string text =
          RandomText(random, c.encoding, 1 + random() % 60, longest, round % 4 == 0);
      // Where a read would have ended, and how many lines the reader wants.
      const size_t length = round % 5 == 0 ? text.size() : random() % (text.size() + 1);
      const uint64_t lines = reference::ReadText(text, c.same).size();
      const uint64_t most = round % 7 == 0 ? UINT64_MAX : 1 + random() % (lines + 3);
      SkipAndCheck(text, length, c, most);
    }
  }
}

// A line at the length where a memo line ends: 511 bytes of the file, or in UTF-16 as many
// characters of three bytes of UTF-8 as make 511 bytes with the line feed, one fewer and one
// more, ended by LF or CR LF; among short lines, so that the scan meets it in its blocks.
TEST(MemoScanTest, LinesAtTheLengthOfAMemoLine) {
  for (const EncodingCase& c : kEncodings) {
    SCOPED_TRACE(static_cast<int>(c.encoding));
    const bool utf16 = IsUtf16(c.encoding);
    const size_t edge = utf16 ? 170 : 510;  // characters before the line feed
    for (size_t characters = edge - 2; characters <= edge + 2; ++characters) {
      for (const bool crLf : {false, true}) {
        for (size_t before = 0; before < 12; ++before) {
          SCOPED_TRACE(testing::Message() << characters << " characters, CR LF " << crLf
                                          << ", after " << before << " lines");
          std::string text;
          const auto putLine = [&](size_t count, uint16_t character, bool pair) {
            for (size_t k = 0; k < count; ++k)
              Put(&text, character, c.encoding);
            if (pair)
              Put(&text, '\r', c.encoding);
            Put(&text, '\n', c.encoding);
          };
          for (size_t k = 0; k < before; ++k)
            putLine(k * 7 % 40, 'a', k % 2 == 0);
          putLine(characters, utf16 ? 0x3042 : 'x', crLf);
          putLine(3, 'b', false);
          const SkippedLines skipped = SkipAndCheck(text, text.size(), c, UINT64_MAX);
          EXPECT_GE(skipped.lines, before);
        }
      }
    }
  }
}

// Lines that fit a memo line however their characters convert (at most 511 bytes of the file, or
// 171 UTF-16 units), without a Ctrl-Z: every line that ends within the bytes is skipped, up to
// the number asked for.
TEST(MemoScanTest, OverShortLinesEveryWholeLineIsSkipped) {
  std::mt19937 random(11);
  for (const EncodingCase& c : kEncodings) {
    SCOPED_TRACE(static_cast<int>(c.encoding));
    for (int round = 0; round < 100; ++round) {
      // A character takes up to two bytes; a line ends with CR LF or LF.
      const size_t longest = IsUtf16(c.encoding) ? 169 : 254;
      const std::string text = RandomText(random, c.encoding, 1 + random() % 200, longest, false);
      const size_t length = random() % (text.size() + 1);
      std::string lineFeed;
      Put(&lineFeed, '\n', c.encoding);
      uint64_t ended = 0;
      for (size_t at = 0; at + lineFeed.size() <= length; at += lineFeed.size())
        ended += text.compare(at, lineFeed.size(), lineFeed) == 0 ? 1 : 0;
      const uint64_t most = 1 + random() % (ended + 2);
      ASSERT_EQ(SkipAndCheck(text, length, c, most).lines, std::min(most, ended))
          << "round " << round;
    }
  }
}

// Memos of empty lines only, so that every block is full of line feeds: each of them is skipped.
TEST(MemoScanTest, BlocksFullOfLineFeeds) {
  for (const EncodingCase& c : kEncodings) {
    SCOPED_TRACE(static_cast<int>(c.encoding));
    for (const bool crLf : {false, true}) {
      std::string text;
      for (int line = 0; line < 2000; ++line) {
        if (crLf)
          Put(&text, '\r', c.encoding);
        Put(&text, '\n', c.encoding);
      }
      EXPECT_EQ(SkipAndCheck(text, text.size(), c, UINT64_MAX).lines, 2000u) << "CR LF " << crLf;
      EXPECT_EQ(SkipAndCheck(text, text.size(), c, 1500).lines, 1500u) << "CR LF " << crLf;
    }
  }
}

}  // namespace
