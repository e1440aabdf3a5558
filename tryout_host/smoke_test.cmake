# Runs balloon_bench under the cross-compiling emulator against the real plug-in and checks
# what a host would see: the identity strings, the registration result, the frames that the
# plug-in's own timer brings, and the files those frames were saved to.
#
# Called with -DEMULATOR= -DBENCH= -DPLUGIN= -DMEMO= -DWORK_DIR= and -DMODE=frames for a
# whole run that saves frames, -DMODE=unrecognised for a name the plug-in does not recognise (it paints its
# message and starts no timer, so the bench repaints by itself), or -DMODE=missing-plugin for a
# plug-in path with no file behind it.
set(frames 3)
# A 420 x 200 client area as 24-bit rows of 1260 bytes, after the 54 bytes of BMP headers.
math(EXPR frame_bytes "54 + 1260 * 200")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
# A month name the plug-in recognises; the path is handed over as a bare name, relative to the
# working directory, so that it reads the same on Windows and under Wine.
file(COPY_FILE "${MEMO}" "${WORK_DIR}/200212.MEQ")

if(MODE STREQUAL "missing-plugin")
  execute_process(
    COMMAND ${EMULATOR} "${BENCH}" --plugin no_such_plugin.dll 200212.MEQ
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
  message("${output}${errors}")
  string(FIND "${errors}" "plug-in not found" at)
  if(NOT result EQUAL 2 OR at EQUAL -1)
    message(FATAL_ERROR "expected exit code 2 and a message on stderr, got ${result}")
  endif()
  return()
endif()

if(MODE STREQUAL "unrecognised")
  # Eight bytes of name: registered (result 1), but no month.
  set(memo_name 2002.MEQ)
  file(COPY_FILE "${MEMO}" "${WORK_DIR}/${memo_name}")
else()
  set(memo_name 200212.MEQ)
endif()
execute_process(
  COMMAND ${EMULATOR} "${BENCH}" --plugin "${PLUGIN}" --capture frames --frames ${frames}
          ${memo_name}
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "balloon_bench exited with ${result}")
endif()

set(expected_lines "author: Brindlewax by NAVU.(Calendar&Memo)" "version: 1010"
                   "RegistTargetFile(${memo_name}) = 1")
if(MODE STREQUAL "unrecognised")
  list(APPEND expected_lines "no timer from the plug-in")
endif()
foreach(expected IN LISTS expected_lines)
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing from the bench's output: ${expected}")
  endif()
endforeach()

math(EXPR last "${frames} - 1")
foreach(index RANGE ${last})
  string(REGEX REPLACE "^(.)$" "00\\1" name "${index}")
  string(REGEX REPLACE "^(..)$" "0\\1" name "${name}")
  set(frame "${WORK_DIR}/frames/frame_${name}.bmp")
  if(NOT EXISTS "${frame}")
    message(FATAL_ERROR "frame not saved: ${frame}")
  endif()
  file(SIZE "${frame}" size)
  if(NOT size EQUAL frame_bytes)
    message(FATAL_ERROR "${frame} has ${size} bytes, not ${frame_bytes}")
  endif()
endforeach()

if(MODE STREQUAL "unrecognised")
  return()  # every frame shows the same message
endif()

# Every paint moves the memo on by one line, so consecutive frames must differ: the second
# comes from the plug-in's first tick, the third from its faster period.
foreach(pair "000;001" "001;002")
  list(GET pair 0 earlier)
  list(GET pair 1 later)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                          "${WORK_DIR}/frames/frame_${earlier}.bmp"
                          "${WORK_DIR}/frames/frame_${later}.bmp" RESULT_VARIABLE same)
  if(same EQUAL 0)
    message(FATAL_ERROR "frame ${later} repeats frame ${earlier}: the memo did not move")
  endif()
endforeach()
