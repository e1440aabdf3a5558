// The calendar operations with arbitrary integers: dates from any three values or any day
// number, every text style with both paddings into buffers of exactly the named sizes (so the
// address sanitizer sees any write past them), business-day walks both ways, month steps, and
// grids of every layout and week start.
//
// Conversions between dates and day numbers, days of week, weekday names, month steps and grid
// layouts are compared with std::chrono (tests/oracles/calendar_reference.h); the free
// conversions of day_number.h on any values too, invalid and out-of-range dates and negative
// day numbers among them, as their contract counts them; the grid's cells
// with a plain model that lays the days out one by one, the holidays of the published years with
// the 2002 rules made of the published calendar (tests/oracles/holiday_reference.h), the date
// texts with what snprintf writes from the styles' printf formats
// (tests/oracles/printf_date_text.h). The fuzzed values are mostly far outside the years people
// use, so each one is also folded into years 1 to 9999, and into the published years 1970 to
// 2050, and checked once more. The texts are also made of a date whose public fields hold any
// values, negative years and years past 9999 among them, as the styles' printf formats write
// them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "calendar/utc_clock.h"
#include "fuzz/fuzz_support.h"
#include "tests/oracles/calendar_reference.h"
#include "tests/oracles/holiday_reference.h"
#include "tests/oracles/printf_date_text.h"

namespace {

// The day number of 31 December 9999.
constexpr int64_t kLastDayOf9999 = 3652059;

// The CP932 name of a day of week outside 0 to 6.
constexpr const char* kUnknownWeekdayName = "\x81\x48";

UtcDate fuzzedToday{2024, 5, 20};
UtcDate FuzzedToday() {
  return fuzzedToday;
}

bool IsInvalidState(const CalendarDate& date) {
  return date.year == 0 && date.month == 0 && date.day == 0 && date.dayOfWeek == -1 &&
         date.dayNumber == -1;
}

bool IsDayZero(const CalendarDate& date) {
  return date.year == 1 && date.month == 1 && date.day == 0 && date.dayOfWeek == 0 &&
         date.dayNumber == 0;
}

int64_t FloorMod(int64_t value, int64_t divisor) {
  return (value % divisor + divisor) % divisor;
}

std::string Describe(const CalendarDate& date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
         std::to_string(date.day) + " weekday " + std::to_string(date.dayOfWeek) + " day number " +
         std::to_string(date.dayNumber);
}

// The day number of a date the calendar can hold, or nothing.
std::optional<int64_t> HeldDayNumber(int64_t year, int64_t month, int64_t day) {
  const std::optional<int64_t> number = reference::DayNumber(year, month, day);
  if (!number || *number < 1 || *number > reference::kLargestDayNumber)
    return std::nullopt;
  return number;
}

// A valid date: its fields name a day the calendar can hold, and agree with each other.
bool IsValid(const CalendarDate& date) {
  const std::optional<int64_t> number = HeldDayNumber(date.year, date.month, date.day);
  return number && *number == date.dayNumber &&
         date.dayOfWeek == reference::FromDayNumber(*number).dayOfWeek;
}

void CheckIsDayNumber(const CalendarDate& date, int64_t dayNumber, const char* made) {
  bool right;
  if (dayNumber < 0) {
    right = IsInvalidState(date);
  } else if (dayNumber == 0) {
    right = IsDayZero(date);
  } else {
    const reference::Date expected = reference::FromDayNumber(dayNumber);
    right = date.dayNumber == dayNumber && date.year == expected.year &&
            date.month == expected.month && date.day == expected.day &&
            date.dayOfWeek == expected.dayOfWeek;
  }
  if (!right)
    fuzzing::Fail(std::string(made) + ": day number " + std::to_string(dayNumber) + " gave " +
                  Describe(date));
}

// The date (year, month, day) when it is one the calendar can hold, else the invalid state.
void CheckIsDate(const CalendarDate& date, int64_t year, int64_t month, int64_t day,
                 const char* made) {
  const std::optional<int64_t> number = HeldDayNumber(year, month, day);
  const bool right =
      number ? date.year == year && date.month == month && date.day == day && IsValid(date)
             : IsInvalidState(date);
  if (!right)
    fuzzing::Fail(std::string(made) + ": " + std::to_string(year) + "-" + std::to_string(month) +
                  "-" + std::to_string(day) + " gave " + Describe(date));
}

// The free conversions agree with the reference on a date the calendar holds.
void CheckConversions(const CalendarDate& date) {
  if (!IsValid(date))
    return;
  fuzzing::Check(DayNumberFromDate(date.year, date.month, date.day) == date.dayNumber,
                 "DayNumberFromDate gives the date's day number");
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  DateFromDayNumber(date.dayNumber, year, month, day);
  fuzzing::Check(year == date.year && month == date.month && day == date.day,
                 "DateFromDayNumber gives the date of its day number");
}

// The day number that DayNumberFromDate gives any three values: day 0 of the month (a month
// below 1 counting none of the months of its year, one above 12 all twelve) and the day added,
// wrapped to 32 bits.
int32_t DayNumberOfAnyValues(int64_t year, int64_t month, int64_t day) {
  if (month < 1) {
    month = 1;
  } else if (month > 12) {
    month = 1;
    ++year;
  }
  const int64_t dayZero = *reference::DayNumber(year, month, 1) - 1;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(dayZero + day)));
}

