// The Japanese texts that the plug-in draws, written out readably in UTF-8 as a person reads
// them. The plug-in holds them in code page 932; a test converts these to code page 932 when it
// runs (cp932_text.h natively, the system's conversion under Windows), so that no expected byte
// is a copy of the plug-in's own. Plain data: nothing here depends on a platform.
#pragma once

#include <cstdint>

namespace japanese {

// What a paint shows when the registered file's name is not of the form YYYYMM.MEQ: two lines.
inline constexpr char kNotRecognisedMessage[] =
    "カレンダーファイルとして認識できません。\n"
    "ファイル名を[YYYYMM.MEQ]として下さい。";

// The one-character names of the days of week, Sunday first.
inline constexpr const char* kWeekdayNames[] = {"日", "月", "火", "水", "木", "金", "土"};

// The names of the holidays of the 2002 rules, by their holiday code (1 to 15); "" for code 0.
inline constexpr const char* kHolidayNames2002[] = {
    "",
    "元旦",          // 1, New Year's Day
    "成人の日",      // 2, Coming of Age Day
    "建国記念日",    // 3, National Foundation Day
    "春分の日",      // 4, the vernal equinox
    "みどりの日",    // 5, Greenery Day
    "憲法記念日",    // 6, Constitution Day
    "国民の休日",    // 7, the citizens' holiday of 4 May
    "こどもの日",    // 8, Children's Day
    "敬老の日",      // 9, Respect for the Aged Day
    "秋分の日",      // 10, the autumnal equinox
    "体育の日",      // 11, Sports Day
    "文化の日",      // 12, Culture Day
    "勤労感謝の日",  // 13, Labour Thanksgiving Day
    "天皇誕生日",    // 14, the Emperor's Birthday
    "海の日",        // 15, Marine Day
};
inline constexpr int32_t kLastHolidayCode2002 = 15;

}  // namespace japanese
