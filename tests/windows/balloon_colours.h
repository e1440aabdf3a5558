// The colours the plug-in paints with, as COLORREF.
#pragma once

#include <string>

#include "windows_headers.h"

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(240, 0, 0);       // Sundays and public holidays
constexpr COLORREF kGreen = RGB(0, 128, 0);     // substitute Mondays
constexpr COLORREF kBlue = RGB(0, 0, 255);      // Saturdays
constexpr COLORREF kYellow = RGB(255, 248, 0);  // memo lines
// The host's background around the panels, distinct from every colour above.
constexpr COLORREF kHostBackground = RGB(96, 112, 128);

// The name of a colour above, for test messages; "other" for any other.
inline std::string ColourName(COLORREF colour) {
  switch (colour) {
    case kWhite:
      return "white";
    case kRed:
      return "red";
    case kGreen:
      return "green";
    case kBlue:
      return "blue";
    case kYellow:
      return "yellow";
    default:
      return "other";
  }
}
