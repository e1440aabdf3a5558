// Date texts: weekday names, the Format styles and the week ordinal, all as CP932 bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "calendar/calendar_date.h"
#include "tests/oracles/printf_date_text.h"

namespace {

// 年 月 日 第 曜 and the weekday names, as CP932 bytes.
#define NEN "\x94\x4e"
// Each character is a literal of its own because a hex escape takes in the hex digits that follow
// it: NEN written in one literal with "01" would read on as \x4e01. Joining neighbouring literals
// happens after the escapes are converted. The bytes of GATSU and NICHI are also the names of
// Monday and Sunday.
#define GATSU "\x8c\x8e"
#define NICHI "\x93\xfa"
#define DAI "\x91\xe6"
#define YOU "\x97\x6a"
#define MOKU "\x96\xd8"
// The text expected for a weekday index outside 0 to 6, such as the -1 of an invalid date.
#define UNKNOWN_WEEKDAY "\x81\x48"

// Takes the date by reference so that a derived date keeps its own WeekdayName. The result ends at
// the first zero byte, so bytes behind it are not seen here; the buffer tests below look at those.
std::string Formatted(CalendarDate& date, int32_t style, int32_t zeroPad, char separator = '/') {
  char buffer[kDateTextBufferSize];
  // Compares pointers, not texts: Format must return the buffer it was given. An ASSERT could not
  // stand here, since it returns without a value.
  EXPECT_EQ(date.Format(buffer, style, zeroPad, separator), buffer);
  return buffer;
}

// Thursday 9 January 2003, the second Thursday of the month.
TEST(DateFormat, EveryStyleInBothPaddingModes) {
  struct Case {
    int32_t style;
    const char* padded;
    const char* plain;
  };
  // The flag changes only the month and day of the separated and kanji styles; the digit styles
  // keep their fixed width, so both columns agree. The ordinal is (9 - 1) / 7 + 1 = 2.
  const Case cases[] = {
      {DigitsLongYear, "20030109", "20030109"},
      {DigitsShortYear, "030109", "030109"},
      {SeparatedLongYear, "2003/01/09", "2003/1/9"},
      {SeparatedShortYear, "03/01/09", "03/1/9"},
      {KanjiLongYear, "2003" NEN "01" GATSU "09" NICHI, "2003" NEN "1" GATSU "9" NICHI},
      {KanjiLongYearWeekday, "2003" NEN "01" GATSU "09" NICHI "(" MOKU ")",
       "2003" NEN "1" GATSU "9" NICHI "(" MOKU ")"},
      {KanjiLongYearWeekOrdinal, "2003" NEN "01" GATSU "09" NICHI "[" DAI "2" MOKU YOU "]",
       "2003" NEN "1" GATSU "9" NICHI "[" DAI "2" MOKU YOU "]"},
      {KanjiShortYear, "03" NEN "01" GATSU "09" NICHI, "03" NEN "1" GATSU "9" NICHI},
      {KanjiShortYearWeekday, "03" NEN "01" GATSU "09" NICHI "(" MOKU ")",
       "03" NEN "1" GATSU "9" NICHI "(" MOKU ")"},
      {KanjiShortYearWeekOrdinal, "03" NEN "01" GATSU "09" NICHI "[" DAI "2" MOKU YOU "]",
       "03" NEN "1" GATSU "9" NICHI "[" DAI "2" MOKU YOU "]"},
      {KanjiShortYearMonth, "03" NEN "01" GATSU, "03" NEN "1" GATSU},
      // every other style gives the text of style 0
      {11, "20030109", "20030109"},
      {-1, "20030109", "20030109"},
      {std::numeric_limits<int32_t>::min(), "20030109", "20030109"},
      {std::numeric_limits<int32_t>::max(), "20030109", "20030109"},
  };
  CalendarDate date(2003, 1, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(Formatted(date, c.style, 1), c.padded);
    EXPECT_EQ(Formatted(date, c.style, 0), c.plain);
    EXPECT_EQ(Formatted(date, c.style, -7), c.padded) << "any nonzero flag pads";
  }
}

TEST(DateFormat, SeparatorOnlyInTheSeparatedStyles) {
  CalendarDate date(2003, 1, 9);
  EXPECT_EQ(Formatted(date, SeparatedLongYear, 0, '-'), "2003-1-9");
  EXPECT_EQ(Formatted(date, SeparatedShortYear, 1, '.'), "03.01.09");
  // 0 to 10 are the styles with a layout of their own; the table above treats 11 and -1 as style
  // 0.
  for (int32_t style = 0; style <= 10; ++style) {
    if (style == SeparatedLongYear || style == SeparatedShortYear)
      continue;
    EXPECT_EQ(Formatted(date, style, 1, '-'), Formatted(date, style, 1, '/')) << style;
  }
}

TEST(DateFormat, YearsAreZeroFilledOrWrittenInFull) {
  struct Case {
    int32_t year, month, day;
    int32_t style;
    int32_t zeroPad;
    const char* text;
  };
  // A long year has at least four digits and is never cut: 1 gives 0001, 10000 keeps five. A short
  // year is the year modulo 100 in two digits, so 10000 gives 00. The padding flag leaves the year
  // alone: 2000 without padding is still 00, while its month becomes 1.
  const Case cases[] = {
      {2002, 12, 1, KanjiShortYearMonth, 1, "02" NEN "12" GATSU},
      {2000, 1, 1, KanjiShortYearMonth, 1, "00" NEN "01" GATSU},
      {2000, 1, 1, KanjiShortYearMonth, 0, "00" NEN "1" GATSU},
      {1, 1, 1, KanjiLongYear, 1, "0001" NEN "01" GATSU "01" NICHI},
      {1, 1, 1, DigitsShortYear, 0, "010101"},
      {10000, 1, 31, KanjiLongYear, 1, "10000" NEN "01" GATSU "31" NICHI},
      {10000, 1, 31, DigitsShortYear, 1, "000131"},
  };
  for (const Case& c : cases) {
    CalendarDate date(c.year, c.month, c.day);
    EXPECT_EQ(Formatted(date, c.style, c.zeroPad), c.text) << c.year << " style " << c.style;
  }
}

TEST(DateFormat, InvalidStateIsWrittenFromItsFields) {
  // No such date exists, so the constructor leaves the invalid state: zero year, month and day,
  // and weekday -1. That is why the weekday falls back and the ordinal is 0.
  CalendarDate date(0, 0, 0);
  EXPECT_EQ(Formatted(date, DigitsLongYear, 1), "00000000");
  EXPECT_EQ(Formatted(date, KanjiLongYear, 1), "0000" NEN "00" GATSU "00" NICHI);
  EXPECT_EQ(Formatted(date, KanjiLongYearWeekday, 1),
            "0000" NEN "00" GATSU "00" NICHI "(" UNKNOWN_WEEKDAY ")");
  EXPECT_EQ(Formatted(date, KanjiLongYearWeekOrdinal, 1),
            "0000" NEN "00" GATSU "00" NICHI "[" DAI "0" UNKNOWN_WEEKDAY YOU "]");
}

// The weekday texts come from the virtual WeekdayName.
TEST(DateFormat, UsesAnOverriddenWeekdayName) {
  struct Exclaiming : CalendarDate {
    using CalendarDate::CalendarDate;
    char* WeekdayName(char* buffer) override {
      // Three bytes: the two marks and the terminating zero, as long as a two-byte weekday name.
      std::memcpy(buffer, "!!", 3);
      return buffer;
    }
  };
  Exclaiming date(2003, 1, 9);
  EXPECT_EQ(Formatted(date, KanjiShortYearWeekday, 0), "03" NEN "1" GATSU "9" NICHI "(!!)");
}

// kDateTextBufferSize covers the longest text of every style for every year a date can hold, and
// no text, from any field values, goes past it.
TEST(DateFormat, TextsStayInsideTheBufferSize) {
  // Bytes behind the nominal buffer that must keep their fill value, so that an overrun shows up
  // as a failed comparison.
  constexpr int32_t kGuard = 16;
  // An ASSERT in here leaves only the lambda, so the checks of the other dates still run.
  auto check = [](CalendarDate& date, bool mustFit) {
    for (int32_t style = -1; style <= 11; ++style) {
      for (int32_t zeroPad : {0, 1}) {
        char buffer[kDateTextBufferSize + kGuard];
        std::memset(buffer, 'x', sizeof buffer);
        date.Format(buffer, style, zeroPad, '/');
        for (int32_t i = kDateTextBufferSize; i < kDateTextBufferSize + kGuard; ++i) {
          ASSERT_EQ(buffer[i], 'x') << "style " << style << " wrote byte " << i;
        }
        const size_t length = std::strlen(buffer);
        ASSERT_LT(length, size_t{kDateTextBufferSize});
        // The longest text has a seven-digit year: 7 + 2 + 2 + 2 + 2 + 2 for the date, then 1 + 2
        // + 1 + 2 + 2 + 1 for the bracketed part, 26 bytes before the zero. Only padding
        // guarantees two digits for a month such as July.
        if (mustFit && style == KanjiLongYearWeekOrdinal && zeroPad == 1) {
          EXPECT_EQ(length, size_t{kDateTextBufferSize - 1}) << "the longest text fills it";
        }
      }
    }
  };
  CalendarDate last(std::numeric_limits<int32_t>::max());  // 11 July of the largest year
  ASSERT_EQ(last.year, kLargestValidYear);
  check(last, true);
  CalendarDate latestDecember(kLargestValidYear - 1, 12, 31);
  check(latestDecember, true);
  CalendarDate invalid(-1);
  check(invalid, false);

  const int32_t extremes[] = {std::numeric_limits<int32_t>::min(), -1,
                              std::numeric_limits<int32_t>::max()};
  for (int32_t value : extremes) {
    CalendarDate written(2003, 1, 9);
    // Writes the fields directly, past the constructor's validation. Such numbers can take up to
    // 11 characters each, so the text may be cut and mustFit is false.
    written.year = written.month = written.day = written.dayOfWeek = value;
    check(written, false);
  }
}

// Every style, padding and separator, from ordinary dates and from any field values, byte for
// byte as snprintf writes the style's printf format: the same text, the same truncation of an
// overlong one, the same zero byte for a zero separator.
TEST(DateFormat, TheBytesOfThePrintfFormats) {
  std::vector<CalendarDate> dates = {CalendarDate(2003, 1, 9),
                                     CalendarDate(1, 1, 1),
                                     CalendarDate(9999, 12, 31),
                                     CalendarDate(10000, 1, 31),
                                     CalendarDate(std::numeric_limits<int32_t>::max()),
                                     CalendarDate(-1),
                                     CalendarDate(0)};
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (int32_t year : {kMin, kMin + 1, -12345, -100, -5, 0, 5, 99, 100, 12345, kMax}) {
    for (int32_t monthAndDay : {kMin, -7, 0, 5, 12, 31, 100, kMax}) {
      CalendarDate date(2003, 1, 9);
      date.year = year;
      date.month = monthAndDay;
      // Turns the 12 into 31 December, so that one combination has an ordinary month and day; the
      // other values go into both fields.
      date.day = monthAndDay == 12 ? 31 : monthAndDay;
      // The remainder keeps the sign, which gives weekdays on both sides of the valid range: 12
      // gives 3, -7 stays -7 and needs the fallback name.
      date.dayOfWeek = monthAndDay % 9;
      dates.push_back(date);
    }
  }
  const int32_t styles[] = {kMin, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kMax};
  for (CalendarDate& date : dates) {
    char weekday[kWeekdayNameBufferSize];
    // The name and ordinal come from the date itself and are handed to the reference, so this test
    // compares layout and truncation only. Their values are checked by the two tests at the end.
    date.WeekdayName(weekday);
    const int32_t ordinal = date.WeekOfMonthOrdinal();
    for (int32_t style : styles) {
      for (int32_t zeroPad : {0, 1, -7}) {
        // The zero separator ends the text early, the percent sign must come out as plain data,
        // and \x81 is negative where char is signed.
        for (char separator : {'/', '-', '\0', '%', '\x81'}) {
          char ours[kDateTextBufferSize + 8];
          char printed[kDateTextBufferSize + 8];
          std::memset(ours, 'x', sizeof ours);
          std::memset(printed, 'x', sizeof printed);
          date.Format(ours, style, zeroPad, separator);
          PrintfDateText(printed, kDateTextBufferSize, date.year, date.month, date.day, weekday,
                         ordinal, style, zeroPad, separator);
          // Compares whole arrays with explicit lengths, since a string built from the pointer
          // alone would stop at the first zero. Both arrays start with the same fill, so the bytes
          // after the terminator must match too.
          ASSERT_EQ(std::string(ours, sizeof ours), std::string(printed, sizeof printed))
              << date.year << "-" << date.month << "-" << date.day << " style " << style
              << " zeroPad " << zeroPad << " separator " << int{separator};
        }
      }
    }
  }
}

TEST(WeekdayKanji, NamesAndFallback) {
  struct Case {
    int32_t index;
    const char* name;
  };
  const Case cases[] = {
      {0, "\x93\xfa"},       {1, "\x8c\x8e"},
      {2, "\x89\xce"},       {3, "\x90\x85"},
      {4, "\x96\xd8"},       {5, "\x8b\xe0"},
      {6, "\x93\x79"},       {7, UNKNOWN_WEEKDAY},
      {-1, UNKNOWN_WEEKDAY}, {std::numeric_limits<int32_t>::min(), UNKNOWN_WEEKDAY}};
  for (const Case& c : cases) {
    // One byte more than the named size, to show that nothing is written past it.
    char buffer[kWeekdayNameBufferSize + 1];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(WeekdayKanji(c.index, buffer), buffer);
    EXPECT_STREQ(buffer, c.name) << c.index;
    EXPECT_EQ(buffer[kWeekdayNameBufferSize], 'x');
  }
  CalendarDate invalid(-1);
  char buffer[kWeekdayNameBufferSize];
  EXPECT_STREQ(invalid.WeekdayName(buffer), UNKNOWN_WEEKDAY);
  CalendarDate sunday(2002, 12, 1);
  EXPECT_STREQ(sunday.WeekdayName(buffer), "\x93\xfa");
}

TEST(WeekOfMonthOrdinal, CountsTheWeekdayThroughTheMonth) {
  struct Case {
    int32_t year, month, day;
    int32_t ordinal;
  };
  // The ordinal depends only on the day of the month: 7 gives 6 / 7 + 1 = 1, 8 gives 2, 28 gives 4
  // and 29 gives 5.
  const Case cases[] = {{2002, 12, 1, 1}, {2002, 12, 7, 1},  {2002, 12, 8, 2}, {2003, 2, 28, 4},
                        {2012, 2, 29, 5}, {2002, 12, 31, 5}, {2003, 1, 9, 2},  {2003, 1, 22, 4},
                        {1, 1, 1, 1},     {1, 1, 7, 1},      {1, 1, 8, 2}};
  for (const Case& c : cases) {
    CalendarDate date(c.year, c.month, c.day);
    EXPECT_EQ(date.WeekOfMonthOrdinal(), c.ordinal) << c.year << "-" << c.month << "-" << c.day;
  }
  // Day 0 needs its own answer: the formula used below would give (0 - 1) / 7 + 1 = 1, because
  // integer division truncates towards zero.
  EXPECT_EQ(CalendarDate(-1).WeekOfMonthOrdinal(), 0);
  EXPECT_EQ(CalendarDate(0).WeekOfMonthOrdinal(), 0);  // day 0 of January of year 1
  // Every day of a leap year against (day - 1) / 7 + 1.
  for (int32_t n = DayNumberFromDate(2004, 1, 1); n <= DayNumberFromDate(2004, 12, 31); ++n) {
    CalendarDate date(n);
    EXPECT_EQ(date.WeekOfMonthOrdinal(), (date.day - 1) / 7 + 1) << n;
  }
}

}  // namespace
