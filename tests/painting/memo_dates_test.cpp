// The day that a memo line begins with, which the calendar marks: each line of the table in UTF-8
// and, converted by the C library's iconv, in code page 932; bytes that form no character; every
// cut of a date by the end of the line; and the lines of UTF-16 memos as the memo reader takes
// them.
#include "painting/memo_dates.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cross_backend/utf16_bytes.h"
#include "tests/oracles/memo_date_reference.h"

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
      const std::string bytes = Encode(c.line, encoding);
      EXPECT_EQ(DayOf(bytes, encoding, c.year, c.month), c.day);
      EXPECT_EQ(reference::DayOfDateLine(bytes, encoding == MemoEncoding::kUtf8, c.year, c.month),
                c.day)
          << "the reference";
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

// Every character that a date may be written with, in each encoding, written here as the code
// page's and UTF-8's own bytes: the digits 0 to 9 in ASCII and full-width, the slashes, the
// hyphen, 月, 日 and the spaces. The table of code page 932 is also held against iconv's.
struct Script {
  MemoEncoding encoding;
  const char* name;
  std::function<std::string(int)> fullWidthDigit;
  std::string fullWidthSlash, monthMark, dayMark, ideographicSpace;
};

const Script kScripts[] = {
    {MemoEncoding::kCp932, "CP932",
     [](int d) {
       return std::string{'\x82', static_cast<char>(0x4F + d)};
     },
     "\x81\x5E", "\x8C\x8E", "\x93\xFA", "\x81\x40"},
    {MemoEncoding::kUtf8, "UTF-8",
     [](int d) {
       return std::string{'\xEF', '\xBC', static_cast<char>(0x90 + d)};
     },
     "\xEF\xBC\x8F", "\xE6\x9C\x88", "\xE6\x97\xA5", "\xE3\x80\x80"},
};

TEST(MemoDates, TheCodePageTableIsIconvs) {
  for (int d = 0; d <= 9; ++d) {
    const std::string utf8 = kScripts[1].fullWidthDigit(d);
    EXPECT_EQ(ToCp932(utf8), kScripts[0].fullWidthDigit(d)) << d;
  }
  EXPECT_EQ(ToCp932("／"), kScripts[0].fullWidthSlash);
  EXPECT_EQ(ToCp932("月"), kScripts[0].monthMark);
  EXPECT_EQ(ToCp932("日"), kScripts[0].dayMark);
  EXPECT_EQ(ToCp932("\u3000"), kScripts[0].ideographicSpace);
  for (const reference::Cp932Character& known : reference::kCp932DateCharacters) {
    std::string utf8;
    reference::AppendUtf8(known.point, &utf8);
    const std::string bytes = ToCp932(utf8);
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ((static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1])), known.code)
        << "the reference's table at U+" << std::hex << static_cast<uint32_t>(known.point);
  }
}

