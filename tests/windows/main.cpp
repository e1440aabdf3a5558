// The Windows test program: GoogleTest's main, plus --code-page=N, the ANSI code page the run
// was started for (the wine-run wrapper picks it through the locale), and
// --locale-week-start=N, the first day of the week of that locale (0 = Sunday).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "canvas.h"
#include "code_page.h"
#include "windows_headers.h"

namespace {

TEST(Environment, RunsUnderTheExpectedAnsiCodePage) {
  EXPECT_EQ(::GetACP(), ExpectedCodePage());
}

// The pictures are compared pixel for pixel: the host font must be the Japanese one.
TEST(Environment, HostFontIsTheJapaneseFont) {
  Canvas canvas(8, 8);
  EXPECT_EQ(canvas.FontFace(), std::wstring(kHostFontFace));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  constexpr char kCodePageOption[] = "--code-page=";
  constexpr char kWeekStartOption[] = "--locale-week-start=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kCodePageOption, sizeof kCodePageOption - 1) == 0) {
      ExpectedCodePage() = static_cast<unsigned>(std::atoi(argv[i] + sizeof kCodePageOption - 1));
    } else if (std::strncmp(argv[i], kWeekStartOption, sizeof kWeekStartOption - 1) == 0) {
      ExpectedLocaleWeekStart() = std::atoi(argv[i] + sizeof kWeekStartOption - 1);
    }
  }
  return RUN_ALL_TESTS();
}
