# Compiles a one-line file that includes HEADER with the include path DIRS ("|" between folders)
# and passes only when the compiler refuses it because it cannot find the header there.
#
#   cmake -DCXX=<compiler> -DDIRS=<a|b> -DHEADER=<name> -DWORK=<folder> -P include_path_refuses.cmake
#
# WORK is this probe's own folder: nothing else writes there while it runs.
string(REPLACE "|" ";" dirs "${DIRS}")
set(flags)
foreach(dir IN LISTS dirs)
  list(APPEND flags "-I${dir}")
endforeach()
string(MAKE_C_IDENTIFIER "${HEADER}" probe)
set(source "${WORK}/${probe}.cpp")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${source}" "#include \"${HEADER}\"\n")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${flags} "${source}"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "\"${HEADER}\" compiles with the include path ${DIRS}")
endif()
if(NOT errors MATCHES "No such file|file not found")
  message(FATAL_ERROR "\"${HEADER}\" failed to compile, but not for want of the file:\n${errors}")
endif()
message(STATUS "\"${HEADER}\" is out of reach of ${DIRS}")