// The free conversions on any values: DayNumberFromDate as above, and DateFromDayNumber, which
// gives year 1, month 1, day 0 for day number 0 and zeros for a negative one.
void CheckConversionsOfAnyValues(int32_t year, int32_t month, int32_t day, int32_t dayNumber,
                                 const char* made) {
  const int32_t number = DayNumberFromDate(year, month, day);
  if (number != DayNumberOfAnyValues(year, month, day))
    fuzzing::Fail(std::string(made) + ": DayNumberFromDate(" + std::to_string(year) + ", " +
                  std::to_string(month) + ", " + std::to_string(day) + ") gave " +
                  std::to_string(number) + ", not " +
                  std::to_string(DayNumberOfAnyValues(year, month, day)));
  int32_t y = -1;
  int32_t m = -1;
  int32_t d = -1;
  DateFromDayNumber(dayNumber, y, m, d);
  reference::Date expected{0, 0, 0, 0};
  if (dayNumber == 0)
    expected = {1, 1, 0, 0};
  else if (dayNumber > 0)
    expected = reference::FromDayNumber(dayNumber);
  if (y != expected.year || m != expected.month || d != expected.day)
    fuzzing::Fail(std::string(made) + ": DateFromDayNumber(" + std::to_string(dayNumber) +
                  ") gave " + std::to_string(y) + "-" + std::to_string(m) + "-" +
                  std::to_string(d));
}

// NextMonth: the same day of the following month, clamped to that month's length; FirstOfMonth:
// day 1 of the same month. Both only for a date the calendar holds.
void CheckMonthSteps(const CalendarDate& date) {
  if (!IsValid(date))
    return;
  const int64_t nextYear = date.month == 12 ? int64_t{date.year} + 1 : date.year;
  const int32_t nextMonth = date.month % 12 + 1;
  const int32_t nextLength = reference::DaysInMonth(nextYear, nextMonth);
  CalendarDate stepped = date;
  stepped.NextMonth();
  CheckIsDate(stepped, nextYear, nextMonth, date.day < nextLength ? date.day : nextLength,
              "NextMonth");
  CalendarDate first = date;
  first.FirstOfMonth();
  CheckIsDate(first, date.year, date.month, 1, "FirstOfMonth");
}

void CheckWeekdayName(CalendarDate& date) {
  char name[kWeekdayNameBufferSize];
  date.WeekdayName(name);
  const char* expected = date.dayOfWeek >= 0 && date.dayOfWeek <= 6
                             ? reference::kWeekdayNamesCp932[date.dayOfWeek]
                             : kUnknownWeekdayName;
  fuzzing::Check(std::strcmp(name, expected) == 0, "WeekdayName names the day of week");
}

