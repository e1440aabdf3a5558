// Another program whose top-level windows never stand still: in a tight loop it makes hidden
// pop-up windows (each on top of the Z order), moves one of them to the top or the bottom, and
// destroys the oldest, keeping a couple of dozen alive. Beside it, the windows of every other
// program of the desktop move in Z order all the time, as on a busy desktop where notifications,
// tooltips and menus come and go.
//
// Usage: meq_window_churn [--events NAME | --until-input-ends] [--seconds N]
//   --events NAME       sets the event NAME.ready once its first windows exist, and ends once the
//                       event NAME.stop is set; the program that starts it makes both events.
//   --until-input-ends  ends once its standard input ends (a script that holds the pipe's other
//                       end stops it by closing it, or by ending).
//   --seconds N         ends after N seconds at the latest (600 when not given).
// Exit codes: 0 ended as asked; 2 bad usage or an event missing; 3 no window could be made.
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "owned_handles.h"

namespace {

constexpr size_t kLiveWindows = 24;
// The stop event and the clock are looked at once per this many rounds, so that nearly all the
// time goes to the windows.
constexpr unsigned kRoundsPerCheck = 16;

struct Options {
  std::string events;  // empty: none
  bool untilInputEnds = false;
  DWORD seconds = 600;
};

bool Parse(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    if (i + 1 < argc && std::strcmp(argv[i], "--events") == 0) {
      options->events = argv[++i];
    } else if (std::strcmp(argv[i], "--until-input-ends") == 0) {
      options->untilInputEnds = true;
    } else if (i + 1 < argc && std::strcmp(argv[i], "--seconds") == 0) {
      options->seconds = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
    } else {
      return false;
    }
  }
  return options->events.empty() || !options->untilInputEnds;
}

// Reads the standard input to its end, then sets the stop event it is given.
DWORD WINAPI StopAtEndOfInput(void* stop) {
  const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  char buffer[256];
  DWORD read = 0;
  while (::ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
  ::SetEvent(static_cast<HANDLE>(stop));
  return 0;
}

void DispatchPending() {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    ::DispatchMessageA(&message);
}

HWND MakeWindow() {
  return ::CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "churn", WS_POPUP, 0, 0, 16, 16, nullptr,
                           nullptr, nullptr, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options))
    return 2;
  win32_host::KernelHandle ready;
  win32_host::KernelHandle stop;
  if (!options.events.empty()) {
    ready.reset(::OpenEventA(EVENT_MODIFY_STATE, FALSE, (options.events + ".ready").c_str()));
    stop.reset(::OpenEventA(SYNCHRONIZE, FALSE, (options.events + ".stop").c_str()));
    if (!ready || !stop)
      return 2;
  } else if (options.untilInputEnds) {
    stop.reset(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!stop)
      return 2;
    HANDLE reader = ::CreateThread(nullptr, 0, &StopAtEndOfInput, stop.get(), 0, nullptr);
    if (reader == nullptr)
      return 2;
    ::CloseHandle(reader);
  }

  std::deque<HWND> windows;  // the oldest first
  while (windows.size() < kLiveWindows) {
    HWND window = MakeWindow();
    if (window == nullptr)
      return 3;
    windows.push_back(window);
  }
  if (ready)
    ::SetEvent(ready.get());

  const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(options.seconds) * 1000;
  uint32_t random = 1;
  for (unsigned round = 1;; ++round) {
    if (HWND window = MakeWindow())
      windows.push_back(window);
    ::DestroyWindow(windows.front());
    windows.pop_front();
    random = random * 1103515245u + 12345u;
    HWND moved = windows[(random >> 16) % windows.size()];
    ::SetWindowPos(moved, (random & 0x80000000u) != 0 ? HWND_BOTTOM : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    DispatchPending();
    if (round % kRoundsPerCheck == 0) {
      if (stop && ::WaitForSingleObject(stop.get(), 0) == WAIT_OBJECT_0)
        break;
      if (::GetTickCount64() >= deadline)
        break;
    }
  }
  for (HWND window : windows)
    ::DestroyWindow(window);
  return 0;
}
