# Checks that every include of a layer points down: each include is looked up as the compiler
# does (a quoted one first in the including file's folder, then on the layer's include path) and
# the file it finds must belong to what the layer may use. Includes found nowhere are left to
# the compiler, which refuses them; system headers are found nowhere here.
#
#   cmake -DROOT=<source tree> [-DSTAMP=<file to touch when all is well>] -P check_layer_includes.cmake
#
# Each layer: the folders whose files it holds (files directly in them), its include path after
# the file's own folder (relative to ROOT; "." is ROOT itself), and the files it may include, as
# regular expressions over paths relative to ROOT.
set(layers calendar core platform_interface portable win32 host_sim win32_host)

set(calendar_folders calendar)
set(calendar_path "")
set(calendar_may "^calendar/[^/]+$")

set(core_folders plugin painting)
set(core_path . platform platform/portable platform/win32)
set(core_may "^(calendar|plugin|painting)/[^/]+$" "^platform/[^/]+$")

# platform.h, module_events.h, wrapping_math.h: seen by every layer above, with the ABI header of
# the backend that the build links.
set(platform_interface_folders platform)
set(platform_interface_path platform/portable platform/win32)
set(platform_interface_may "^platform/[^/]+$" "^platform/(portable|win32)/platform_abi\\.h$")

set(portable_folders platform/portable)
set(portable_path platform platform/portable)
set(portable_may "^platform/[^/]+$" "^platform/portable/[^/]+$")

set(win32_folders platform/win32)
set(win32_path platform platform/win32)
set(win32_may "^platform/[^/]+$" "^platform/win32/[^/]+$")

set(host_sim_folders host_sim)
set(host_sim_path .)
set(host_sim_may "^host_sim/[^/]+$" "^plugin/exports\\.h$" "^platform/[^/]+$"
                 "^platform/portable/simulated_windows\\.h$")

set(win32_host_folders win32_host)
set(win32_host_path win32_host)
set(win32_host_may "^win32_host/[^/]+$")

if(NOT ROOT)
  message(FATAL_ERROR "check_layer_includes: give -DROOT=<source tree>")
endif()
cmake_path(SET root NORMALIZE "${ROOT}/")

# Sets `out` to the file that `name` names from `folder` (relative to the root), or to "".
function(find_include out name quoted folder search)
  set(candidates)
  if(quoted)
    list(APPEND candidates "${folder}")
  endif()
  list(APPEND candidates ${search})
  foreach(dir IN LISTS candidates)
    cmake_path(SET candidate NORMALIZE "${root}${dir}/${name}")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      file(RELATIVE_PATH relative "${root}" "${candidate}")
      set(${out} "${relative}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(wrong 0)
foreach(layer IN LISTS layers)
  foreach(folder IN LISTS ${layer}_folders)
    file(GLOB files LIST_DIRECTORIES false "${root}${folder}/*.h" "${root}${folder}/*.cpp")
    foreach(file IN LISTS files)
      file(RELATIVE_PATH shown "${root}" "${file}")
      file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line IN LISTS lines)
        string(REGEX MATCH "include[ \t]*([<\"])([^>\"]+)" _ "${line}")
        set(name "${CMAKE_MATCH_2}")
        set(quoted OFF)
        if(CMAKE_MATCH_1 STREQUAL "\"")
          set(quoted ON)
        endif()
        find_include(found "${name}" ${quoted} "${folder}" "${${layer}_path}")
        if(found STREQUAL "")
          continue()
        endif()
        set(allowed OFF)
        foreach(pattern IN LISTS ${layer}_may)
          if(found MATCHES "${pattern}")
            set(allowed ON)
          endif()
        endforeach()
        if(NOT allowed)
          message(STATUS "${shown}: \"${name}\" is ${found}, which the ${layer} layer may not use")
          math(EXPR wrong "${wrong} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "found ${wrong} wrong-way includes")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