// The holiday code, its name and the substitute-holiday rule, against the 2002 rules made of
// the published calendar, for a date of the published years.
void CheckHoliday(CalendarDate& date) {
  if (!IsValid(date) || !reference::IsInHolidayTable(date.year))
    return;
  const reference::Holiday2002 expected = reference::HolidayOf2002(date.year, date.month, date.day);
  if (date.HolidayCode() != expected.code)
    fuzzing::Fail("holiday code " + std::to_string(date.HolidayCode()) + " of " + Describe(date) +
                  ", not " + std::to_string(expected.code));
  char name[kHolidayNameBufferSize];
  date.HolidayName(name);
  if (std::strcmp(name, reference::HolidayName2002(expected.code)) != 0)
    fuzzing::Fail("holiday name of " + Describe(date));
  if (IsSubstituteHoliday(date) != expected.substitute)
    fuzzing::Fail("substitute holiday rule on " + Describe(date));
}

// Every check against the reference for a date the fuzzer made.
void CheckAgainstReference(CalendarDate& date) {
  CheckConversions(date);
  CheckMonthSteps(date);
  CheckWeekdayName(date);
  CheckHoliday(date);
}

// How a grid should be laid out, where the layout is defined: a week start of 0 to 6 and an
// anchor that is a date, with all days laid out within the 32-bit day numbers.
struct GridLayout {
  int64_t firstDayNumber;
  int32_t dayCount;
  int32_t firstRow;
  int32_t firstColumn;
};

std::optional<GridLayout> ReferenceGrid(int32_t layoutMode, int32_t weekStart,
                                        std::optional<int64_t> anchor) {
  if (weekStart < 0 || weekStart > 6 || !anchor || *anchor < 1)
    return std::nullopt;
  const reference::Date date = reference::FromDayNumber(*anchor);
  GridLayout layout;
  if (layoutMode == 0) {
    const reference::MonthLayout month = reference::LayOutMonth(date.year, date.month, weekStart);
    layout = {month.firstDayNumber, month.dayCount, month.firstRow, month.firstColumn};
  } else {
    layout = {*anchor - (date.dayOfWeek - weekStart + 7) % 7, 35, 1, 1};
  }
  if (layout.firstDayNumber < 1 ||
      layout.firstDayNumber + layout.dayCount - 1 > reference::kLargestDayNumber) {
    return std::nullopt;
  }
  return layout;
}

void CheckGrid(const MonthGrid& grid, const GridLayout& layout) {
  fuzzing::Check(grid.firstDayNumber == layout.firstDayNumber && grid.dayCount == layout.dayCount,
                 "the grid lays out the right days");
  fuzzing::Check(grid.firstRow == layout.firstRow && grid.firstColumn == layout.firstColumn,
                 "the grid's first day is in the right cell");
}

// The grid's cells as a plain model: the days laid out one after another from the first cell,
// seven to a row (in layout 1 one to a row, in every column of it), each day in the cell after
// the one before it. Cells outside every row of the model hold no day.
class CellModel {
 public:
  CellModel(const GridLayout& layout, bool oneDayToARow) {
    int64_t row = layout.firstRow;
    int64_t column = oneDayToARow ? 1 : layout.firstColumn;
    for (int32_t i = 0; i < layout.dayCount; ++i) {
      const int64_t day = layout.firstDayNumber + i;
      if (oneDayToARow) {
        for (int64_t c = 1; c <= 7; ++c)
          cells_[{row, c}] = day;
        ++row;
      } else {
        cells_[{row, column}] = day;
        if (++column > 7) {
          column = 1;
          ++row;
        }
      }
    }
  }

