// The core may use the calendar and the platform interface, not a backend of it.
#include "calendar/calendar_date.h"
#include "painting/palette.h"
#include "platform/platform.h"
#include "platform/portable/simulated_windows.h"
