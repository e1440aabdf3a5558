// The calendar operations with arbitrary integers: dates from any three values or any day
// number, every text style with both paddings into buffers of exactly the named sizes (so the
// address sanitizer sees any write past them), business-day walks both ways, month steps, and
// grids of every layout and week start.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "calendar/calendar_date.h"
#include "calendar/month_grid.h"
#include "calendar/utc_clock.h"
#include "fuzz/fuzz_support.h"

namespace {

UtcDate fuzzedToday{2024, 5, 20};
UtcDate FuzzedToday() {
  return fuzzedToday;
}

bool IsInvalidState(const CalendarDate& date) {
  return date.year == 0 && date.month == 0 && date.day == 0 && date.dayOfWeek == -1 &&
         date.dayNumber == -1;
}

bool IsValid(const CalendarDate& date) {
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.year, date.month) && date.dayNumber >= 1 &&
         date.dayNumber == DayNumberFromDate(date.year, date.month, date.day) &&
         date.dayOfWeek == date.dayNumber % 7;
}

bool IsDayZero(const CalendarDate& date) {
  return date.year == 1 && date.month == 1 && date.day == 0 && date.dayOfWeek == 0 &&
         date.dayNumber == 0;
}

// A text operation writes a terminated string within the buffer it was given.
void CheckText(const char* buffer, size_t size, const char* what) {
  fuzzing::Check(std::memchr(buffer, '\0', size) != nullptr, what);
}

void ExerciseDate(CalendarDate& date, FuzzedDataProvider& input) {
  fuzzing::Check(IsValid(date) || IsInvalidState(date) || IsDayZero(date), "a date is in a state");
  auto text = std::make_unique<char[]>(kDateTextBufferSize);
  for (int32_t style = -1; style <= 11; ++style) {
    for (int32_t zeroPad : {0, 1}) {
      date.Format(text.get(), style, zeroPad, input.ConsumeIntegral<char>());
      CheckText(text.get(), kDateTextBufferSize, "Format stays in its buffer");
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
  ExerciseDate(fromFields, input);
  CalendarDate fromNumber(input.ConsumeIntegral<int32_t>());
  ExerciseDate(fromNumber, input);

  MonthGrid grid(input.ConsumeIntegral<int32_t>(), input.ConsumeIntegral<int32_t>(), year, month,
                 day);
  for (int probe = 0; probe < 16 && input.remaining_bytes() > 0; ++probe) {
    int32_t dayNumber = 0;
    const int32_t found = grid.CellToDayNumber(input.ConsumeIntegral<int32_t>(),
                                               input.ConsumeIntegral<int32_t>(), &dayNumber);
    fuzzing::Check(found == 0 || found == 1, "CellToDayNumber answers 0 or 1");
  }
  CalendarDate anchor(input.ConsumeIntegral<int32_t>());
  grid.SetAnchor(input.ConsumeBool() ? &anchor : nullptr);
  SetUtcDateSource(nullptr);
  return 0;
}
