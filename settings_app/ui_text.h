// The program's texts, in English and in Japanese: Japanese when the user's language for the
// user interface is Japanese (GetUserDefaultUILanguage), English otherwise. '&' marks a
// control's access key.
#pragma once

#include "windows_headers.h"

enum class Text {
  kTitle,
  kCalendarGroup,
  kHolidays,
  kHolidays2002,
  kHolidaysCurrent,
  kWeekStart,
  kWeekStartLocale,
  kMonthShown,
  kMonthOfFile,
  kMonthOfToday,
  kMarkToday,
  kMarkMemoDates,
  kColoursGroup,
  kDefaultColour,
  kDaysOffGroup,
  kDate,
  kDateHint,
  kNote,
  kAdd,
  kChange,
  kRemove,
  kNoDate,
  kNoteCut,
  kPreview,
  kPreviousMonth,
  kNextMonth,
  kMonthCaption,  // printf form: year, month
  kSave,
  kClose,
  kSaved,
  kUnsaved,
  kAskSave,
  kChangedMeanwhile,
  kCannotSave,
  kCannotEncode,
  kNoPlugin,
  kNoPreview,
  kCount
};

// The seven days, Sunday first, and the ten colours in ColourKey's order.
const wchar_t* DayName(int day);
const wchar_t* ColourName(int colour);
const wchar_t* UiText(Text text);
// Whether the texts are the Japanese ones.
bool JapaneseUi();
// The sample memo's lines for a month (UTF-8), each dated in it.
const char* const* SampleMemoLines(int* count);