  std::optional<int64_t> At(int64_t row, int64_t column) const {
    const auto found = cells_.find({row, column});
    if (found == cells_.end())
      return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::pair<int64_t, int64_t>, int64_t> cells_;
};

void CheckCell(const MonthGrid& grid, const CellModel& cells, int32_t row, int32_t column) {
  int32_t dayNumber = -1;
  const int32_t found = grid.CellToDayNumber(row, column, &dayNumber);
  const std::optional<int64_t> expected = cells.At(row, column);
  fuzzing::Check(found == (expected ? 1 : 0), "CellToDayNumber finds the cells that hold days");
  fuzzing::Check(expected ? dayNumber == *expected : dayNumber == -1,
                 "CellToDayNumber gives the cell's day");
}

// The anchor the grid constructor makes: components out of range come from today's UTC date.
std::optional<int64_t> ConstructorAnchor(int32_t year, int32_t month, int32_t day) {
  const int64_t anchorYear = year >= 1 ? year : fuzzedToday.year;
  const int64_t anchorMonth = month >= 1 && month <= 12 ? month : fuzzedToday.month;
  if (anchorYear < 1 || anchorMonth < 1 || anchorMonth > 12)
    return std::nullopt;
  const int32_t length = reference::DaysInMonth(anchorYear, static_cast<int32_t>(anchorMonth));
  const int64_t anchorDay = day >= 1 && day <= length ? day : fuzzedToday.day;
  return HeldDayNumber(anchorYear, anchorMonth, anchorDay);
}

// A text operation writes a terminated string within the buffer it was given.
void CheckText(const char* buffer, size_t size, const char* what) {
  fuzzing::Check(std::memchr(buffer, '\0', size) != nullptr, what);
}

void ExerciseDate(CalendarDate& date, FuzzedDataProvider& input) {
  fuzzing::Check(IsValid(date) || IsInvalidState(date) || IsDayZero(date), "a date is in a state");
  auto text = std::make_unique<char[]>(kDateTextBufferSize);
  char weekdayText[kWeekdayNameBufferSize];
  date.WeekdayName(weekdayText);
  const int32_t weekOrdinal = date.WeekOfMonthOrdinal();
  for (int32_t style = -1; style <= 11; ++style) {
    for (int32_t zeroPad : {0, 1}) {
      const char separator = input.ConsumeIntegral<char>();
      std::memset(text.get(), 'x', kDateTextBufferSize);
      date.Format(text.get(), style, zeroPad, separator);
      CheckText(text.get(), kDateTextBufferSize, "Format stays in its buffer");
      char printed[kDateTextBufferSize];
      std::memset(printed, 'x', sizeof printed);
      PrintfDateText(printed, kDateTextBufferSize, date.year, date.month, date.day, weekdayText,
                     weekOrdinal, style, zeroPad, separator);
      fuzzing::Check(std::memcmp(text.get(), printed, sizeof printed) == 0,
                     "Format writes the bytes of the style's printf format");
    }
  }
  auto weekday = std::make_unique<char[]>(kWeekdayNameBufferSize);
  date.WeekdayName(weekday.get());
  CheckText(weekday.get(), kWeekdayNameBufferSize, "WeekdayName stays in its buffer");
  auto holiday = std::make_unique<char[]>(kHolidayNameBufferSize);
  date.HolidayName(holiday.get());
  CheckText(holiday.get(), kHolidayNameBufferSize, "HolidayName stays in its buffer");
  const int32_t code = date.HolidayCode();
  fuzzing::Check(code >= 0 && code <= 15, "holiday codes are 0 to 15");
  const int32_t ordinal = date.WeekOfMonthOrdinal();
  fuzzing::Check(ordinal >= 0 && ordinal <= 5, "week ordinals are 0 to 5");

  CalendarDate shifted = date;
  const int32_t moved =
      shifted.ShiftToBusinessDay(input.ConsumeIntegralInRange<int32_t>(-1, 4), input.ConsumeBool());
  fuzzing::Check(moved == 0 || moved == 1, "a shift answers 0 or 1");
  fuzzing::Check(moved == 0 || IsValid(shifted), "a moved date is valid");

  CalendarDate stepped = date;
  stepped.NextMonth();
  fuzzing::Check(IsValid(stepped) || IsInvalidState(stepped), "a month step ends in a state");
  stepped.FirstOfMonth();
  fuzzing::Check(IsValid(stepped) || IsInvalidState(stepped), "FirstOfMonth ends in a state");
}

// A date whose fields were written with any values: Format writes what the styles' printf
// formats write of its year, month and day (the short styles the remainder of the year's
// division by 100, with its sign); WeekdayName names its day of week, "？" for one outside 0 to
// 6; and with a day number below 0 it is no date, so its week ordinal is 0.
void CheckAnyFields(FuzzedDataProvider& input) {
  CalendarDate date(-1);
  // Mostly years around year 0, where the sign and the short year's remainder change.
  date.year = input.ConsumeBool() ? input.ConsumeIntegralInRange<int32_t>(-20000, 20000)
                                  : input.ConsumeIntegral<int32_t>();
  date.month = input.ConsumeIntegral<int32_t>();
  date.day = input.ConsumeIntegral<int32_t>();
  date.dayOfWeek = input.ConsumeIntegralInRange<int32_t>(-2, 8);
  date.dayNumber = -1 - input.ConsumeIntegralInRange<int32_t>(0, 1 << 20);
  const char* weekday = date.dayOfWeek >= 0 && date.dayOfWeek <= 6
                            ? reference::kWeekdayNamesCp932[date.dayOfWeek]
                            : kUnknownWeekdayName;
  char name[kWeekdayNameBufferSize];
  fuzzing::Check(std::strcmp(date.WeekdayName(name), weekday) == 0,
                 "WeekdayName names the day of week of any fields");
  fuzzing::Check(date.WeekOfMonthOrdinal() == 0, "a date with a negative day number has no week");
  auto text = std::make_unique<char[]>(kDateTextBufferSize);
  for (int32_t style = -1; style <= 11; ++style) {
    for (int32_t zeroPad : {0, 1}) {
      const char separator = input.ConsumeIntegral<char>();
      std::memset(text.get(), 'x', kDateTextBufferSize);
      date.Format(text.get(), style, zeroPad, separator);
      char printed[kDateTextBufferSize];
      std::memset(printed, 'x', sizeof printed);
      PrintfDateText(printed, kDateTextBufferSize, date.year, date.month, date.day, weekday, 0,
                     style, zeroPad, separator);
      if (std::memcmp(text.get(), printed, sizeof printed) != 0)
        fuzzing::Fail("Format of the fields " + std::to_string(date.year) + "-" +
                      std::to_string(date.month) + "-" + std::to_string(date.day) + " in style " +
                      std::to_string(style) + (zeroPad != 0 ? " padded" : "") + " writes " +
                      std::string(text.get(), strnlen(text.get(), kDateTextBufferSize)) +
                      ", printf " + std::string(printed, strnlen(printed, sizeof printed)));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  fuzzedToday = {input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<int32_t>(),
                 input.ConsumeIntegral<int32_t>()};
  SetUtcDateSource(&FuzzedToday);

  const int32_t year = input.ConsumeIntegral<int32_t>();
  const int32_t month = input.ConsumeIntegral<int32_t>();
  const int32_t day = input.ConsumeIntegral<int32_t>();
  CalendarDate fromFields(year, month, day);
  CheckIsDate(fromFields, year, month, day, "CalendarDate(year, month, day)");
  CheckAgainstReference(fromFields);
  ExerciseDate(fromFields, input);
  CalendarDate folded(static_cast<int32_t>(1 + FloorMod(year, 9999)),
                      static_cast<int32_t>(1 + FloorMod(month, 12)),
                      static_cast<int32_t>(1 + FloorMod(day, 31)));
  CheckIsDate(folded, 1 + FloorMod(year, 9999), 1 + FloorMod(month, 12), 1 + FloorMod(day, 31),
              "CalendarDate(year, month, day) in years 1 to 9999");
  CheckAgainstReference(folded);
  const int64_t publishedYear =
      kFirstPublishedYear + FloorMod(year, kLastPublishedYear - kFirstPublishedYear + 1);
  const int64_t foldedMonth = 1 + FloorMod(month, 12);
  const int64_t foldedDay =
      1 + FloorMod(day, reference::DaysInMonth(publishedYear, static_cast<int32_t>(foldedMonth)));
  CalendarDate published(static_cast<int32_t>(publishedYear), static_cast<int32_t>(foldedMonth),
                         static_cast<int32_t>(foldedDay));
  CheckIsDate(published, publishedYear, foldedMonth, foldedDay,
              "CalendarDate(year, month, day) in the published years");
  CheckAgainstReference(published);

  const int32_t number = input.ConsumeIntegral<int32_t>();
  CheckConversionsOfAnyValues(year, month, day, number, "any values");
  // Near the edges of the ranges: months -1 to 14, days -4 to 35, years around 0 and around
  // the last year of the 32-bit day numbers, day numbers around 0 and the largest.
  const int32_t lastYear =
      static_cast<int32_t>(reference::FromDayNumber(reference::kLargestDayNumber).year);
  const int32_t nearMonth = static_cast<int32_t>(FloorMod(month, 16) - 1);
  const int32_t nearDay = static_cast<int32_t>(FloorMod(day, 40) - 4);
  CheckConversionsOfAnyValues(static_cast<int32_t>(FloorMod(year, 801) - 400), nearMonth, nearDay,
                              static_cast<int32_t>(FloorMod(number, 801) - 400),
                              "values near year 0 and day number 0");
  CheckConversionsOfAnyValues(
      static_cast<int32_t>(lastYear - 2 + FloorMod(year, 5)), nearMonth, nearDay,
      static_cast<int32_t>(reference::kLargestDayNumber - FloorMod(number, 800)),
      "values near the last day number");
  CalendarDate fromNumber(number);
  CheckIsDayNumber(fromNumber, number, "CalendarDate(dayNumber)");
  CheckAgainstReference(fromNumber);
  ExerciseDate(fromNumber, input);
  const int64_t foldedNumber = 1 + FloorMod(number, kLastDayOf9999);
  CalendarDate fromFoldedNumber(static_cast<int32_t>(foldedNumber));
  CheckIsDayNumber(fromFoldedNumber, foldedNumber, "CalendarDate(dayNumber) in years 1 to 9999");
  CheckAgainstReference(fromFoldedNumber);

  const int32_t layoutMode = input.ConsumeIntegral<int32_t>();
  const int32_t weekStart = input.ConsumeIntegral<int32_t>();
  MonthGrid grid(layoutMode, weekStart, year, month, day);
  const std::optional<GridLayout> layout =
      ReferenceGrid(layoutMode, weekStart, ConstructorAnchor(year, month, day));
  std::optional<CellModel> cells;
  if (layout) {
    CheckGrid(grid, *layout);
    cells.emplace(*layout, layoutMode == 1);
  }
  for (int probe = 0; probe < 16 && input.remaining_bytes() > 0; ++probe) {
    // Mostly small rows and columns, where the days are; now and then any value.
    const bool small = input.ConsumeBool();
    const int32_t row =
        small ? input.ConsumeIntegralInRange<int32_t>(-1, 36) : input.ConsumeIntegral<int32_t>();
    const int32_t column =
        small ? input.ConsumeIntegralInRange<int32_t>(-1, 8) : input.ConsumeIntegral<int32_t>();
    if (cells) {
      CheckCell(grid, *cells, row, column);
    } else {
      int32_t dayNumber = 0;
      const int32_t found = grid.CellToDayNumber(row, column, &dayNumber);
      fuzzing::Check(found == 0 || found == 1, "CellToDayNumber answers 0 or 1");
    }
  }
  const int32_t anchorNumber = input.ConsumeIntegral<int32_t>();
  CalendarDate anchor(anchorNumber);
  if (input.ConsumeBool()) {
    grid.SetAnchor(&anchor);
    const std::optional<GridLayout> anchored =
        ReferenceGrid(layoutMode, weekStart, std::optional<int64_t>(anchorNumber));
    if (anchored) {
      CheckGrid(grid, *anchored);
      CheckIsDayNumber(anchor, anchored->firstDayNumber, "SetAnchor moves the anchor");
    }
  } else {
    grid.SetAnchor(nullptr);
    if (layout)
      CheckGrid(grid, *layout);
  }
  CheckAnyFields(input);
  SetUtcDateSource(nullptr);
  return 0;
}
