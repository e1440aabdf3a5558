set(MEQ_CALENDAR_SOURCES
  calendar/calendar_date.cpp
  calendar/date_format.cpp
  calendar/day_number.cpp
  calendar/holidays.cpp
  calendar/month_grid.cpp
  calendar/utc_clock.cpp
)
