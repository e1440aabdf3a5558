// The colours of the balloon.
#pragma once

#include "platform/platform.h"

constexpr platform::Colour kBlack = platform::Rgb(0, 0, 0);
constexpr platform::Colour kWhite = platform::Rgb(255, 255, 255);
constexpr platform::Colour kHolidayRed = platform::Rgb(240, 0, 0);       // Sundays and holidays
constexpr platform::Colour kSubstituteGreen = platform::Rgb(0, 128, 0);  // substitute Mondays
constexpr platform::Colour kSaturdayBlue = platform::Rgb(0, 0, 255);
constexpr platform::Colour kMemoYellow = platform::Rgb(255, 248, 0);
