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
//
// A '#' that is the first character of the value (after the line's first '=' and any spaces and
// tabs) is part of the value; the comment starts at the next one. In [calendar] today=mark
// frames today, weekstart=<an English day name> starts the week, weekstart=locale takes the start
// from the user's locale and month=current shows the month of today; in [memo] marks=on marks
// the memo's dates; any other value gives the key's default (none, Sunday, the registered file's
// month, off). In [colours] or
// [colors] each of the ten colour keys takes #RRGGBB or R,G,B (one to three digits, 0 to 255,
// spaces and tabs around them); any other value leaves the key unchosen. The last line of a key
// counts.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace reference {

constexpr size_t kSettingsBytesRead = 65536;
constexpr size_t kMostDates = 2048;

// The colour keys, in the plug-in's order of ColourKey.
inline const std::vector<std::string>& ColourKeys() {
  static const std::vector<std::string> keys = {"holiday", "substitute", "saturday", "sunday",
                                                "weekday", "caption",    "memo",     "panel",
                                                "today",   "mark"};
  return keys;
}

struct Settings {
  bool currentLaw = false;
  bool markToday = false;
  bool markMemoDates = false;
  int weekStart = 0;                        // 0 = Sunday
  bool weekStartOfLocale = false;           // weekstart=locale, and weekStart 0
  bool monthOfToday = false;                // month=current
  std::map<std::string, uint32_t> colours;  // chosen ones, as 0x00BBGGRR
  std::set<std::pair<int, int>> everyYear;  // (month, day)
  std::set<int32_t> dates;                  // day numbers, 1 = 1 January of year 1
  bool operator==(const Settings&) const = default;
};

// A character: its code point, or for code page 932 0x10000 plus its one or two bytes; only
// whether it is one of the ASCII characters counts.
using Characters = std::u32string;

inline Characters DecodeUtf16(const std::string& bytes, bool bigEndian) {
  Characters text;
  for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
    const uint8_t first = static_cast<uint8_t>(bytes[at]);
    const uint8_t second = static_cast<uint8_t>(bytes[at + 1]);
    text += static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
  }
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
    return DecodeUtf16(bytes.substr(2), false);
  if (bytes.compare(0, 2, "\xFE\xFF") == 0)
    return DecodeUtf16(bytes.substr(2), true);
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

// "#RRGGBB" or "R,G,B" as 0x00BBGGRR; -1 for anything else.
inline int64_t Colour(const Characters& value) {
  int64_t rgb[3] = {0, 0, 0};
  if (value.size() == 7 && value[0] == U'#') {
    for (size_t i = 1; i < 7; ++i) {
      const char32_t c = value[i];
      const int digit = c >= U'0' && c <= U'9'   ? static_cast<int>(c - U'0')
                        : c >= U'a' && c <= U'f' ? static_cast<int>(c - U'a' + 10)
                        : c >= U'A' && c <= U'F' ? static_cast<int>(c - U'A' + 10)
                                                 : -1;
      if (digit < 0)
        return -1;
      rgb[(i - 1) / 2] = rgb[(i - 1) / 2] * 16 + digit;
    }
  } else {
    std::vector<Characters> parts(1);
    for (char32_t c : value) {
      if (c == U',')
        parts.emplace_back();
      else
        parts.back() += c;
    }
    if (parts.size() != 3)
      return -1;
    for (size_t i = 0; i < 3; ++i) {
      const Characters part = Trim(parts[i]);
      if (part.empty() || part.size() > 3)
        return -1;
      const int number = Digits(part, 0, part.size());
      if (number < 0 || number > 255)
        return -1;
      rgb[i] = number;
    }
  }
  return rgb[0] | rgb[1] << 8 | rgb[2] << 16;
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
  enum { kNone, kCalendar, kMemo, kColours, kDaysOff } section = kNone;
  static const char* const kDays[] = {"sunday",   "monday", "tuesday", "wednesday",
                                      "thursday", "friday", "saturday"};
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of(U"\r\n", start), text.size());
    Characters line = text.substr(start, end - start);
    start = end + 1;
    line = line.substr(0, line.find(U';'));
    // The comment's '#': the first one that is not the value's first character.
    size_t valueStart = Characters::npos;
    if (const size_t equals = line.find(U'='); equals != Characters::npos) {
      valueStart = line.find_first_not_of(U" \t", equals + 1);
    }
    size_t hash = line.find(U'#');
    if (hash != Characters::npos && hash == valueStart)
      hash = line.find(U'#', hash + 1);
    line = Trim(line.substr(0, hash));
    if (line.empty())
      continue;
    if (line[0] == U'[') {
      const size_t close = line.find(U']');
      const Characters name = close == Characters::npos ? U"" : Trim(line.substr(1, close - 1));
      if (close != line.size() - 1)
        section = kNone;
      else if (SameInAnyCase(name, "calendar"))
        section = kCalendar;
      else if (SameInAnyCase(name, "memo"))
        section = kMemo;
      else if (SameInAnyCase(name, "colours") || SameInAnyCase(name, "colors"))
        section = kColours;
      else if (SameInAnyCase(name, "daysoff"))
        section = kDaysOff;
      else
        section = kNone;
      continue;
    }
    const size_t equals = line.find(U'=');
    const Characters key = equals == Characters::npos ? U"" : Trim(line.substr(0, equals));
    const Characters value = equals == Characters::npos ? U"" : Trim(line.substr(equals + 1));
    if (section == kCalendar && equals != Characters::npos) {
      if (SameInAnyCase(key, "holidays"))
        settings.currentLaw = SameInAnyCase(value, "current");
      if (SameInAnyCase(key, "today"))
        settings.markToday = SameInAnyCase(value, "mark");
      if (SameInAnyCase(key, "weekstart")) {
        settings.weekStart = 0;
        for (int day = 0; day < 7; ++day) {
          if (SameInAnyCase(value, kDays[day]))
            settings.weekStart = day;
        }
        settings.weekStartOfLocale = SameInAnyCase(value, "locale");
      }
      if (SameInAnyCase(key, "month"))
        settings.monthOfToday = SameInAnyCase(value, "current");
    } else if (section == kMemo && equals != Characters::npos) {
      if (SameInAnyCase(key, "marks"))
        settings.markMemoDates = SameInAnyCase(value, "on");
    } else if (section == kColours && equals != Characters::npos) {
      for (const std::string& name : ColourKeys()) {
        if (!SameInAnyCase(key, name))
          continue;
        const int64_t colour = Colour(value);
        if (colour < 0)
          settings.colours.erase(name);
        else
          settings.colours[name] = static_cast<uint32_t>(colour);
      }
    } else if (section == kDaysOff) {
      ReadDayOff(Trim(line.substr(0, equals)), &settings, &datesSeen);
    }
  }
  return settings;
}

}  // namespace reference
