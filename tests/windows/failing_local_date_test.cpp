// The local date that the system cannot give, on the real backend with its calls failed: the
// plug-in then shows what it shows without a date, although every other clock it could read
// (the system's UTC time, the C runtime's clock, the files' last-write times, all of them now)
// names a day of the month shown, so that a date taken from any of them instead would show: a
// frame around today, or with month=current this month in place of the registered one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "canvas.h"
#include "fault_injection.h"
#include "in_process_plugin.h"
#include "plugin_library.h"
#include "test_files.h"

namespace {

namespace faults = platform::win32::faults;

constexpr RECT kContent{0, 0, 420, 160};
constexpr COLORREF kHostBackground = RGB(96, 112, 128);
// Today's frame in a colour that nothing else of the balloon has.
constexpr COLORREF kFrame = RGB(255, 0, 255);

struct Month {
  int year;
  int month;
  bool operator==(const Month&) const = default;
};

// This month by the local clock, and the one before it.
Month ThisMonth() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return {now.wYear, now.wMonth};
}
Month MonthBefore(Month month) {
  return month.month == 1 ? Month{month.year - 1, 12} : Month{month.year, month.month - 1};
}

std::string NameOf(Month month) {
  char name[16];
  std::snprintf(name, sizeof name, "%04d%02d.MEQ", month.year, month.month);
  return name;
}

class FailingLocalDate : public testing::Test {
 protected:
  void SetUp() override {
    // The plug-in's module is a copy of the DLL in the test's folder, mapped for its path only,
    // with the settings file beside it.
    const std::string module = directory_.path() + "MEQ_QWA.dll";
    ASSERT_TRUE(::CopyFileA(PluginPath().c_str(), module.c_str(), FALSE)) << PluginPath();
    module_ = ::LoadLibraryExA(module.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    faults::Disarm();
    if (module_ != nullptr)
      ::FreeLibrary(module_);
  }

  void Settings(const std::string& text) {
    ASSERT_TRUE(WriteBytes(directory_.path() + "MEQ_QWA.ini", text));
  }
  // The same memo for every month, so that two months' balloons differ in their calendar alone.
  void Memo(Month month) {
    ASSERT_TRUE(WriteBytes(directory_.path() + NameOf(month), "memo line\r\n"));
  }

  // The first paint of a freshly loaded plug-in that registered `registered`, with the local
  // date failing at every ask when `fail` says so.
  void PaintFresh(Month registered, bool fail, Canvas& canvas) {
    LoadInProcess(module_);
    ASSERT_EQ(RegisterInProcess((directory_.path() + NameOf(registered)).c_str()), 1);
    if (fail) {
      ASSERT_TRUE(faults::Arm(faults::SystemCall::SystemTimeToTzSpecificLocalTime, 1,
                              faults::FailureMode::kFromTheNthOn));
    }
    canvas.Fill(kHostBackground);
    EXPECT_EQ(DrawInProcess(canvas.dc(), kContent), 1);
    if (fail) {
      EXPECT_GT(faults::InjectedFailures(), 0) << "the paint asked for no local date";
    }
    faults::Disarm();
    UnloadInProcess();
  }

  TempDirectory directory_;
  HMODULE module_ = nullptr;
};

TEST_F(FailingLocalDate, FramesNoDayOfAnotherClock) {
  Settings("[calendar]\r\ntoday=mark\r\n[colours]\r\ntoday=#FF00FF\r\n");
  // A test that runs over midnight at a month's end tries again in the new month.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Month month = ThisMonth();
    Memo(month);
    Canvas framed(kContent.right, kContent.bottom);
    Canvas failed(kContent.right, kContent.bottom);
    PaintFresh(month, false, framed);
    PaintFresh(month, true, failed);
    if (!(ThisMonth() == month))
      continue;
    // Today's frame shows without the fault, so that one from another clock would show too.
    EXPECT_GT(framed.Count(kContent, kFrame), 0) << "no frame around today";
    EXPECT_EQ(failed.Count(kContent, kFrame), 0) << "a frame without a local date";
    return;
  }
  FAIL() << "the month changed at every attempt";
}

TEST_F(FailingLocalDate, KeepsTheRegisteredMonthWithMonthCurrent) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const Month month = ThisMonth();
    const Month registered = MonthBefore(month);
    Memo(month);
    Memo(registered);
    Canvas todays(kContent.right, kContent.bottom);
    Canvas failed(kContent.right, kContent.bottom);
    Canvas registeredMonth(kContent.right, kContent.bottom);
    Settings("[calendar]\r\nmonth=current\r\n");
    PaintFresh(registered, false, todays);
    PaintFresh(registered, true, failed);
    Settings("[calendar]\r\nmonth=file\r\n");
    PaintFresh(registered, false, registeredMonth);
    if (!(ThisMonth() == month))
      continue;
    // This month shows without the fault, so that a month from another clock would show too.
    EXPECT_FALSE(todays.SameArea(registeredMonth, kContent))
        << "month=current shows no other month";
    EXPECT_TRUE(failed.SameArea(registeredMonth, kContent))
        << "without a local date the registered month shows, as with month=file";
    return;
  }
  FAIL() << "the month changed at every attempt";
}

}  // namespace