// Each digit, ASCII and full-width, in each place of each form, the other characters of the
// date ASCII or all full-width: the day it gives comes from the digit's value.
TEST(MemoDates, EveryDigitInEveryPlace) {
  struct Place {
    const char* form;  // D is the digit under test, F the fixed digits that go around it
    // The month and year shown for digit d, and the day expected.
    std::function<int(int)> month, year, day;
  };
  const auto always = [](int value) { return [value](int) { return value; }; };
  const auto dayIfValid = [](int day) { return day >= 1 && day <= 31 ? day : 0; };
  const Place places[] = {
      {"12/1D", always(12), always(2026), [](int d) { return 10 + d; }},
      {"12/D", always(12), always(2026), [&](int d) { return dayIfValid(d); }},
      {"12/D5", always(12), always(2026), [&](int d) { return dayIfValid(10 * d + 5); }},
      {"D/5", [](int d) { return d < 1 ? 1 : d; }, always(2026),
       [](int d) { return d >= 1 ? 5 : 0; }},
      {"1D/5", [](int d) { return d <= 2 ? 10 + d : 12; }, always(2026),
       [](int d) { return d <= 2 ? 5 : 0; }},
      {"1D日", always(12), always(2026), [](int d) { return 10 + d; }},
      {"D日", always(12), always(2026), [&](int d) { return dayIfValid(d); }},
      {"12月1D日", always(12), always(2026), [](int d) { return 10 + d; }},
      {"D月5日", [](int d) { return d < 1 ? 1 : d; }, always(2026),
       [](int d) { return d >= 1 ? 5 : 0; }},
      {"2026/12/1D", always(12), always(2026), [](int d) { return 10 + d; }},
      {"2026-12-1D", always(12), always(2026), [](int d) { return 10 + d; }},
      {"2026/1D/5", [](int d) { return d <= 2 ? 10 + d : 12; }, always(2026),
       [](int d) { return d <= 2 ? 5 : 0; }},
      {"D026/12/24", always(12), [](int d) { return 1000 * d + 26; }, always(24)},
      {"2D26-12-24", always(12), [](int d) { return 2026 + 100 * d; }, always(24)},
      {"20D6/12/24", always(12), [](int d) { return 2006 + 10 * d; }, always(24)},
      {"202D/12/24", always(12), [](int d) { return 2020 + d; }, always(24)},
  };
  for (const Script& script : kScripts) {
    for (const bool othersFullWidth : {false, true}) {
      for (const bool digitFullWidth : {false, true}) {
        for (int d = 0; d <= 9; ++d) {
          for (const Place& place : places) {
            std::string line;
            for (const char* at = place.form; *at != '\0';) {
              const std::string_view rest(at);
              if (*at == 'D') {
                line += digitFullWidth ? script.fullWidthDigit(d) : std::string(1, '0' + d);
                ++at;
              } else if (*at >= '0' && *at <= '9') {
                line += othersFullWidth ? script.fullWidthDigit(*at - '0') : std::string(1, *at);
                ++at;
              } else if (*at == '/') {
                line += othersFullWidth ? script.fullWidthSlash : "/";
                ++at;
              } else if (rest.starts_with("月")) {
                line += script.monthMark;
                at += std::string_view("月").size();
              } else if (rest.starts_with("日")) {
                line += script.dayMark;
                at += std::string_view("日").size();
              } else {
                line += *at++;
              }
            }
            const int year = place.year(d);
            SCOPED_TRACE(::testing::Message()
                         << place.form << " with " << d << (digitFullWidth ? " full-width" : "")
                         << (othersFullWidth ? ", the rest full-width" : "") << ", " << script.name
                         << ", shown " << year << '-' << place.month(d));
            EXPECT_EQ(DayOf(line, script.encoding, year, place.month(d)), place.day(d));
            EXPECT_EQ(reference::DayOfDateLine(line, script.encoding == MemoEncoding::kUtf8, year,
                                               place.month(d)),
                      place.day(d))
                << "the reference";
          }
        }
      }
    }
  }
}

