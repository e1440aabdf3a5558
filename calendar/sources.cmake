set(MEQ_CALENDAR_SOURCES
  calendar/utc_clock.cpp
)
