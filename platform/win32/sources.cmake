set(MEQ_PLATFORM_WIN32_SOURCES
  platform/win32/dll_main.cpp
  platform/win32/drawing.cpp
  platform/win32/shared_files.cpp
  platform/win32/system_services.cpp
  platform/win32/text_cp932.cpp
  platform/win32/windows_and_timers.cpp
)
