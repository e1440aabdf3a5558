// The day that a memo line begins with, which the calendar marks: each line of the table in UTF-8
// and, converted by the C library's iconv, in code page 932; bytes that form no character; every
// cut of a date by the end of the line; and the lines of UTF-16 memos as the memo reader takes
// them.
#include "painting/memo_dates.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/cross_backend/utf16_bytes.h"

namespace {

using namespace std::string_view_literals;

// The line in code page 932, from its UTF-8.
std::string ToCp932(std::string_view utf8) {
  const iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "no CP932 converter";
    return {};
  }
  std::string in(utf8);
  std::string out(4 * utf8.size() + 4, '\0');
  char* inAt = in.data();
  size_t inLeft = in.size();
  char* outAt = out.data();
  size_t outLeft = out.size();
  if (iconv(converter, &inAt, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
    ADD_FAILURE() << "not convertible to CP932: " << utf8;
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

std::string Encode(std::string_view utf8, MemoEncoding encoding) {
  return encoding == MemoEncoding::kCp932 ? ToCp932(utf8) : std::string(utf8);
}

// The line's bytes followed by a digit that is none of the line's: a read past the line's end
// makes a date that ends there longer.
int32_t DayOf(std::string_view bytes, MemoEncoding encoding, int32_t year, int32_t month) {
  const std::string guarded = std::string(bytes) + "0";
  return MemoLineDay(guarded.data(), bytes.size(), encoding, year, month);
}

struct DayCase {
  std::string_view line;  // UTF-8
  int32_t year;
  int32_t month;
  int32_t day;  // 0 for no date of that month
};

constexpr DayCase kDayCases[] = {
    // M/D and MM/DD, in ASCII, full-width and mixed digits and slashes
    {"12/24", 2026, 12, 24},
    {"1/5", 2026, 1, 5},
    {"01/05", 2026, 1, 5},
    {"1/05", 2026, 1, 5},
    {"12/1", 2026, 12, 1},
    {"１２／２４", 2026, 12, 24},
    {"１２/２４", 2026, 12, 24},
    {"12／24", 2026, 12, 24},
    {"1２/2４", 2026, 12, 24},
    {"１/５", 2026, 1, 5},
    // D日: any day of the month shown
    {"24日", 2026, 12, 24},
    {"5日", 2026, 12, 5},
    {"05日", 2026, 12, 5},
    {"２４日", 2026, 12, 24},
    {"2４日", 2026, 12, 24},
    {"31日", 2026, 12, 31},
    {"31日", 2026, 11, 0},
    {"30日", 2026, 11, 30},
    // M月D日
    {"12月24日", 2026, 12, 24},
    {"１２月２４日", 2026, 12, 24},
    {"1月5日", 2026, 1, 5},
    {"01月05日", 2026, 1, 5},
    {"1２月2４日", 2026, 12, 24},
    // YYYY/MM/DD and YYYY-MM-DD
    {"2026/12/24", 2026, 12, 24},
    {"2026-12-24", 2026, 12, 24},
    {"2026/1/5", 2026, 1, 5},
    {"2026-01-05", 2026, 1, 5},
    {"２０２６／１２／２４", 2026, 12, 24},
    {"2026／12/24", 2026, 12, 24},
    {"2026/12／24", 2026, 12, 24},
    {"２０２６-１２-２４", 2026, 12, 24},
    // what may follow a date: anything but a digit
    {"12/24忘年会", 2026, 12, 24},
    {"12/24 x", 2026, 12, 24},
    {"12/24\n", 2026, 12, 24},
    {"12/24\r\n", 2026, 12, 24},
    {"12/24\r", 2026, 12, 24},
    {"12/24/2026", 2026, 12, 24},
    {"12/24－", 2026, 12, 24},
    {"12/24Ａ", 2026, 12, 24},
    {"12/24ｱ", 2026, 12, 24},
    {"12/24ー", 2026, 12, 24},
    {"24日(木)", 2026, 12, 24},
    {"12月24日 会議", 2026, 12, 24},
    {"2026-12-24 x", 2026, 12, 24},
    // ... whose code page 932 trail bytes are those of a digit (グ ス ｎ), 日 (厚) or 月 (ヮ)
    {"12/24グ", 2026, 12, 24},
    {"12/2ス", 2026, 12, 2},
    {"12/2ｎ", 2026, 12, 2},
    {"24日厚", 2026, 12, 24},
    {"12月24日ヮ", 2026, 12, 24},
    // a digit after the day
    {"12/245", 2026, 12, 0},
    {"12/24５", 2026, 12, 0},
    {"2026/12/241", 2026, 12, 0},
    {"2026-12-24５", 2026, 12, 0},
    {"24日5", 2026, 12, 0},
    {"24日５", 2026, 12, 0},
    {"12月24日1", 2026, 12, 0},
    // spaces before the date, of each kind
    {" 12/24", 2026, 12, 24},
    {"\t12/24", 2026, 12, 24},
    {"　12/24", 2026, 12, 24},
    {" \t　 　24日", 2026, 12, 24},
    {"　　12月24日", 2026, 12, 24},
    {"  2026-12-24", 2026, 12, 24},
    // anything else before the date, lookalikes of a space among them (ァ and 、 in code page 932)
    {"x12/24", 2026, 12, 0},
    {"表12/24", 2026, 12, 0},
    {"ー12/24", 2026, 12, 0},
    {"＼12/24", 2026, 12, 0},
    {"ァ12/24", 2026, 12, 0},
    {"、12/24", 2026, 12, 0},
    {"ｱ12/24", 2026, 12, 0},
    {"\r12/24", 2026, 12, 0},
    {"(12/24)", 2026, 12, 0},
    // spaces within the date
    {"12 /24", 2026, 12, 0},
    {"12/ 24", 2026, 12, 0},
    {"12月 24日", 2026, 12, 0},
    {"24 日", 2026, 12, 0},
    {"2026 /12/24", 2026, 12, 0},
    // numbers without the separators of a form, and lookalikes of them (タ has ／'s trail byte)
    {"12:15", 2026, 12, 0},
    {"12.24", 2026, 12, 0},
    {"12-24", 2026, 12, 0},
    {"12－24", 2026, 12, 0},
    {"12＼24", 2026, 12, 0},
    {"12タ24", 2026, 12, 0},
    {"12ヮ24日", 2026, 12, 0},
    {"24厚", 2026, 12, 0},
    {"24曰", 2026, 12, 0},
    {"12//24", 2026, 12, 0},
    {"/24", 2026, 12, 0},
    {"12/", 2026, 12, 0},
    {"12", 2026, 12, 0},
    {"24", 2026, 12, 0},
    {"12月", 2026, 12, 0},
    {"12月24", 2026, 12, 0},
    {"12月24月", 2026, 12, 0},
    // the year's forms: the same separator twice, the ASCII hyphen only
    {"2026-12/24", 2026, 12, 0},
    {"2026/12-24", 2026, 12, 0},
    {"2026－12－24", 2026, 12, 0},
    {"2026年12月24日", 2026, 12, 0},
    {"2026/12", 2026, 12, 0},
    {"2026/12/", 2026, 12, 0},
    {"2026-12-", 2026, 12, 0},
    {"2026/24", 2026, 12, 0},
    {"2026", 2026, 12, 0},
    // numbers of 3 or 5 digits
    {"012/24", 2026, 12, 0},
    {"12/024", 2026, 12, 0},
    {"123/4", 2026, 12, 0},
    {"024日", 2026, 12, 0},
    {"12月024日", 2026, 12, 0},
    {"026/12/24", 2026, 12, 0},
    {"12026/12/24", 2026, 12, 0},
    {"2026/012/24", 2026, 12, 0},
    {"2026/12/024", 2026, 12, 0},
    {"１２３/４", 2026, 12, 0},
    // another month or year
    {"11/24", 2026, 12, 0},
    {"24/12", 2026, 12, 0},
    {"11月24日", 2026, 12, 0},
    {"2025/12/24", 2026, 12, 0},
    {"2026/11/24", 2026, 12, 0},
    {"2027-12-24", 2026, 12, 0},
    // the month's last day, and 2/29 in leap and common years
    {"12/31", 2026, 12, 31},
    {"12/32", 2026, 12, 0},
    {"11/30", 2026, 11, 30},
    {"11/31", 2026, 11, 0},
    {"4/31", 2026, 4, 0},
    {"2/28", 2025, 2, 28},
    {"2/29", 2024, 2, 29},
    {"2/29", 2025, 2, 0},
    {"2/29", 1900, 2, 0},
    {"2/29", 2000, 2, 29},
    {"2/30", 2024, 2, 0},
    {"29日", 2025, 2, 0},
    {"29日", 2024, 2, 29},
    {"2月29日", 2024, 2, 29},
    {"2月29日", 2023, 2, 0},
    {"2024/02/29", 2024, 2, 29},
    {"2025-02-29", 2025, 2, 0},
    // day 0, month 0 and month 13
    {"12/0", 2026, 12, 0},
    {"12/00", 2026, 12, 0},
    {"0日", 2026, 12, 0},
    {"00日", 2026, 12, 0},
    {"12月0日", 2026, 12, 0},
    {"0/5", 2026, 0, 0},
    {"13/5", 2026, 13, 0},
    {"13/5", 2026, 12, 0},
    {"5日", 2026, 13, 0},
    {"5日", 2026, 0, 0},
    {"2026/13/5", 2026, 13, 0},
    {"2026/00/5", 2026, 0, 0},
    // no text, and NUL bytes
    {"", 2026, 12, 0},
    {" ", 2026, 12, 0},
    {"　", 2026, 12, 0},
    {"\n", 2026, 12, 0},
    {"12/24\0"sv, 2026, 12, 24},
    {"24日\0"sv, 2026, 12, 24},
    {"\0"
     "12/24"sv,
     2026, 12, 0},
    {"12\0/24"sv, 2026, 12, 0},
    {"12/\0"
     "24"sv,
     2026, 12, 0},
    {"12/2\0"
     "4"sv,
     2026, 12, 2},
};

TEST(MemoDates, LinesInBothEncodings) {
  for (const DayCase& c : kDayCases) {
    for (const MemoEncoding encoding : {MemoEncoding::kUtf8, MemoEncoding::kCp932}) {
      SCOPED_TRACE(::testing::Message()
                   << '"' << c.line << "\" " << c.year << '-' << c.month
                   << (encoding == MemoEncoding::kCp932 ? " CP932" : " UTF-8"));
      EXPECT_EQ(DayOf(Encode(c.line, encoding), encoding, c.year, c.month), c.day);
    }
  }
}

// Bytes that form no character before, within and after a date.
TEST(MemoDates, BytesThatFormNoCharacter) {
  struct RawCase {
    MemoEncoding encoding;
    std::string_view bytes;
    int32_t day;  // of December 2026
  };
  constexpr RawCase kCases[] = {
      {MemoEncoding::kUtf8, "12/24\xFF", 24},
      {MemoEncoding::kUtf8, "12/24\x80", 24},
      {MemoEncoding::kUtf8,
       "\xFF"
       "12/24",
       0},
      {MemoEncoding::kUtf8,
       "12\xC0\xAF"
       "24",
       0},  // an overlong '/'
      {MemoEncoding::kUtf8, "12\xEF\xBC", 0},
      {MemoEncoding::kUtf8, "12/2\xE6\x97", 2},
      {MemoEncoding::kUtf8, "24\xE6\x97", 0},
      {MemoEncoding::kUtf8,
       "\xE3\x80"
       "12/24",
       0},
      {MemoEncoding::kUtf8, "12/24\xED\xA0\x80", 24},  // a surrogate
      {MemoEncoding::kCp932, "12/2\x82", 2},
      {MemoEncoding::kCp932, "12/24\x82", 24},
      {MemoEncoding::kCp932, "12\x81", 0},
      {MemoEncoding::kCp932, "24\x93", 0},
      {MemoEncoding::kCp932, "\x81", 0},
      // a lead byte takes the next byte, even one that is no trail byte
      {MemoEncoding::kCp932, "12\x81/24", 0},
      {MemoEncoding::kCp932, "\x81 12/24", 0},
      {MemoEncoding::kCp932,
       "12/24\x81"
       "5",
       24},
      // single bytes of code page 932 that are no characters, and a half-width katakana
      {MemoEncoding::kCp932,
       "\x80"
       "12/24",
       0},
      {MemoEncoding::kCp932, "12/24\xFD", 24},
      {MemoEncoding::kCp932,
       "\xB1"
       "12/24",
       0},
  };
  for (const RawCase& c : kCases) {
    SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(c.bytes)
                                      << (c.encoding == MemoEncoding::kCp932 ? " CP932" : ""));
    EXPECT_EQ(DayOf(c.bytes, c.encoding, 2026, 12), c.day);
  }
}

// The UTF-8 line split into its characters.
std::vector<std::string> Characters(std::string_view utf8) {
  std::vector<std::string> characters;
  for (size_t at = 0; at < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[at]);
    const size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    characters.emplace_back(utf8.substr(at, width));
    at += width;
  }
  return characters;
}

// A date cut after each of its bytes by the end of the line, the rest of the line still in memory
// after the end: a cut within a character leaves the date that the whole characters before it
// make (a lead byte at the end is no digit), and nothing after the end is read.
TEST(MemoDates, EveryCutOfADate) {
  struct CutCase {
    std::string_view line;
    int32_t year;
    int32_t month;
    std::vector<int32_t> dayAfterCharacters;  // [n]: the day of the line's first n characters
  };
  const CutCase kCases[] = {
      {"12/24", 2026, 12, {0, 0, 0, 0, 2, 24}},
      {"１２／２４", 2026, 12, {0, 0, 0, 0, 2, 24}},
      {"1/5x", 2026, 1, {0, 0, 0, 5, 5}},
      {"２４日", 2026, 12, {0, 0, 0, 24}},
      {"　12月24日", 2026, 12, {0, 0, 0, 0, 0, 0, 0, 24}},
      {"１２月２４日", 2026, 12, {0, 0, 0, 0, 0, 0, 24}},
      {"2026-12-24", 2026, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 24}},
      {"２０２６／１２／２４", 2026, 12, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 24}},
  };
  for (const CutCase& c : kCases) {
    const std::vector<std::string> characters = Characters(c.line);
    ASSERT_EQ(c.dayAfterCharacters.size(), characters.size() + 1) << c.line;
    for (const MemoEncoding encoding : {MemoEncoding::kUtf8, MemoEncoding::kCp932}) {
      std::string bytes;
      std::vector<size_t> characterEnds;
      for (const std::string& character : characters) {
        bytes += Encode(character, encoding);
        characterEnds.push_back(bytes.size());
      }
      for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        size_t whole = 0;
        while (whole < characterEnds.size() && characterEnds[whole] <= cut)
          ++whole;
        SCOPED_TRACE(::testing::Message()
                     << '"' << c.line << "\" cut after byte " << cut
                     << (encoding == MemoEncoding::kCp932 ? " CP932" : " UTF-8"));
        EXPECT_EQ(MemoLineDay(bytes.data(), cut, encoding, c.year, c.month),
                  c.dayAfterCharacters[whole]);
      }
    }
  }
}

