// What a settings file sets, written out plainly from the rules and sharing nothing with the
// plug-in's reader: the text is decoded into characters first and read line by line with the
// standard library's strings.
//
// Only the first 64 KiB of the file are read; when the file is longer, the characters after the
// last line end within them are not. The text is UTF-16 LE after its byte-order mark, UTF-8
// after its byte-order mark or when it decodes as UTF-8, and code page 932 otherwise. A line ends
// at CR or LF; it is read up to its first ';' or '#', without spaces and tabs at either end. A
// line "[name]" starts the section of that name (trimmed, in any case); any other line that
// starts with '[' starts a section of no known name. In [calendar] a line "holidays=value" sets
// the current law when the value is "current" in any case, the 2002 rules otherwise; the last
// such line counts. In [daysoff] the part of a line before its first '=' is a day off when it is
// MM-DD (a day of a leap year) or YYYY-MM-DD (a date of the years 1 to 9999); of the latter the
// first 2048 are kept.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace reference {

constexpr size_t kSettingsBytesRead = 65536;
constexpr size_t kMostDates = 2048;

struct Settings {
  bool currentLaw = false;
  std::set<std::pair<int, int>> everyYear;  // (month, day)
  std::set<int32_t> dates;                  // day numbers, 1 = 1 January of year 1
  bool operator==(const Settings&) const = default;
};

// A character: its code point, or for code page 932 0x10000 plus its one or two bytes; only
// whether it is one of the ASCII characters counts.
using Characters = std::u32string;

inline Characters DecodeUtf16(const std::string& bytes) {
  Characters text;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2)
    text += static_cast<char32_t>(static_cast<uint8_t>(bytes[at]) |
                                  static_cast<uint8_t>(bytes[at + 1]) << 8);
  return text;
}

// UTF-8, every byte that begins no character of it becoming U+FFFD; `valid` tells whether there
// was none.
inline Characters DecodeUtf8(const std::string& bytes, bool* valid) {
  Characters text;
  *valid = true;
  for (size_t at = 0; at < bytes.size();) {
    const uint8_t lead = static_cast<uint8_t>(bytes[at]);
    const size_t length = lead < 0x80                    ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    char32_t codePoint = length == 1   ? lead
                         : length == 2 ? lead & 0x1F
                         : length == 3 ? lead & 0x0F
                                       : lead & 0x07;
    bool whole = length > 0 && at + length <= bytes.size();
    for (size_t i = 1; whole && i < length; ++i) {
      const uint8_t next = static_cast<uint8_t>(bytes[at + i]);
      whole = (next & 0xC0) == 0x80;
      codePoint = codePoint << 6 | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    whole = whole && codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
            !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    if (!whole) {
      *valid = false;
      text += U'\uFFFD';
      ++at;
      continue;
    }
    text += codePoint;
    at += length;
  }
  return text;
}

inline Characters DecodeCp932(const std::string& bytes) {
  Characters text;
  for (size_t at = 0; at < bytes.size(); ++at) {
    const uint8_t lead = static_cast<uint8_t>(bytes[at]);
    const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (isLead && at + 1 < bytes.size()) {
      const uint8_t trail = static_cast<uint8_t>(bytes[at + 1]);
      if ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC)) {
        text += static_cast<char32_t>(0x10000 + (lead << 8 | trail));
        ++at;
        continue;
      }
    }
    text += lead < 0x80 ? static_cast<char32_t>(lead) : static_cast<char32_t>(0x10000 + lead);
  }
  return text;
}

inline Characters Decode(const std::string& bytes) {
  if (bytes.compare(0, 2, "\xFF\xFE") == 0)
    return DecodeUtf16(bytes.substr(2));
  bool valid = false;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    return DecodeUtf8(bytes.substr(3), &valid);
  const Characters utf8 = DecodeUtf8(bytes, &valid);
  return valid ? utf8 : DecodeCp932(bytes);
}

inline Characters Trim(const Characters& text) {
  const size_t first = text.find_first_not_of(U" \t");
  if (first == Characters::npos)
    return U"";
  return text.substr(first, text.find_last_not_of(U" \t") - first + 1);
}

inline bool SameInAnyCase(const Characters& text, const std::string& lowerCase) {
  if (text.size() != lowerCase.size())
    return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i] >= U'A' && text[i] <= U'Z' ? text[i] - U'A' + U'a' : text[i];
    if (c != static_cast<char32_t>(lowerCase[i]))
      return false;
  }
  return true;
}

// The number of the digits, or -1 when one of them is no ASCII digit.
inline int Digits(const Characters& text, size_t from, size_t count) {
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < U'0' || text[i] > U'9')
      return -1;
    value = value * 10 + static_cast<int>(text[i] - U'0');
  }
  return value;
}

inline void ReadDayOff(const Characters& date, Settings* settings, size_t* datesSeen) {
  using namespace std::chrono;
  if (date.size() == 5 && date[2] == U'-') {
    const int month = Digits(date, 0, 2);
    const int day = Digits(date, 3, 2);
    if (month >= 1 && month <= 12 && day >= 1 &&
        year_month_day{year{2000}, std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))}
            .ok())
      settings->everyYear.insert({month, day});
  } else if (date.size() == 10 && date[4] == U'-' && date[7] == U'-') {
    const int y = Digits(date, 0, 4);
    const int month = Digits(date, 5, 2);
    const int day = Digits(date, 8, 2);
    if (y < 1 || month < 1 || month > 12 || day < 1)
      return;
    const year_month_day ymd{year{y}, std::chrono::month(static_cast<unsigned>(month)),
                             std::chrono::day(static_cast<unsigned>(day))};
    if (!ymd.ok() || ++*datesSeen > kMostDates)
      return;
    // Day number 1 is 1 January of year 1, 719162 days before 1 January 1970.
    settings->dates.insert(static_cast<int32_t>(sys_days{ymd}.time_since_epoch().count() + 719163));
  }
}

inline Settings ReadSettings(const std::string& file) {
  Characters text = Decode(file.substr(0, kSettingsBytesRead));
  if (file.size() > kSettingsBytesRead) {
    const size_t lastEnd = text.find_last_of(U"\r\n");
    text.resize(lastEnd == Characters::npos ? 0 : lastEnd + 1);
  }
  Settings settings;
  size_t datesSeen = 0;
  enum { kNone, kCalendar, kDaysOff } section = kNone;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(U"\r\n", start), text.size());
    Characters line = text.substr(start, end - start);
    start = end + 1;
    line = Trim(line.substr(0, line.find_first_of(U";#")));
    if (line.empty())
      continue;
    if (line[0] == U'[') {
      const size_t close = line.find(U']');
      const Characters name = close == Characters::npos ? U"" : Trim(line.substr(1, close - 1));
      if (close != line.size() - 1)
        section = kNone;
      else if (SameInAnyCase(name, "calendar"))
        section = kCalendar;
      else if (SameInAnyCase(name, "daysoff"))
        section = kDaysOff;
      else
        section = kNone;
      continue;
    }
    const size_t equals = line.find(U'=');
    if (section == kCalendar && equals != Characters::npos &&
        SameInAnyCase(Trim(line.substr(0, equals)), "holidays")) {
      settings.currentLaw = SameInAnyCase(Trim(line.substr(equals + 1)), "current");
    } else if (section == kDaysOff) {
      ReadDayOff(Trim(line.substr(0, equals)), &settings, &datesSeen);
    }
  }
  return settings;
}

}  // namespace reference
