// The settings file's text: what each form of line sets, in every encoding the file may have,
// and what bad input leaves of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "painting/palette.h"
#include "plugin/settings_text.h"
#include "tests/cross_backend/utf16_bytes.h"
#include "tests/oracles/calendar_reference.h"

using namespace std::string_literals;

namespace {

// "YYYY-MM-DD" of a day number, from std::chrono.
std::string DateText(int64_t dayNumber) {
  const reference::Date date = reference::FromDayNumber(dayNumber);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(date.year),
                static_cast<int>(date.month), static_cast<int>(date.day));
  return text;
}

// What a text sets, written out: the rules, the days of every year as "MM-DD" and the dates as
// "YYYY-MM-DD" (from std::chrono), both ascending.
struct Read {
  HolidayRules holidays;
  std::vector<std::string> everyYear;
  std::vector<std::string> dates;
  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) {
  *out << (read.holidays == HolidayRules::kCurrentLaw ? "current" : "2002") << " [";
  for (const std::string& day : read.everyYear)
    *out << " " << day;
  *out << " ] [";
  for (const std::string& date : read.dates)
    *out << " " << date;
  *out << " ]";
}

Read ReadOf(const std::string& bytes, bool fileGoesOn = false) {
  auto settings = std::make_unique<BalloonSettings>();
  settings->holidays = HolidayRules::kCurrentLaw;  // whatever was there before is replaced
  settings->daysOff.AddEveryYear(1, 1);
  ReadSettingsText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), fileGoesOn,
                   settings.get());
  Read read{settings->holidays, {}, {}};
  char text[16];
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      if (settings->daysOff.EveryYear(month).Has(day)) {
        std::snprintf(text, sizeof text, "%02d-%02d", month, day);
        read.everyYear.push_back(text);
      }
    }
  }
  for (int32_t i = 0; i < settings->daysOff.dateCount(); ++i) {
    read.dates.push_back(DateText(settings->daysOff.dates()[i]));
  }
  return read;
}

constexpr HolidayRules k2002 = HolidayRules::kRulesOf2002;
constexpr HolidayRules kCurrent = HolidayRules::kCurrentLaw;
const Read kDefaults{k2002, {}, {}};

// A file saved as UTF-16 little endian with its mark (Notepad's "Unicode").
std::string Utf16Le(std::u16string_view text) {
  return "\xFF\xFE" + Utf16Bytes(text, false);
}

// The example of the readme, its note 創立記念日 in each encoding.
std::string Example(const std::string& note) {
  return "[calendar]\r\n"
         "holidays=current     ; or 2002, the default\r\n"
         "[daysoff]\r\n"
         "12-29                ; every year\r\n"
         "12-30\r\n"
         "2027-05-06=" +
         note + " ; one date\r\n";
}
const Read kExampleRead{kCurrent, {"12-29", "12-30"}, {"2027-05-06"}};

