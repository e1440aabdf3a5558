// First paints of the plug-in while another program's top-level windows come, move and go all the
// time, above the balloon and below it: every first paint must find the balloon and start the
// timer on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "canvas.h"
#include "owned_handles.h"
#include "plugin_library.h"
#include "recording_balloon.h"
#include "test_files.h"

namespace {

// meq_window_churn.exe, running beside this program until Stop or destruction.
class WindowChurn {
 public:
  WindowChurn() {
    const std::string events = "meq_window_churn_" + std::to_string(::GetCurrentProcessId());
    ready_.reset(::CreateEventA(nullptr, TRUE, FALSE, (events + ".ready").c_str()));
    stop_.reset(::CreateEventA(nullptr, TRUE, FALSE, (events + ".stop").c_str()));
    const std::string program = BesideThisProgram("meq_window_churn.exe");
    std::string commandLine = "\"" + program + "\" --events " + events + " --seconds 600";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (ready_ && stop_ &&
        ::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         nullptr, &startup, &process)) {
      process_.reset(process.hProcess);
      ::CloseHandle(process.hThread);
    }
  }
  ~WindowChurn() { Stop(); }
  WindowChurn(const WindowChurn&) = delete;
  WindowChurn& operator=(const WindowChurn&) = delete;

  // Waits until the program has made its first windows and changes them from now on; false when
  // it did not start or ended first.
  bool WaitUntilChanging() const {
    if (!process_)
      return false;
    const HANDLE either[] = {ready_.get(), process_.get()};
    return ::WaitForMultipleObjects(2, either, FALSE, 60000) == WAIT_OBJECT_0;
  }

  // Has the program end; answers its exit code, or -1 when it did not end within a minute (it is
  // then terminated) or never started.
  long Stop() {
    if (!process_)
      return -1;
    ::SetEvent(stop_.get());
    DWORD code = STILL_ACTIVE;
    if (::WaitForSingleObject(process_.get(), 60000) == WAIT_OBJECT_0)
      ::GetExitCodeProcess(process_.get(), &code);
    else
      ::TerminateProcess(process_.get(), 99);
    process_.reset();
    return code == STILL_ACTIVE ? -1 : static_cast<long>(code);
  }

 private:
  win32_host::KernelHandle ready_;
  win32_host::KernelHandle stop_;
  win32_host::KernelHandle process_;
};

TEST(ChangingDesktop, EveryFirstPaintStartsTheTimerOnTheBalloon) {
  PluginLibrary plugin;
  ASSERT_TRUE(plugin.loaded()) << plugin.error();
  TempDirectory directory;
  const std::string path = directory.path() + "200212.MEQ";
  ASSERT_TRUE(WriteBytes(path, "one\r\ntwo\r\n"));
  RecordingBalloon balloon;  // hidden: the paints below are the host's, into a canvas
  Canvas canvas(RecordingBalloon::kWidth, RecordingBalloon::kHeight);
  const RECT content{0, 0, RecordingBalloon::kWidth, RecordingBalloon::kHeight};

  WindowChurn churn;
  ASSERT_TRUE(churn.WaitUntilChanging()) << "meq_window_churn.exe did not start";
  constexpr int kPaints = 2000;
  int missed = 0;
  int highestChanged = 0;  // paints after which another window was the highest
  HWND highest = ::GetTopWindow(nullptr);
  const ULONGLONG started = ::GetTickCount64();
  for (int paint = 0; paint < kPaints; ++paint) {
    // A registration makes the next paint a first one, which looks the balloon up.
    ASSERT_EQ(plugin.RegistTargetFile(path.c_str()), 1);
    ASSERT_EQ(plugin.Draw(canvas.dc(), content), 1);
    // The timer runs on the balloon exactly when the paint found it.
    if (!::KillTimer(balloon.handle(), 1))
      ++missed;
    const HWND now = ::GetTopWindow(nullptr);
    highestChanged += now != highest ? 1 : 0;
    highest = now;
  }
  const ULONGLONG milliseconds = ::GetTickCount64() - started;
  EXPECT_EQ(churn.Stop(), 0);
  std::printf(
      "%d first paints in %llu ms: %d missed the balloon; the highest window changed "
      "after %d of them\n",
      kPaints, milliseconds, missed, highestChanged);
  EXPECT_EQ(missed, 0);
  // The other program's windows did change while the paints ran.
  EXPECT_GT(highestChanged, 0);
}

}  // namespace