// The lines of a UTF-16 memo, in either byte order, as the memo reader takes them: in UTF-8.
// Handed the memo's own encoding instead of the line's, the function reads them the same way.
TEST(MemoDates, LinesOfUtf16Memos) {
  const std::u16string memo =
      u"12/24 忘年会\r\n"
      u"\u3000１２月２４日\r\n"
      u"2026-12-31\r\n"
      u"12:15 会議\r\n"
      u"12/25\xD800\r\n"     // a lone surrogate after the date
      u"\xD800 12/26\r\n"    // and before it
      u"\U0001F600 12/27\n"  // a character of a surrogate pair before it
      u"5日";
  const std::vector<int32_t> kDays = {24, 24, 31, 0, 25, 0, 0, 5};
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
    const std::string file = Utf16File(memo, bigEndian);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(file.data());
    const MemoEncodingChoice choice = DetectMemoEncoding(bytes, file.size(), true);
    ASSERT_EQ(choice.encoding, bigEndian ? MemoEncoding::kUtf16Be : MemoEncoding::kUtf16Le);
    std::vector<int32_t> days;
    std::vector<int32_t> daysReadAsTheMemo;
    MemoLine line;
    for (size_t at = choice.byteOrderMarkLength;;) {
      const MemoLineResult result =
          TakeMemoLine(bytes + at, file.size() - at, true, choice.encoding, &line);
      if (result != MemoLineResult::kLine)
        break;
      EXPECT_EQ(line.encoding, MemoEncoding::kUtf8);
      days.push_back(MemoLineDay(line.text, line.length, line.encoding, 2026, 12));
      daysReadAsTheMemo.push_back(MemoLineDay(line.text, line.length, choice.encoding, 2026, 12));
      at += line.fileBytes;
    }
    EXPECT_EQ(days, kDays);
    EXPECT_EQ(daysReadAsTheMemo, kDays);
  }
}

}  // namespace