TEST(SettingsText, TheExampleInEveryEncoding) {
  const std::string shiftJis = "\x91\x6e\x97\xa7\x8b\x4c\x94\x4f\x93\xfa";
  const std::string utf8 = "\xe5\x89\xb5\xe7\xab\x8b\xe8\xa8\x98\xe5\xbf\xb5\xe6\x97\xa5";
  EXPECT_EQ(ReadOf(Example("founding day")), kExampleRead) << "ASCII";
  EXPECT_EQ(ReadOf(Example(shiftJis)), kExampleRead) << "Shift-JIS";
  EXPECT_EQ(ReadOf(Example(utf8)), kExampleRead) << "UTF-8";
  EXPECT_EQ(ReadOf("\xEF\xBB\xBF" + Example(utf8)), kExampleRead) << "UTF-8 with its mark";
  EXPECT_EQ(ReadOf(Utf16Le(u"[calendar]\r\nholidays=current\r\n[daysoff]\r\n12-29\r\n12-30\r\n"
                           u"2027-05-06=\u5275\u7acb\u8a18\u5ff5\u65e5 ; one date\r\n")),
            kExampleRead)
      << "UTF-16 LE with its mark";
  EXPECT_EQ(ReadOf(Utf16File(u"[calendar]\r\nholidays=current\r\n[daysoff]\r\n12-29\r\n12-30\r\n"
                             u"2027-05-06=\u5275\u7acb\u8a18\u5ff5\u65e5 ; one date\r\n",
                             true)),
            kExampleRead)
      << "UTF-16 BE with its mark (Notepad's \"Unicode big endian\")";
  // A code unit whose other byte is not 0 is no ASCII character, in either byte order: U+0A5B
  // and U+5B0A are no '['.
  EXPECT_EQ(ReadOf(Utf16File(u"\u0A5Bcalendar]\r\nholidays=current\r\n", true)), kDefaults);
  EXPECT_EQ(ReadOf(Utf16File(u"\u5B0Acalendar]\r\nholidays=current\r\n", true)), kDefaults);
  // UTF-16 without the mark is not read as text.
  const std::string utf16 = Utf16Le(u"[calendar]\r\nholidays=current\r\n");
  EXPECT_EQ(ReadOf(utf16.substr(2)), kDefaults);
  // An odd last byte is half a code unit.
  EXPECT_EQ(ReadOf(Utf16Le(u"[daysoff]\n01-02\n") + "\x31"), (Read{k2002, {"01-02"}, {}}));
}

struct TextCase {
  const char* what;
  std::string text;
  Read expected;
};