// The characters next to those of dates in the code tables, which are none of them: one code
// point before and after each, and the characters whose bytes differ from theirs in one byte.
// Put where the date's character would make a date of another day, each must make none, or end
// the date before it.
TEST(MemoDates, TheNeighboursOfItsCharactersInTheCodeTables) {
  struct Neighbours {
    MemoEncoding encoding;
    const char* of;
    std::vector<std::string> characters;
    // Lines with N in the neighbour's place, and the day each gives in December 2026.
    std::vector<std::pair<std::string, int>> lines;
  };
  const auto utf8 = [](std::initializer_list<int> bytes) {
    std::string text;
    for (const int byte : bytes)
      text += static_cast<char>(byte);
    return text;
  };
  std::vector<std::string> cp932Digits;
  std::vector<std::string> utf8Digits;
  for (int d = 0; d <= 9; ++d) {
    // Another lead byte with a digit's trail byte, in code page 932: ＾ ￣ ＿ … and ャ ュ ョ …
    cp932Digits.push_back(utf8({0x81, 0x4F + d}));
    cp932Digits.push_back(utf8({0x83, 0x4F + d}));
    // Another middle or lead byte with a digit's last byte, in UTF-8: ｐ to ｙ, U+FED0 on,
    // U+EF10 on and U+FF10 on of the next lead.
    utf8Digits.push_back(utf8({0xEF, 0xBD, 0x90 + d}));
    utf8Digits.push_back(utf8({0xEF, 0xBB, 0x90 + d}));
    utf8Digits.push_back(utf8({0xEE, 0xBC, 0x90 + d}));
  }
  // Before ０ and after ９: unassigned in code page 932, ／ and ： in UTF-8.
  cp932Digits.insert(cp932Digits.end(), {utf8({0x82, 0x4E}), utf8({0x82, 0x59})});
  utf8Digits.insert(utf8Digits.end(), {utf8({0xEF, 0xBC, 0x8F}), utf8({0xEF, 0xBC, 0x9A})});
  const std::vector<std::pair<std::string, int>> digitLines = {
      {"12/1N", 1}, {"12/N", 0}, {"N日", 0}, {"1N日", 0}, {"12月1N日", 0}, {"2026/12/1N", 1}};
  const std::vector<std::pair<std::string, int>> slashLines = {{"12N24", 0}, {"2026N12N24", 0}};
  const std::vector<std::pair<std::string, int>> spaceLines = {{"N12/24", 0}, {"N24日", 0}};
  const std::vector<std::pair<std::string, int>> monthLines = {{"12N24日", 0}};
  const std::vector<std::pair<std::string, int>> dayLines = {{"24N", 0}, {"12月24N", 0}};
  const Neighbours kNeighbours[] = {
      {MemoEncoding::kUtf8, "the ASCII digits", {"/", ":"}, digitLines},
      {MemoEncoding::kCp932, "the ASCII digits", {"/", ":"}, digitLines},
      {MemoEncoding::kCp932, "the full-width digits", cp932Digits, digitLines},
      {MemoEncoding::kUtf8, "the full-width digits", utf8Digits, digitLines},
      {MemoEncoding::kUtf8, "the slash and the hyphen", {".", ",", "\\"}, slashLines},
      {MemoEncoding::kCp932, "the slash and the hyphen", {".", ",", "\\"}, slashLines},
      {MemoEncoding::kCp932,
       "／",
       {utf8({0x81, 0x5D}), utf8({0x81, 0x5F}), utf8({0x82, 0x5E}), utf8({0x80, 0x5E})},
       slashLines},
      {MemoEncoding::kUtf8,
       "／",
       {utf8({0xEF, 0xBC, 0x8E}), utf8({0xEF, 0xBD, 0x8F}), utf8({0xEF, 0xBB, 0x8F}),
        utf8({0xEE, 0xBC, 0x8F})},
       slashLines},
      {MemoEncoding::kUtf8, "the ASCII spaces", {"\x1F", "!", "\x08", "\n", "\x0B"}, spaceLines},
      {MemoEncoding::kCp932, "the ASCII spaces", {"\x1F", "!", "\x08", "\n", "\x0B"}, spaceLines},
      {MemoEncoding::kCp932,
       "the full-width space",
       {utf8({0x81, 0x3F}), utf8({0x81, 0x41}), utf8({0x82, 0x40}), utf8({0x80, 0x40})},
       spaceLines},
      {MemoEncoding::kUtf8,
       "the full-width space",
       {utf8({0xE3, 0x80, 0x81}), utf8({0xE2, 0xBF, 0xBF}), utf8({0xE3, 0x81, 0x80}),
        utf8({0xE4, 0x80, 0x80})},
       spaceLines},
      {MemoEncoding::kCp932,
       "月",
       {utf8({0x8C, 0x8D}), utf8({0x8C, 0x8F}), utf8({0x8B, 0x8E}), utf8({0x8D, 0x8E})},
       monthLines},
      {MemoEncoding::kUtf8,
       "月",
       {utf8({0xE6, 0x9C, 0x87}), utf8({0xE6, 0x9C, 0x89}), utf8({0xE6, 0x9D, 0x88}),
        utf8({0xE6, 0x9B, 0x88})},
       monthLines},
      {MemoEncoding::kCp932,
       "日",
       {utf8({0x93, 0xF9}), utf8({0x93, 0xFB}), utf8({0x92, 0xFA}), utf8({0x94, 0xFA})},
       dayLines},
      {MemoEncoding::kUtf8,
       "日",
       {utf8({0xE6, 0x97, 0xA4}), utf8({0xE6, 0x97, 0xA6}), utf8({0xE6, 0x98, 0xA5}),
        utf8({0xE6, 0x96, 0xA5})},
       dayLines},
  };
  for (const Neighbours& n : kNeighbours) {
    const std::string month = Encode("月", n.encoding);
    const std::string day = Encode("日", n.encoding);
    for (const std::string& character : n.characters) {
      for (const auto& [form, expected] : n.lines) {
        std::string line;
        for (size_t at = 0; at < form.size();) {
          if (form[at] == 'N') {
            line += character;
            ++at;
          } else if (form.compare(at, std::string_view("月").size(), "月") == 0) {
            line += month;
            at += std::string_view("月").size();
          } else if (form.compare(at, std::string_view("日").size(), "日") == 0) {
            line += day;
            at += std::string_view("日").size();
          } else {
            line += form[at++];
          }
        }
        SCOPED_TRACE(::testing::Message()
                     << "next to " << n.of << ": " << form << " with "
                     << ::testing::PrintToString(character)
                     << (n.encoding == MemoEncoding::kCp932 ? " CP932" : " UTF-8"));
        EXPECT_EQ(DayOf(line, n.encoding, 2026, 12), expected);
        EXPECT_EQ(reference::DayOfDateLine(line, n.encoding == MemoEncoding::kUtf8, 2026, 12),
                  expected)
            << "the reference";
      }
    }
  }
}

