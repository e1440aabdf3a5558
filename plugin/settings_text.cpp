#include "plugin/settings_text.h"

#include "calendar/calendar_date.h"
#include "plugin/settings_keys.h"

namespace {

// Stands for every character that is not ASCII.
constexpr uint8_t kOtherCharacter = 0x80;

// A UTF-16 text's characters, one byte each: every code unit below 0x80 is that ASCII
// character, and every other one stands for a character that is not ASCII. A fixed block, as
// the settings file's own buffer is; half its size, since a code unit takes two bytes.
constinit uint8_t narrowedUtf16[kSettingsTextMaxBytes / 2];

// The text as a sequence of characters, each ASCII or kOtherCharacter (see settings_text.h),
// one byte each, so that reading one is a plain load.
class SettingsCharacters {
 public:
  SettingsCharacters(const uint8_t* bytes, size_t length) : bytes_(bytes), size_(length) {
    // FF FE: little endian, as Notepad's "Unicode" saves it; FE FF: big endian.
    const bool littleEndian = length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    if (littleEndian || (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)) {
      size_ = (length - 2) / 2;  // an odd last byte is half a code unit
      if (size_ > sizeof narrowedUtf16)
        size_ = sizeof narrowedUtf16;
      const uint8_t* lowBytes = bytes + (littleEndian ? 2 : 3);
      const uint8_t* highBytes = bytes + (littleEndian ? 3 : 2);
      for (size_t at = 0; at < size_; ++at) {
        const uint8_t low = lowBytes[2 * at];
        narrowedUtf16[at] = highBytes[2 * at] == 0 && low < 0x80 ? low : kOtherCharacter;
      }
      bytes_ = narrowedUtf16;
    } else if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
      bytes_ = bytes + 3;
      size_ = length - 3;
    }
  }

  size_t size() const { return size_; }
  uint8_t operator[](size_t at) const { return bytes_[at]; }

 private:
  const uint8_t* bytes_;
  size_t size_;
};

