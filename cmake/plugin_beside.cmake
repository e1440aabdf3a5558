# meq_copy_plugin_beside(<program>): a Windows program that loads MEQ_QWA.dll from its own
# folder, as the host loads its plug-ins, gets a copy of the DLL beside it. The copy follows every
# build of the DLL, not only the program's own links. Its target, <program>_plugin, is for other
# programs of that folder that need the same copy.
include_guard(GLOBAL)

function(meq_copy_plugin_beside program)
  get_target_property(folder ${program} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    get_target_property(folder ${program} BINARY_DIR)
  endif()
  set(copy ${folder}/MEQ_QWA.dll)
  add_custom_command(OUTPUT ${copy}
                     COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:MEQ_QWA> ${copy}
                     DEPENDS MEQ_QWA
                     COMMENT "Copying MEQ_QWA.dll beside ${program}")
  add_custom_target(${program}_plugin ALL DEPENDS ${copy})
  add_dependencies(${program} ${program}_plugin)
endfunction()
