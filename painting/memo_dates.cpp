#include "painting/memo_dates.h"

#include "calendar/calendar_date.h"

namespace {

// What a character of the line is to a date.
enum class Kind {
  kEnd,        // the line has ended
  kOther,      // no part of any date, and no digit
  kSpace,      // ASCII space, tab, full-width space
  kDigit,      // '0' to '9', full-width or not
  kSlash,      // '/' or '／'
  kHyphen,     // '-'
  kMonthMark,  // 月
  kDayMark,    // 日
};

struct Character {
  Kind kind;
  int32_t digit;  // the value of a digit
  size_t bytes;   // how many bytes of the line it takes
};

constexpr Character kEnd = {Kind::kEnd, 0, 0};
// Bytes that are no character of a date end the reading there, so the byte count of an other
// character never matters; one byte keeps the reader from standing still.
constexpr Character kOther = {Kind::kOther, 0, 1};

Character AsciiCharacter(uint8_t byte) {
  if (byte == ' ' || byte == '\t')
    return {Kind::kSpace, 0, 1};
  if (byte >= '0' && byte <= '9')
    return {Kind::kDigit, byte - '0', 1};
  if (byte == '/')
    return {Kind::kSlash, 0, 1};
  if (byte == '-')
    return {Kind::kHyphen, 0, 1};
  return kOther;
}

bool IsCp932LeadByte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The wide characters of a date as one encoding writes them: their bytes, read as one number
// first byte first. Full-width digits run on from ０ in both encodings.
struct WideForms {
  size_t bytes;
  uint32_t space;      // 　 (U+3000)
  uint32_t zero;       // ０
  uint32_t slash;      // ／
  uint32_t monthMark;  // 月
  uint32_t dayMark;    // 日
};
constexpr WideForms kCp932Forms = {2, 0x8140, 0x824F, 0x815E, 0x8C8E, 0x93FA};
constexpr WideForms kUtf8Forms = {3, 0xE38080, 0xEFBC90, 0xEFBC8F, 0xE69C88, 0xE697A5};

// A wide character from its bytes; those of a date's characters are matched whole, so that a
// part of one character never passes for another, nor bytes of invalid UTF-8 for a character.
Character WideCharacter(const uint8_t* bytes, const WideForms& forms) {
  uint32_t code = 0;
  for (size_t i = 0; i < forms.bytes; ++i)
    code = code << 8 | bytes[i];
  if (code == forms.space)
    return {Kind::kSpace, 0, forms.bytes};
  if (code >= forms.zero && code <= forms.zero + 9)
    return {Kind::kDigit, static_cast<int32_t>(code - forms.zero), forms.bytes};
  if (code == forms.slash)
    return {Kind::kSlash, 0, forms.bytes};
  if (code == forms.monthMark)
    return {Kind::kMonthMark, 0, forms.bytes};
  if (code == forms.dayMark)
    return {Kind::kDayMark, 0, forms.bytes};
  return kOther;
}

// The characters of a line from its start. It moves only over the characters of a date (and
// the spaces before it), so it stands at the start of a character of the line whenever it reads
// one; in code page 932 a trail byte is never read as a character of its own.
class LineReader {
 public:
  LineReader(const char* text, size_t length, bool cp932)
      : bytes_(reinterpret_cast<const uint8_t*>(text)), length_(length), cp932_(cp932) {}

  Character Peek() const {
    if (at_ >= length_)
      return kEnd;
    const uint8_t byte = bytes_[at_];
    if (byte < 0x80)
      return AsciiCharacter(byte);
    const WideForms& forms = cp932_ ? kCp932Forms : kUtf8Forms;
    if (length_ - at_ < forms.bytes || (cp932_ && !IsCp932LeadByte(byte)))
      return kOther;
    return WideCharacter(bytes_ + at_, forms);
  }

  Character Take() {
    const Character character = Peek();
    at_ += character.bytes;
    return character;
  }

 private:
  const uint8_t* bytes_;
  size_t length_;
  bool cp932_;
  size_t at_ = 0;
};

// No date's number has more digits.
constexpr int32_t kMostDigits = 4;

struct Number {
  int32_t value;
  int32_t digits;  // kMostDigits + 1 for any longer run
};

// The run of digits where the reader stands, which it takes whole: the character after it is no
// digit. A run longer than any number of a date is read no further than one digit too many.
Number TakeNumber(LineReader& reader) {
  Number number = {0, 0};
  while (reader.Peek().kind == Kind::kDigit && number.digits <= kMostDigits) {
    number.value = number.value * 10 + reader.Take().digit;
    ++number.digits;
  }
  return number;
}

// A month or day: one or two digits.
bool IsShort(const Number& number) {
  return number.digits == 1 || number.digits == 2;
}

int32_t DayOfMonth(int32_t day, int32_t year, int32_t month) {
  return day >= 1 && day <= DaysInMonth(year, month) ? day : 0;
}

// The day of "D日" and "M月D日": 日 has been taken, and no digit may follow it.
int32_t DayBeforeDayMark(const LineReader& reader, int32_t day, int32_t year, int32_t month) {
  return reader.Peek().kind == Kind::kDigit ? 0 : DayOfMonth(day, year, month);
}

}  // namespace

int32_t MemoLineDay(const char* text, size_t length, MemoEncoding encoding, int32_t year,
                    int32_t month) {
  if (text == nullptr)
    return 0;
  LineReader reader(text, length, encoding == MemoEncoding::kCp932);
  while (reader.Peek().kind == Kind::kSpace)
    reader.Take();

  const Number first = TakeNumber(reader);
  if (first.digits == kMostDigits) {
    // YYYY/MM/DD or YYYY-MM-DD. The day's run is taken whole, so no digit follows it.
    if (first.value != year)
      return 0;
    const Kind separator = reader.Take().kind;
    if (separator != Kind::kSlash && separator != Kind::kHyphen)
      return 0;
    const Number monthNumber = TakeNumber(reader);
    if (!IsShort(monthNumber) || monthNumber.value != month || reader.Take().kind != separator)
      return 0;
    const Number day = TakeNumber(reader);
    return IsShort(day) ? DayOfMonth(day.value, year, month) : 0;
  }
  if (!IsShort(first))
    return 0;

  switch (reader.Take().kind) {
    case Kind::kSlash: {  // M/D
      if (first.value != month)
        return 0;
      const Number day = TakeNumber(reader);
      return IsShort(day) ? DayOfMonth(day.value, year, month) : 0;
    }
    case Kind::kDayMark:  // D日
      return DayBeforeDayMark(reader, first.value, year, month);
    case Kind::kMonthMark: {  // M月D日
      if (first.value != month)
        return 0;
      const Number day = TakeNumber(reader);
      if (!IsShort(day) || reader.Take().kind != Kind::kDayMark)
        return 0;
      return DayBeforeDayMark(reader, day.value, year, month);
    }
    default:
      return 0;
  }
}
