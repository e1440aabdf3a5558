// Climbs out of its folder to the plug-in: refused.
#include <cstdint>

#include "../plugin/exports.h"
#include "calendar_date.h"
