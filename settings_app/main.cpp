// MEQ_QWA_settings.exe: edits MEQ_QWA.ini beside it (or the settings file named by its argument)
// in one window, with a preview painted by the MEQ_QWA.dll of that folder. One instance per
// settings file: a second one brings the first one's window to the front and ends.
// The Windows headers first: the common controls' and the shell's headers need them.
#include "windows_headers.h"

#include <commctrl.h>
#include <shellapi.h>

#include "app_paths.h"
#include "file_storage.h"
#include "owned_handles.h"
#include "settings_window.h"
#include "ui_text.h"
#include "wide_text.h"

namespace {

void BringToFront(const std::wstring& iniPath) {
  HWND window = FindWindowW(SettingsWindow::ClassName(), SettingsWindow::TitleFor(iniPath).c_str());
  if (window == nullptr)
    return;
  if (IsIconic(window))
    ShowWindow(window, SW_RESTORE);
  SetForegroundWindow(window);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const AppPaths paths = FindAppPaths(argc, argv);
  LocalFree(argv);

  const win32_host::KernelHandle instance(
      CreateMutexW(nullptr, FALSE, InstanceName(paths.iniPath).c_str()));
  if (instance && GetLastError() == ERROR_ALREADY_EXISTS) {
    BringToFront(paths.iniPath);
    return 0;
  }

  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  SettingsWindow window;
  std::string error;
  if (!window.Create({paths.iniPath, paths.dllPath}, &error)) {
    MessageBoxW(nullptr, (paths.iniPath + L"\n" + WideFromUtf8(error)).c_str(),
                UiText(Text::kTitle), MB_OK | MB_ICONERROR);
    return 1;
  }
  return window.Run();
}
