// Test fixture: the simulated services.
#pragma once
#include "platform.h"
