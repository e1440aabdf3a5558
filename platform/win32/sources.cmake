set(MEQ_PLATFORM_WIN32_SOURCES
  platform/win32/drawing.cpp
  platform/win32/module_file.cpp
  platform/win32/shared_files.cpp
  platform/win32/system_services.cpp
  platform/win32/text_cp932.cpp
  platform/win32/windows_and_timers.cpp
)
# The DLL's load and unload notification belongs to the DLL alone, not to the backend's library
# that the Windows test programs link as well.
set(MEQ_PLATFORM_WIN32_DLL_MAIN platform/win32/dll_main.cpp)