bool IsLineEnd(uint8_t c) {
  return c == '\r' || c == '\n';
}
bool IsSpace(uint8_t c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(uint8_t c) {
  return c >= '0' && c <= '9';
}

// Characters [begin, end) of the text.
struct Span {
  const SettingsCharacters* text;
  size_t begin;
  size_t end;

  size_t size() const { return end - begin; }
  uint8_t operator[](size_t at) const { return (*text)[begin + at]; }
  Span Trimmed() const {
    Span span = *this;
    while (span.begin < span.end && IsSpace(span[0]))
      ++span.begin;
    while (span.end > span.begin && IsSpace(span[span.size() - 1]))
      --span.end;
    return span;
  }
  // Splits the span at its first `c`, which belongs to neither part; false when it holds none.
  bool SplitAt(uint8_t c, Span* before, Span* after) const {
    for (size_t at = 0; at < size(); ++at) {
      if ((*this)[at] == c) {
        *before = Span{text, begin, begin + at};
        *after = Span{text, begin + at + 1, end};
        return true;
      }
    }
    return false;
  }
  // Up to the first `c`, or the whole span.
  Span Before(uint8_t c) const {
    Span before = *this;
    Span after{};
    SplitAt(c, &before, &after);
    return before;
  }
  // Whether it reads `word` (lower-case ASCII) in any case.
  bool Is(const char* word) const {
    size_t at = 0;
    for (; word[at] != '\0'; ++at) {
      if (at == size())
        return false;
      uint8_t c = (*this)[at];
      if (c >= 'A' && c <= 'Z')
        c = static_cast<uint8_t>(c - 'A' + 'a');
      if (c != static_cast<uint8_t>(word[at]))
        return false;
    }
    return at == size();
  }
  // Up to the first `c` that does not begin the value after the first '=', or the whole span:
  // in "panel=#102030 # dark" the first '#' is the colour's, the second starts a comment. Of the
  // keys before colours came, none takes a value that begins with '#', so for them this reads
  // as the plain cut did.
  Span BeforeComment(uint8_t c) const {
    size_t valueStart = size();
    for (size_t at = 0; at < size(); ++at) {
      if ((*this)[at] == '=') {
        valueStart = at + 1;
        while (valueStart < size() && IsSpace((*this)[valueStart]))
          ++valueStart;
        break;
      }
    }
    for (size_t at = 0; at < size(); ++at) {
      if ((*this)[at] == c && at != valueStart)
        return Span{text, begin, begin + at};
    }
    return *this;
  }
  // The digits [from, from + count) as a number; -1 when one of them is no digit.
  int32_t Number(size_t from, size_t count) const {
    int32_t value = 0;
    for (size_t at = from; at < from + count; ++at) {
      if (!IsDigit((*this)[at]))
        return -1;
      value = value * 10 + ((*this)[at] - '0');
    }
    return value;
  }
};

// The value of a hexadecimal digit; -1 for any other character.
int32_t HexDigit(uint8_t c) {
  if (IsDigit(c))
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// One component of "R,G,B": one to three digits, 0 to 255, spaces around it allowed.
bool ReadComponent(Span part, uint32_t* value) {
  part = part.Trimmed();
  if (part.size() < 1 || part.size() > 3)
    return false;
  const int32_t number = part.Number(0, part.size());
  if (number < 0 || number > 255)
    return false;
  *value = static_cast<uint32_t>(number);
  return true;
}

// "#RRGGBB" (any case) or "R,G,B" as 0x00BBGGRR; false for anything else.
bool ReadColour(const Span& value, uint32_t* colour) {
  uint32_t red = 0;
  uint32_t green = 0;
  uint32_t blue = 0;
  if (value.size() == 7 && value[0] == '#') {
    uint32_t rgb = 0;
    for (size_t at = 1; at < 7; ++at) {
      const int32_t digit = HexDigit(value[at]);
      if (digit < 0)
        return false;
      rgb = rgb << 4 | static_cast<uint32_t>(digit);
    }
    red = rgb >> 16;
    green = rgb >> 8 & 0xFF;
    blue = rgb & 0xFF;
  } else {
    Span first{};
    Span rest{};
    Span second{};
    Span third{};
    if (!value.SplitAt(',', &first, &rest) || !rest.SplitAt(',', &second, &third) ||
        !ReadComponent(first, &red) || !ReadComponent(second, &green) ||
        !ReadComponent(third, &blue))
      return false;
  }
  *colour = red | green << 8 | blue << 16;
  return true;
}

// A key's line: the value of a key of words, or a colour, kept in the settings. A key that
// its section does not have is passed over.
void ReadKey(SettingsSection section, const Span& key, const Span& value,
             BalloonSettings* settings) {
  for (const SettingsKey& row : kSettingsKeys) {
    if (row.section != section || !key.Is(row.name))
      continue;
    if (row.kind == KeyKind::kWord) {
      int32_t read = row.words[0].value;  // any other value gives the default
      for (int32_t at = 1; at < row.wordCount; ++at) {
        if (value.Is(row.words[at].text))
          read = row.words[at].value;
      }
      row.store(*settings, read);
    } else {
      const int32_t k = static_cast<int32_t>(row.colour);
      ChosenColours& colours = settings->colours;
      const uint32_t bit = uint32_t{1} << k;
      if (ReadColour(value, &colours.colour[k])) {
        colours.chosen |= bit;
      } else {
        colours.chosen &= ~bit;
        colours.colour[k] = 0;
      }
    }
    return;
  }
}

// "MM-DD" or "YYYY-MM-DD"; anything else, or a date that does not exist, is passed over.
void ReadDayOff(const Span& date, DaysOff* daysOff) {
  if (date.size() == 5 && date[2] == '-') {
    const int32_t month = date.Number(0, 2);
    const int32_t day = date.Number(3, 2);
    // A leap year has every day of every month.
    if (day >= 1 && day <= DaysInMonth(2000, month))
      daysOff->AddEveryYear(month, day);
  } else if (date.size() == 10 && date[4] == '-' && date[7] == '-') {
    const int32_t year = date.Number(0, 4);
    const int32_t month = date.Number(5, 2);
    const int32_t day = date.Number(8, 2);
    if (year >= 1 && day >= 1 && day <= DaysInMonth(year, month))
      daysOff->AddDate(DayNumberFromDate(year, month, day));
  }
}

// The section that a section line's name starts; kCount for a name of no known section.
SettingsSection SectionOf(const Span& name) {
  int32_t at = 0;
  for (const SectionName& section : kSectionNames) {
    if (name.Is(section.name) || (section.alias != nullptr && name.Is(section.alias)))
      break;
    ++at;
  }
  return static_cast<SettingsSection>(at);
}

void ReadLine(Span line, SettingsSection* section, BalloonSettings* settings) {
  line = line.Before(';').BeforeComment('#').Trimmed();
  if (line.size() == 0)
    return;
  Span before{};
  Span after{};
  if (line[0] == '[') {
    // "[name]" alone on the line; anything else starts a section of no known name.
    const Span inside{line.text, line.begin + 1, line.end};
    const bool closed = inside.SplitAt(']', &before, &after) && after.size() == 0;
    *section = closed ? SectionOf(before.Trimmed()) : SettingsSection::kCount;
  } else if (*section == SettingsSection::kDaysOff) {
    ReadDayOff(line.Before('=').Trimmed(), &settings->daysOff);
  } else if (line.SplitAt('=', &before, &after)) {
    ReadKey(*section, before.Trimmed(), after.Trimmed(), settings);
  }
}

}  // namespace

void ReadSettingsText(const uint8_t* bytes, size_t length, bool fileGoesOn,
                      BalloonSettings* settings) {
  *settings = BalloonSettings{};
  const SettingsCharacters text(bytes, length);
  size_t end = text.size();
  if (fileGoesOn) {
    while (end > 0 && !IsLineEnd(text[end - 1]))
      --end;  // the cut line is not read
  }
  SettingsSection section = SettingsSection::kCount;
  for (size_t begin = 0; begin < end;) {
    size_t stop = begin;
    while (stop < end && !IsLineEnd(text[stop]))
      ++stop;
    ReadLine(Span{&text, begin, stop}, &section, settings);
    begin = stop + 1;
  }
  settings->daysOff.Finish();
}