TEST(SettingsText, CalendarSection) {
  const TextCase cases[] = {
      {"no file content", "", kDefaults},
      {"the current law", "[calendar]\nholidays=current\n", {kCurrent, {}, {}}},
      {"names and value in any case", "[CALENDAR]\nHoliDays=CURRENT", {kCurrent, {}, {}}},
      {"spaces and tabs around everything",
       " \t[ calendar ]\t\n \tholidays \t=\t current \t\n",
       {kCurrent, {}, {}}},
      {"comments after the lines",
       "# settings\n[calendar] ; the rules\nholidays=current # now\n",
       {kCurrent, {}, {}}},
      {"lone CR line ends", "[calendar]\rholidays=current\r", {kCurrent, {}, {}}},
      {"the key before any section", "holidays=current\n", kDefaults},
      {"the key in another section", "[daysoff]\nholidays=current\n", kDefaults},
      {"an unknown section after it", "[calendar]\n[colours]\nholidays=current\n", kDefaults},
      {"a section line with more after it", "[calendar] x\nholidays=current\n", kDefaults},
      {"a section line without its bracket", "[calendar\nholidays=current\n", kDefaults},
      {"two closing brackets", "[calendar]]\nholidays=current\n", kDefaults},
      {"a commented-out key", "[calendar]\n;holidays=current\n", kDefaults},
      {"the value 2002", "[calendar]\nholidays=2002\n", kDefaults},
      {"an unknown value", "[calendar]\nholidays=currently\n", kDefaults},
      {"an empty value", "[calendar]\nholidays=\n", kDefaults},
      {"no equals sign", "[calendar]\nholidays current\n", kDefaults},
      {"an unknown key", "[calendar]\nholiday=current\nrules=current\n", kDefaults},
      {"the last value counts", "[calendar]\nholidays=current\nholidays=2002\n", kDefaults},
      {"the last value counts, in a second section",
       "[calendar]\nholidays=2002\n[daysoff]\n[calendar]\nholidays=current\n",
       {kCurrent, {}, {}}},
      {"a NUL in the value", "[calendar]\nholidays=current\0\n"s, kDefaults},
      {"a NUL in the key", "[calendar]\nholi\0days=current\n"s, kDefaults},
      {"a lone Shift-JIS lead byte after the value", "[calendar]\nholidays=current\x83\n",
       kDefaults},
      {"ゾ (0x83 0x5D) ends a section name", "[calendar\x83\x5d\nholidays=current\n", kDefaults},
      {"a full-width letter in the key", "[calendar]\nholiday\x82\x93=current\n", kDefaults},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(ReadOf(c.text), c.expected) << c.what;
}

// The keys beside the holiday rules, written out: "today month memo monday holiday=#RRGGBB ...",
// "month" when today's month is shown, the marks only when on, the week start only when not Sunday,
// each chosen colour by its key.
std::string KeysOf(const std::string& bytes) {
  auto settings = std::make_unique<BalloonSettings>();
  // Whatever was there before is replaced.
  settings->markToday = settings->markMemoDates = true;
  settings->monthShown = MonthShown::kToday;
  settings->weekStart = 3;
  settings->colours.chosen = 0x3FF;
  ReadSettingsText(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false,
                   settings.get());
  static const char* const kDays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                      "thursday", "friday", "saturday"};
  static const char* const kKeys[] = {"holiday", "substitute", "saturday", "sunday", "weekday",
                                      "caption", "memo",       "panel",    "today",  "mark"};
  std::string keys;
  const auto add = [&keys](const std::string& word) { keys += (keys.empty() ? "" : " ") + word; };
  if (settings->markToday)
    add("today");
  if (settings->monthShown == MonthShown::kToday)
    add("month");
  else if (settings->monthShown != MonthShown::kRegisteredFile)
    add("month?");
  if (settings->markMemoDates)
    add("memo");
  if (settings->weekStart < 0 || settings->weekStart > 6)
    add("weekstart?");
  else if (settings->weekStart != 0)
    add(kDays[settings->weekStart]);
  for (int k = 0; k < 10; ++k) {
    const uint32_t colour = settings->colours.colour[k];
    if (!settings->colours.Has(static_cast<ColourKey>(k))) {
      if (colour != 0)
        add(std::string(kKeys[k]) + "?");  // a colour kept without being chosen
      continue;
    }
    // COLORREF is 0x00BBGGRR.
    char text[32];
    std::snprintf(text, sizeof text, "%s=#%02X%02X%02X", kKeys[k], colour & 0xFF,
                  colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    add(text);
  }
  return keys;
}

TEST(SettingsText, CalendarMemoAndColourKeys) {
  struct KeysCase {
    const char* what;
    std::string text;
    const char* expected;
  };
  const KeysCase cases[] = {
      {"none", "[calendar]\nholidays=current\n", ""},
      {"today marked, memo marks on, any case", "[Calendar]\nTODAY = Mark\n[MEMO]\nmarks=ON\n",
       "today memo"},
      {"the defaults said", "[calendar]\ntoday=none\nweekstart=sunday\n[memo]\nmarks=off\n", ""},
      {"unknown values", "[calendar]\ntoday=yes\nweekstart=lundi\n[memo]\nmarks=1\n", ""},
      {"the last value counts", "[calendar]\ntoday=mark\ntoday=no\n[memo]\nmarks=on\nmarks=x\n",
       ""},
      {"keys in the wrong section", "[memo]\ntoday=mark\n[calendar]\nmarks=on\n", ""},
      {"every week start", "[calendar]\nweekstart=Monday\n", "monday"},
      {"", "[calendar]\nweekstart=TUESDAY\n", "tuesday"},
      {"", "[calendar]\nweekstart=wednesday\n", "wednesday"},
      {"", "[calendar]\nweekstart=thursday\n", "thursday"},
      {"", "[calendar]\nweekstart=friday\n", "friday"},
      {"", "[calendar]\nweekstart=saturday\n", "saturday"},
      {"today's month, any case", "[calendar]\nMonth = CURRENT\n", "month"},
      {"today's month with a comment", "[calendar]\nmonth=current ; turns the page\n", "month"},
      {"the registered file's month said", "[calendar]\nmonth=file\n", ""},
      {"month values that are not its own",
       "[calendar]\nmonth=today\n[calendar]\nmonth=currently\nmonth=\nmonth current\n", ""},
      {"the last month line counts", "[calendar]\nmonth=current\nmonth=FILE\n", ""},
      {"", "[calendar]\nmonth=file\nmonth=Current\n", "month"},
      {"the month in another section", "[memo]\nmonth=current\n[daysoff]\nmonth=current\n", ""},
      {"a full-width letter in the value", "[calendar]\nmonth=curren\x82\x94\n", ""},
      {"a week start that is no day's name", "[calendar]\nweekstart=mon\n", ""},
      {"a week start with a comment", "[calendar]\nweekstart = friday ; payday\n", "friday"},
      {"every colour key, both forms",
       "[colours]\nholiday=#FF0000\nsubstitute=0,255,0\nsaturday=#0000ff\nsunday=1,2,3\n"
       "weekday=#AbCdEf\ncaption=255,255,255\nmemo=#000000\npanel=0, 0 ,64\ntoday=#123456\n"
       "mark=007,08,9\n",
       "holiday=#FF0000 substitute=#00FF00 saturday=#0000FF sunday=#010203 weekday=#ABCDEF "
       "caption=#FFFFFF memo=#000000 panel=#000040 today=#123456 mark=#070809"},
      {"the American spelling", "[Colors]\nmark=#010101\n", "mark=#010101"},
      {"a '#' that begins the value is the colour's, a later one a comment",
       "[colours]\nholiday = #102030 # dark red ; really\ntoday=#405060;x\n",
       "holiday=#102030 today=#405060"},
      {"bad values keep their keys' defaults, the others count",
       "[colours]\nholiday=#12345\nsubstitute=256,0,0\nsaturday=#GGHHII\nsunday=1,2\n"
       "weekday=1,2,3,4\ncaption=-1,0,0\nmemo=#1234567\npanel=red\ntoday=1,,2\nmark=0,0,9\n",
       "mark=#000009"},
      {"more bad values",
       "[colours]\nholiday=1234,0,0\nmemo=# 123456\ntoday=0x123456\n"
       "mark=1.5,0,0\npanel=\nsunday=#\n",
       ""},
      {"a bad value after a good one gives the default",
       "[colours]\nholiday=#FF0000\nholiday=#FF00\n", ""},
      {"a good value after a bad one counts", "[colours]\nholiday=#FF00\nholiday=#FF0001\n",
       "holiday=#FF0001"},
      {"an unknown colour key", "[colours]\nbackground=#FF0000\nholidays=#FF0000\n", ""},
      {"a colour in another section", "[calendar]\nholiday=#FF0000\n", ""},
      {"a commented-out colour", "[colours]\n;holiday=#FF0000\n# holiday=#FF0000\n", ""},
      {"a NUL in the colour", "[colours]\nholiday=#FF\0000\n"s, ""},
      {"a Shift-JIS full-width digit", "[colours]\nholiday=\x82\x4f,0,0\n", ""},
      {"the days off beside them", "[daysoff]\n12-29 # note\n[calendar]\ntoday=mark\n", "today"},
  };
  for (const KeysCase& c : cases)
    EXPECT_EQ(KeysOf(c.text), c.expected) << c.what << ": " << c.text;
  EXPECT_EQ(KeysOf(Utf16Le(u"[calendar]\r\ntoday=mark\r\nweekstart=monday\r\nmonth=current\r\n"
                           u"[colours]\r\npanel=#0A0B0C\r\nmark=1,2,3 ; \u5370\r\n[memo]\r\n"
                           u"marks=on\r\n")),
            "today month memo monday panel=#0A0B0C mark=#010203")
      << "UTF-16 LE";
  EXPECT_EQ(KeysOf("\xEF\xBB\xBF[colours]\r\ntoday=#FFFFFF ; \xe4\xbb\x8a\xe6\x97\xa5\r\n"),
            "today=#FFFFFF")
      << "UTF-8 with its mark";
  EXPECT_EQ(KeysOf(Utf16Le(u"[colours]\r\ntoday=#FFFF\uFF26\uFF26\r\n")), "")
      << "a full-width letter in UTF-16";
}

TEST(SettingsText, DaysOffSection) {
  const TextCase cases[] = {
      {"every year and one date",
       "[daysoff]\n12-31\n2027-05-06\n",
       {k2002, {"12-31"}, {"2027-05-06"}}},
      {"notes, empty or with any bytes",
       "[DaysOff]\n01-02=\n01-03 = \x83\x5c\n2030-01-04=a=b;c\n2030-01-05=\0\x01\xff\n"s,
       {k2002, {"01-02", "01-03"}, {"2030-01-04", "2030-01-05"}}},
      {"29 February",
       "[daysoff]\n02-29\n2028-02-29\n2027-02-29\n",
       {k2002, {"02-29"}, {"2028-02-29"}}},
      {"days that do not exist",
       "[daysoff]\n02-30\n04-31\n13-01\n00-10\n01-00\n2027-13-01\n2027-00-01\n2027-04-31\n"
       "0000-01-01\n",
       kDefaults},
      {"forms that are no dates",
       "[daysoff]\n1-03\n01-3\n2027-5-06\n27-05-06\n12/29\n12-29x\n12 -29\n+1-29\n-01-01\n"
       "2027-05-06-\n\xef\xbc\x91\xef\xbc\x92-29\n",
       kDefaults},
      {"the first and last year",
       "[daysoff]\n0001-01-01\n9999-12-31\n",
       {k2002, {}, {"0001-01-01", "9999-12-31"}}},
      {"an invalid line between valid ones",
       "[daysoff]\n12-29\n12-32\n12-30\n",
       {k2002, {"12-29", "12-30"}, {}}},
      {"each day once, dates in order",
       "[daysoff]\n2030-02-01\n12-29\n2029-01-01\n12-29\n"
       "2030-02-01\n",
       {k2002, {"12-29"}, {"2029-01-01", "2030-02-01"}}},
      {"a comment for a date",
       "[daysoff]\n; 12-29\n# 12-30\n12-31 # 12-28\n",
       {k2002, {"12-31"}, {}}},
      {"dates before any section", "12-29\n2027-05-06\n", kDefaults},
      {"dates in an unknown section",
       "[daysoff]\n12-29\n[holidays]\n12-30\n",
       {k2002, {"12-29"}, {}}},
      {"a NUL in the date", "[daysoff]\n12-2\09\n12-30\n"s, {k2002, {"12-30"}, {}}},
      {"binary bytes", "\x00\x01\x02[daysoff]\xff\xfe\n\x80\x81\n12-29\n"s, kDefaults},
      {"both sections", Example("x"), kExampleRead},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(ReadOf(c.text), c.expected) << c.what;
}

TEST(SettingsText, ThousandsOfDaysOff) {
  // 3000 dates, the first 2048 of which are kept, and days of every year after them.
  std::string text = "[daysoff]\n";
  std::vector<std::string> kept;
  const int64_t first = *reference::DayNumber(2030, 1, 1);
  for (int line = 0; line < 3000; ++line) {
    const std::string date = DateText(first + line);
    text += date + "\n";
    if (line < DaysOff::kMaxDates)
      kept.push_back(date);
  }
  text += "12-29\n[calendar]\nholidays=current\n";
  const Read read = ReadOf(text);
  EXPECT_EQ(read, (Read{kCurrent, {"12-29"}, kept}));
  EXPECT_EQ(read.dates.back(), "2035-08-10");
}

TEST(SettingsText, TheLineThatTheReadCutsIsNotRead) {
  const std::string text = "[calendar]\nholidays=current\n[daysoff]\n12-29\n12-31";
  EXPECT_EQ(ReadOf(text), (Read{kCurrent, {"12-29", "12-31"}, {}})) << "the whole file";
  EXPECT_EQ(ReadOf(text, true), (Read{kCurrent, {"12-29"}, {}})) << "a longer file";
  EXPECT_EQ(ReadOf(text.substr(0, 44), true), (Read{kCurrent, {"12-29"}, {}}))
      << "cut after a line end";
  EXPECT_EQ(ReadOf("[calendar]\nholidays=current", true), kDefaults) << "no whole line";
  EXPECT_EQ(ReadOf(Utf16Le(u"[daysoff]\r\n12-29\r\n12-31"), true), (Read{k2002, {"12-29"}, {}}))
      << "UTF-16";
}

std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (char c : text)
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// The sample of the packages, in UTF-8 and with LF as the repository keeps it and with CR LF as
// the package has it (its code page 932 form differs only in its comments and notes): the
// current law and the days off from 29 December to 3 January.
TEST(SettingsText, TheSampleFileOfThePackages) {
  const std::string sample = FileText(MEQ_SAMPLE_SETTINGS);
  ASSERT_FALSE(sample.empty()) << MEQ_SAMPLE_SETTINGS;
  const Read expected{kCurrent, {"01-01", "01-02", "01-03", "12-29", "12-30", "12-31"}, {}};
  EXPECT_EQ(ReadOf(sample), expected);
  EXPECT_EQ(ReadOf(WithCrLf(sample)), expected);
}

// The settings file that the packages carry beside the DLL, as the repository keeps it and with
// CR LF: the current law, today's frame, today's month and the memo's marks, and nothing else. Its
// examples, the lines that begin with ';' right before a key or a date, are settings once the ';'
// is taken away: the Monday start, the year-end days off, one date, and every colour key in the
// balloon's own colour, as the file says (the panel's in the panels' fill).
TEST(SettingsText, TheSettingsFileBesideTheDllOfThePackages) {
  const std::string kept = FileText(MEQ_PACKAGE_SETTINGS);
  ASSERT_FALSE(kept.empty()) << MEQ_PACKAGE_SETTINGS;
  for (const std::string& text : {kept, WithCrLf(kept)}) {
    EXPECT_EQ(ReadOf(text), (Read{kCurrent, {}, {}}));
    EXPECT_EQ(KeysOf(text), "today month memo");
  }

  std::string examples;
  std::istringstream lines(kept);
  for (std::string line; std::getline(lines, line);) {
    const bool example = line.size() > 1 && line[0] == ';' && line[1] != ' ';
    examples += (example ? line.substr(1) : line) + "\n";
  }
  EXPECT_EQ(
      ReadOf(examples),
      (Read{kCurrent, {"01-01", "01-02", "01-03", "12-29", "12-30", "12-31"}, {"2027-05-06"}}));
  auto settings = std::make_unique<BalloonSettings>();
  ReadSettingsText(reinterpret_cast<const uint8_t*>(examples.data()), examples.size(), false,
                   settings.get());
  EXPECT_TRUE(settings->markToday);
  EXPECT_TRUE(settings->markMemoDates);
  EXPECT_EQ(settings->weekStart, 1) << "Monday";
  const BalloonColours own = ColoursOf(ChosenColours{});
  const platform::Colour ownColours[kColourKeyCount] = {
      own.holiday, own.substitute, own.saturday,  own.sunday, own.weekday,
      own.caption, own.memo,       own.panelFill, own.today,  own.mark};
  for (int32_t k = 0; k < kColourKeyCount; ++k) {
    EXPECT_TRUE(settings->colours.Has(static_cast<ColourKey>(k))) << "colour key " << k;
    EXPECT_EQ(settings->colours.colour[k], ownColours[k]) << "colour key " << k;
  }
}

}  // namespace
