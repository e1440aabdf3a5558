// An oracle that asks the code it judges: wrong way.
#pragma once

#include "plugin/exports.h"
