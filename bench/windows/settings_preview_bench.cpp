// The settings program's window in this process, for tools/bench and tools/demo:
//   settings_preview_bench --measure N INI      the time from a control's change to the
//                                               repainted preview, N changes, median printed
//   settings_preview_bench --screenshot BMP INI  a picture of the whole window, its preview
//                                               painted by the plug-in, saved as BMP
// The plug-in is the MEQ_QWA.dll beside this program.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "back_buffer.h"
#include "plugin_library.h"
#include "settings_window.h"
#include "wide_text.h"

namespace {

double Seconds() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Handles the messages that come within `milliseconds`.
void Pump(SettingsWindow* window, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  MSG message;
  while (GetTickCount() - start < milliseconds) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (!window->HandleDialogKeys(&message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

std::wstring Widen(const char* text) {
  return WideFromUtf8(text);
}

int Measure(SettingsWindow* window, int changes) {
  HWND weekStart = window->control(kIdWeekStart);
  double changedAt = 0;
  std::vector<double> milliseconds;
  window->previewRepainted = [&] { milliseconds.push_back((Seconds() - changedAt) * 1e3); };
  const int before = window->preview().paints();
  for (int at = 0; at < changes; ++at) {
    // Each change a different first day, so that the calendar changes each time.
    changedAt = Seconds();
    SendMessageW(weekStart, CB_SETCURSEL, static_cast<WPARAM>((at + 1) % 7), 0);
    SendMessageW(window->handle(), WM_COMMAND, MAKEWPARAM(kIdWeekStart, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(weekStart));
    Pump(window, 60);
  }
  if (static_cast<int>(milliseconds.size()) != changes ||
      window->preview().paints() - before < changes) {
    std::fprintf(stderr, "settings_preview_bench: %zu repaints for %d changes\n",
                 milliseconds.size(), changes);
    return 3;
  }
  std::vector<double> sorted = milliseconds;
  std::sort(sorted.begin(), sorted.end());
  const double median = (sorted[(changes - 1) / 2] + sorted[changes / 2]) / 2;
  std::printf(
      "settings preview: change to repainted preview, median of %d: %.2f ms (max %.2f ms)\n",
      changes, median, sorted.back());
  return 0;
}

int Screenshot(SettingsWindow* window, const char* path) {
  RECT frame;
  GetWindowRect(window->handle(), &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const win32_host::ScreenDc screen(GetDC(nullptr));
  BackBuffer picture(screen.get(), width, height);
  if (!picture.ok())
    return 4;
  // The window as the screen shows it, frame and controls included.
  BitBlt(picture.dc(), 0, 0, width, height, screen.get(), frame.left, frame.top, SRCCOPY);
  return SaveAsBmp(picture, path) ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 ||
      (std::string(argv[1]) != "--measure" && std::string(argv[1]) != "--screenshot")) {
    std::fprintf(stderr, "usage: settings_preview_bench --measure N INI | --screenshot BMP INI\n");
    return 1;
  }
  wchar_t full[MAX_PATH * 2];
  GetFullPathNameW(Widen(argv[3]).c_str(), MAX_PATH * 2, full, nullptr);
  SettingsWindow window;
  std::string error;
  if (!window.Create({full, Widen(PluginPath().c_str())}, &error)) {
    std::fprintf(stderr, "settings_preview_bench: %s\n", error.c_str());
    return 2;
  }
  SetWindowPos(window.handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  SetFocus(window.control(kIdHolidays));
  Pump(&window, 1500);
  const std::string mode = argv[1];
  const int result =
      mode == "--measure" ? Measure(&window, std::atoi(argv[2])) : Screenshot(&window, argv[2]);
  DestroyWindow(window.handle());
  return result;
}
