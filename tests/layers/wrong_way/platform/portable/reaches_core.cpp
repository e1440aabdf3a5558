// A backend that climbs up to the painting: refused.
#include "../../painting/palette.h"
#include "simulated_windows.h"
