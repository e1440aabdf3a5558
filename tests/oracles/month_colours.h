// The colour of every day cell in a few months, written out by hand from the calendar: the
// expected answers of the native and the Windows painting tests alike. Each month was chosen for
// what its holidays do to the colours.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

enum class DayColour { kWhite, kRed, kGreen, kBlue };

// The colour of a day by its day of week alone (0 = Sunday): red on Sundays, blue on Saturdays.
inline constexpr DayColour WeekdayColourOf(int weekday) {
  return weekday == 0 ? DayColour::kRed : weekday == 6 ? DayColour::kBlue : DayColour::kWhite;
}

// The text colour of a day cell of each colour.
struct TextRgb {
  uint8_t red, green, blue;
};
inline constexpr TextRgb RgbOf(DayColour colour) {
  switch (colour) {
    case DayColour::kRed:
      return {240, 0, 0};
    case DayColour::kGreen:
      return {0, 128, 0};
    case DayColour::kBlue:
      return {0, 0, 255};
    case DayColour::kWhite:
      break;
  }
  return {255, 255, 255};
}

struct MonthColours {
  int year;
  int month;
  int days;
  int firstWeekday;        // of the 1st, 0 = Sunday
  std::vector<int> red;    // Sundays and holidays, a Saturday holiday included
  std::vector<int> green;  // Mondays after a Sunday holiday
  std::vector<int> blue;   // Saturdays that are no holiday
};

inline const MonthColours kMonthColours[] = {
    // 23 December, a Monday and a holiday, is red; 24 December is white.
    {2002, 12, 31, 0, {1, 8, 15, 22, 23, 29}, {}, {7, 14, 21, 28}},
    // 3 November is a Sunday holiday, so Monday the 4th is green; Saturday the 23rd is a holiday.
    {2002, 11, 30, 5, {3, 10, 17, 23, 24}, {4}, {2, 9, 16, 30}},
    // 3 to 5 May are holidays, Monday the 6th is their substitute.
    {2002, 5, 31, 3, {3, 4, 5, 12, 19, 26}, {6}, {11, 18, 25}},
    // New Year's Day on a Sunday; Coming of Age Day on the second Monday.
    {2006, 1, 31, 0, {1, 8, 9, 15, 22, 29}, {2}, {7, 14, 21, 28}},
    // Begins on a Saturday: the 1st alone in row 1, the 30th in row 6, column 1.
    {2002, 6, 30, 6, {2, 9, 16, 23, 30}, {}, {1, 8, 15, 22, 29}},
    // 28 days from a Sunday: rows 2 to 5 exactly.
    {2015, 2, 28, 0, {1, 8, 11, 15, 22}, {}, {7, 14, 21, 28}},
    // Marine Day on a Sunday (20 July 2003) gives a green Monday.
    {2003, 7, 31, 2, {6, 13, 20, 27}, {21}, {5, 12, 19, 26}},
};

inline DayColour ColourOfDay(const MonthColours& month, int day) {
  const auto in = [day](const std::vector<int>& days) {
    return std::find(days.begin(), days.end(), day) != days.end();
  };
  return in(month.red)     ? DayColour::kRed
         : in(month.green) ? DayColour::kGreen
         : in(month.blue)  ? DayColour::kBlue
                           : DayColour::kWhite;
}
