set(MEQ_PLATFORM_PORTABLE_SOURCES
  platform/portable/call_gate.cpp
  platform/portable/drawing.cpp
  platform/portable/files.cpp
  platform/portable/heap_and_system.cpp
  platform/portable/simulation_reset.cpp
  platform/portable/windows_and_timers.cpp
)
