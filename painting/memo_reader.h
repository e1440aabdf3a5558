// The memo file as a paint reads it, kept out of the way of the user's editor.
//
// A paint looks at the file's size and last-write time without opening it. While they stay as
// they were, the memo lines come from what was read before: the file is opened only when it
// changed or when the bytes read ahead run out, with every kind of sharing, read a bounded window
// at a time, and closed before the paint draws. The position of the first line drawn is kept,
// so a paint costs the same however far the memo has scrolled; on any change the memo is read
// again from its top in one opening, a scan for line feeds (memo_scan.h) finding the current line
// at about the speed of the reads. What a paint shows is what a full read from the top would
// show.
#pragma once

#include <cstdint>

#include "calendar/days_of_month.h"
#include "painting/memo_text.h"

// Where a paint is in the memo: the next memo line begins at this byte of the file.
struct MemoReading {
  const char* path;
  uint64_t fileOffset;
};

// The month whose days the memo's lines mark (memo_dates.h), or none (year and month 0). The
// marks are found in the reading from the top that follows a change of the memo: from the memo
// lines that begin in the first kEncodingWindowBytes of the file and end there (or at the end of
// the text), which is what that reading reads anyway.
struct MemoMonth {
  int32_t year;
  int32_t month;
  bool operator==(const MemoMonth&) const = default;
};
inline constexpr MemoMonth kNoMemoMonth{0, 0};

// The days of `month` that memo lines begin with, as the latest StartMemoLines found them for
// that month; none for another month, for no month, and when the memo could not be read.
DaysOfMonth MemoDateMarks(MemoMonth month);

// Finds memo line `first` (counted from 0) of the file at `path`, and the marks of `marksOf`
// when the memo changed or its marks were found for another month (which reads the memo again
// from its top). False when the file cannot be looked at or opened: then the paint draws no
// line. When the memo has no line `first`, the answer is true and NextMemoLine gives none.
bool StartMemoLines(const char* path, MemoMonth marksOf, int64_t first, MemoReading* reading);

// The next memo line; false after the last one, and when the file can no longer be read.
bool NextMemoLine(MemoReading* reading, MemoLine* line);
