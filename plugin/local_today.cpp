#include "plugin/local_today.h"

#include "calendar/calendar_date.h"
#include "platform/platform.h"
#include "plugin/month_shown.h"

LocalToday AskLocalToday() {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  if (!platform::GetLocalDate(year, month, day) || year > 9999)
    return LocalToday{0, 0};
  // A date that is none (year 0 or less, day 0, month 13) is left invalid, day number -1.
  const CalendarDate date(year, month, day);
  if (date.dayNumber < 1)
    return LocalToday{0, 0};
  return LocalToday{date.dayNumber, MonthSerial(year, month)};
}
