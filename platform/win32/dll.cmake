# MEQ_QWA.dll: the plug-in core on the Win32 backend, with the load notification, its module
# definition (plain names, fixed ordinals) and its version resource.

# The version resource carries the project version, as the release package's name does, with
# the fourth part Windows wants; the copyright line is the one of the LICENSE file.
set(MEQ_FILE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
string(REPLACE "." ", " MEQ_FILE_VERSION_COMMAS "${MEQ_FILE_VERSION}")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE MEQ_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
configure_file(${PROJECT_SOURCE_DIR}/platform/win32/version.rc.in
               ${PROJECT_BINARY_DIR}/platform/win32/version.rc @ONLY)

add_library(MEQ_QWA SHARED
  ${PROJECT_SOURCE_DIR}/${MEQ_PLATFORM_WIN32_DLL_MAIN}
  ${PROJECT_SOURCE_DIR}/platform/win32/MEQ_QWA.def
  ${PROJECT_BINARY_DIR}/platform/win32/version.rc
)
# The host loads it by this exact name: no "lib" prefix.
set_target_properties(MEQ_QWA PROPERTIES PREFIX "" OUTPUT_NAME "MEQ_QWA" SUFFIX ".dll")
# The module definition's exports pull the core in; the core pulls in the backend.
target_link_libraries(MEQ_QWA PRIVATE meq_core meq_platform_win32)

# Nothing in the plug-in throws, and nothing may unwind into the host: build without exceptions.
# -O2 rather than the Release default -O3: the paint's cost lies in the system's drawing, and
# -O3's unrolled and duplicated code would make the DLL a quarter larger for nothing.
# Line information for the debug file that the release package keeps beside the stripped DLL;
# it does not change the code.
# On 32-bit x86, Windows unwinds by the frame chain and nothing reads DWARF unwind tables once
# exceptions are off, so they are left out. x86_64 keeps its tables: there the system itself
# unwinds through them (crash reports, the host's structured exceptions).
foreach(part MEQ_QWA meq_core meq_platform_win32 meq_calendar)
  target_compile_options(${part} PRIVATE -fno-exceptions -O2 -g)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    target_compile_options(${part} PRIVATE -fno-asynchronous-unwind-tables)
  endif()
endforeach()
# The compiler's own runtime goes inside the DLL, so that it imports system libraries only.
target_link_options(MEQ_QWA PRIVATE -static-libgcc -static-libstdc++)
# The module definition names the exports undecorated; should one of them ever be declared with
# a callee-cleans convention (decorated Draw@20), the link fails instead of quietly fixing it up.
target_link_options(MEQ_QWA PRIVATE -Wl,--disable-stdcall-fixup)
