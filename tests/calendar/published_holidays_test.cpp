// The holiday rules against the published calendar: the equinox days of 1996 to 2050, and every
// date of 1996 to 2002 in its colour: a public holiday, a substitute holiday or neither.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "calendar/calendar_date.h"
#include "tests/calendar/date_matchers.h"
#include "tests/oracles/published_holidays.h"

namespace {

TEST(PublishedCalendar, EquinoxDaysOf1996To2050) {
  int32_t years = 0;
  for (const EquinoxDays& row : kEquinoxDays1996To2050) {
    SCOPED_TRACE(row.year);
    ASSERT_EQ(row.year, 1996 + years) << "one row a year, in order";
    ++years;
    for (int32_t day = 1; day <= 31; ++day) {
      EXPECT_EQ(CalendarDate(row.year, 3, day).HolidayCode() == VernalEquinoxDay,
                day == row.vernalDayOfMarch)
          << "March " << day;
    }
    for (int32_t day = 1; day <= 30; ++day) {
      EXPECT_EQ(CalendarDate(row.year, 9, day).HolidayCode() == AutumnalEquinoxDay,
                day == row.autumnalDayOfSeptember)
          << "September " << day;
    }
  }
  EXPECT_EQ(years, 55);
}

// The colour a day cell is painted in: red for a public holiday, green for a substitute holiday,
// otherwise the colour of its day of week: red on Sundays, blue on Saturdays, white.
enum class CellColour { kRed, kGreen, kBlue, kWhite };

const char* NameOf(CellColour colour) {
  switch (colour) {
    case CellColour::kRed:
      return "red";
    case CellColour::kGreen:
      return "green";
    case CellColour::kBlue:
      return "blue";
    default:
      return "white";
  }
}

CellColour WeekdayColour(int32_t weekday) {
  if (weekday == 0)
    return CellColour::kRed;
  return weekday == 6 ? CellColour::kBlue : CellColour::kWhite;
}

// What the cell painter makes of the calendar's two answers, the holiday code and the
// substitute-holiday rule.
CellColour CalendarColour(CalendarDate& date) {
  if (date.HolidayCode() != NoHoliday)
    return CellColour::kRed;
  if (IsSubstituteHoliday(date))
    return CellColour::kGreen;
  return WeekdayColour(date.dayOfWeek);
}

using Ymd = std::tuple<int32_t, int32_t, int32_t>;

// 4 May 1998, a Monday, was a substitute holiday for Constitution Day on Sunday the 3rd; the
// calendar keeps 4 May a Citizens' Holiday whatever its day of week, and paints it red.
const std::map<Ymd, CellColour> kIntendedDifferences = {{{1998, 5, 4}, CellColour::kRed}};

TEST(PublishedCalendar, EveryDateOf1996To2002InItsColour) {
  std::map<Ymd, const PublishedHoliday*> published;
  for (const PublishedHoliday& holiday : kPublishedHolidays) {
    if (holiday.year >= 1996 && holiday.year <= 2002)
      published[{holiday.year, holiday.month, holiday.day}] = &holiday;
  }
  ASSERT_EQ(published.size(), 119u);

  int32_t dates = 0;
  std::map<CellColour, int32_t> painted;
  for (CalendarDate date(1996, 1, 1); date.year <= 2002; date.SyncFromDayNumber()) {
    const Ymd ymd{date.year, date.month, date.day};
    SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
    const auto found = published.find(ymd);
    CellColour expected = WeekdayColour(ChronoWeekday(date.year, date.month, date.day));
    if (found != published.end())
      expected =
          found->second->kind == PublishedKind::kSubstitute ? CellColour::kGreen : CellColour::kRed;
    const auto difference = kIntendedDifferences.find(ymd);
    if (difference != kIntendedDifferences.end())
      expected = difference->second;
    const CellColour got = CalendarColour(date);
    EXPECT_EQ(got, expected) << "painted " << NameOf(got) << ", published " << NameOf(expected)
                             << (found != published.end() ? " " : "")
                             << (found != published.end() ? found->second->name : "");
    ++dates;
    ++painted[got];
    ++date.dayNumber;
  }
  EXPECT_EQ(dates, 2557);  // 1996 and 2000 are leap years
  // Of the 16 published substitute holidays, 4 May 1998 is painted red.
  EXPECT_EQ(painted[CellColour::kGreen], 15);
}

}  // namespace
