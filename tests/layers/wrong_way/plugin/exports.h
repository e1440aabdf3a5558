// Test fixture: the exports.
#pragma once
#include "platform/platform.h"
