# The layers of the tree, each named once: the include paths and links of the layers' targets
# (meq_layer_target) and the include check (cmake/check_layer_includes.cmake) are made from this
# list. Includes point down only. Each layer gives:
#   FOLDERS  the folders whose files it holds (the files directly in them), relative to the root;
#   TARGET   the library that builds it, if it has one of its own (a layer without one builds
#            within the layers that use it: their targets get its include folders);
#   OWN      the include folders that its own files and the layers above it see ("." is the root);
#   ABOVE    the include folders that only the layers above it see;
#   USES     the layers below whose include folders its files see (its target links theirs);
#   MAY      the files it may include, as regular expressions over paths relative to the root.
# Where a layer sees more than it may use (the core's project root reaches a backend's or a
# test's headers), or an include climbs out of its folder with "..", the check refuses it.
set(meq_layers "")
function(meq_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET" "FOLDERS;OWN;ABOVE;USES;MAY")
  foreach(field FOLDERS TARGET OWN ABOVE USES MAY)
    set(meq_layer_${name}_${field} "${arg_${field}}" PARENT_SCOPE)
  endforeach()
  set(meq_layers ${meq_layers} ${name} PARENT_SCOPE)
endfunction()

# Its files include each other by bare name; the layers above find it as "calendar/...".
meq_layer(calendar FOLDERS calendar TARGET meq_calendar ABOVE .
          MAY "^calendar/[^/]+$")
# platform.h, module_events.h, wrapping_math.h: seen by every layer above, with the ABI header of
# the backend that the build links. They build within a backend or the core, not on their own.
meq_layer(platform_interface FOLDERS platform USES portable win32
          MAY "^platform/[^/]+$" "^platform/(portable|win32)/platform_abi\\.h$")
# The Windows headers as the Win32 backend, the host toolkit and the Windows tests include them:
# the one header of its folder, which includes the system's headers only.
meq_layer(windows_headers FOLDERS win32_headers ABOVE win32_headers)
# The backends: the Win32 one for the DLL, the portable one for the native builds.
meq_layer(portable FOLDERS platform/portable TARGET meq_platform_portable
          OWN platform platform/portable
          MAY "^platform/[^/]+$" "^platform/portable/[^/]+$")
meq_layer(win32 FOLDERS platform/win32 TARGET meq_platform_win32 OWN platform platform/win32
          USES windows_headers
          MAY "^platform/[^/]+$" "^platform/win32/[^/]+$" "^win32_headers/windows_headers\\.h$")
# The plug-in core, built once against platform/platform.h for the backend of the build.
meq_layer(core FOLDERS plugin painting TARGET meq_core OWN . USES calendar portable win32
          MAY "^(calendar|plugin|painting)/[^/]+$" "^platform/[^/]+$")
# The simulated host program of the native tests, benchmarks and fuzzers.
meq_layer(host_sim FOLDERS host_sim TARGET meq_host_sim OWN . USES core
          MAY "^host_sim/[^/]+$" "^plugin/exports\\.h$" "^platform/[^/]+$"
              "^platform/portable/simulated_windows\\.h$")
# The Win32 host toolkit of the try-out host program and the Windows tests.
meq_layer(win32_host FOLDERS win32_host TARGET meq_win32_host OWN win32_host USES windows_headers
          MAY "^win32_host/[^/]+$" "^win32_headers/windows_headers\\.h$")

# The settings editor of the settings program: the file's lines and edits that keep every other
# byte, and the settings it edits, taken from the plug-in's table of keys; no platform code. Its
# files include each other by bare name; the layers above find it as "settings_editor/...".
meq_layer(settings_editor FOLDERS settings_editor TARGET meq_settings_editor
          OWN settings_editor . USES calendar
          MAY "^settings_editor/[^/]+$" "^plugin/settings(_keys|_text)?\\.h$" "^calendar/[^/]+$")
# The settings program: the Win32 host toolkit, the editor and the Windows headers.
meq_layer(settings_app FOLDERS settings_app TARGET meq_settings_app OWN settings_app
          USES win32_host settings_editor
          MAY "^settings_app/[^/]+$" "^win32_host/[^/]+$" "^settings_editor/[^/]+$"
              "^win32_headers/windows_headers\\.h$")

# The right answers that the tests and the fuzzers share: std::chrono, literal tables, published
# data and plain models of their own, which use nothing of the code they judge. They build within
# the tests and fuzzers that include them.
meq_layer(oracles FOLDERS tests/oracles OWN . MAY "^tests/oracles/[^/]+$")

# Sets `out` to the include path of the layer's own files, after each file's own folder.
function(meq_layer_path out layer)
  set(folders ${meq_layer_${layer}_OWN})
  foreach(used IN LISTS meq_layer_${layer}_USES)
    meq_layer_visible(below ${used})
    list(APPEND folders ${below})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Sets `out` to the include folders that the layers above `layer` see through it.
function(meq_layer_visible out layer)
  meq_layer_path(folders ${layer})
  list(APPEND folders ${meq_layer_${layer}_ABOVE})
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# Adds folders relative to the root to the target's include path.
function(meq_layer_include_folders target visibility)
  foreach(folder IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} NORMALIZE)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    target_include_directories(${target} ${visibility} ${folder})
  endforeach()
endfunction()

# Gives the layer's target its include folders and links it to the targets of the layers it
# uses that this build has; a layer it uses that has no target gives its include folders to
# this one's, for its files and the layers above. It compiles only after the include check has
# passed.
function(meq_layer_target layer)
  set(target ${meq_layer_${layer}_TARGET})
  meq_layer_include_folders(${target} PUBLIC ${meq_layer_${layer}_OWN})
  meq_layer_include_folders(${target} INTERFACE ${meq_layer_${layer}_ABOVE})
  foreach(used IN LISTS meq_layer_${layer}_USES)
    if(NOT meq_layer_${used}_TARGET)
      meq_layer_visible(folders ${used})
      meq_layer_include_folders(${target} PUBLIC ${folders})
    elseif(TARGET ${meq_layer_${used}_TARGET})
      target_link_libraries(${target} PUBLIC ${meq_layer_${used}_TARGET})
    endif()
  endforeach()
  add_dependencies(${target} meq_layer_includes)
endfunction()