// Every line of up to five characters of an alphabet of dates' characters, in both encodings,
// read by the plug-in as the reference reads it.
TEST(MemoDates, ShortLinesOfDatesCharactersAsTheReferenceReadsThem) {
  const std::vector<std::string_view> alphabet = {"1",  "2",  "/",  "-",  "月",
                                                  "日", "１", "／", "　", "x"};
  for (const MemoEncoding encoding : {MemoEncoding::kUtf8, MemoEncoding::kCp932}) {
    std::vector<std::string> letters;
    for (const std::string_view letter : alphabet)
      letters.push_back(Encode(letter, encoding));
    std::vector<size_t> digits;
    for (;;) {
      std::string line;
      for (const size_t k : digits)
        line += letters[k];
      for (const int month : {1, 2, 12}) {
        const int32_t expected =
            reference::DayOfDateLine(line, encoding == MemoEncoding::kUtf8, 2012, month);
        const int32_t got = DayOf(line, encoding, 2012, month);
        if (got != expected) {
          ADD_FAILURE() << ::testing::PrintToString(line) << " in 2012-" << month
                        << (encoding == MemoEncoding::kCp932 ? " CP932" : " UTF-8") << ": " << got
                        << " instead of " << expected;
          return;
        }
      }
      // The next line: count on in base alphabet.size().
      size_t at = 0;
      while (at < digits.size() && ++digits[at] == alphabet.size())
        digits[at++] = 0;
      if (at == digits.size()) {
        if (digits.size() == 5)
          break;
        digits.push_back(0);
      }
    }
  }
}

// The digits and separators of each width in the lines of UTF-16 memos of either byte order, as
// the memo reader takes them.
TEST(MemoDates, EveryDigitOfUtf16Memos) {
  std::u16string memo;
  std::vector<int32_t> expected;
  for (int d = 0; d <= 9; ++d) {
    const char16_t ascii = static_cast<char16_t>(u'0' + d);
    const char16_t wide = static_cast<char16_t>(0xFF10 + d);
    memo += u"１２／１" + std::u16string(1, wide) + u"\r\n";
    expected.push_back(10 + d);
    memo += u"12/1" + std::u16string(1, ascii) + u"\r\n";
    expected.push_back(10 + d);
    memo += u"\u30001" + std::u16string(1, wide) + u"日\r\n";
    expected.push_back(10 + d);
    memo += u"2026-12-" + std::u16string(1, wide) + u"5\r\n";
    expected.push_back(d <= 2 ? 10 * d + 5 : 0);
  }
  // The code points before ０ and after ９ end a date; they are no digits.
  memo += u"12/1\uFF0F\r\n12/1\uFF1A\r\n1\uFF1A日\r\n";
  expected.insert(expected.end(), {1, 1, 0});
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big endian" : "little endian");
    const std::string file = Utf16File(memo, bigEndian);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(file.data());
    const MemoEncodingChoice choice = DetectMemoEncoding(bytes, file.size(), true);
    std::vector<int32_t> days;
    MemoLine line;
    for (size_t at = choice.byteOrderMarkLength;;) {
      if (TakeMemoLine(bytes + at, file.size() - at, true, choice.encoding, &line) !=
          MemoLineResult::kLine)
        break;
      days.push_back(MemoLineDay(line.text, line.length, line.encoding, 2026, 12));
      at += line.fileBytes;
    }
    EXPECT_EQ(days, expected);
  }
}

}  // namespace
