# Before any layer compiles, check that its includes point down (cmake/check_layer_includes.cmake):
# the include paths refuse most wrong-way includes by themselves; the check also refuses what the
# core's project root could reach and includes that climb out of their folder with "..". The
# check runs again whenever a file of a layer's folders (cmake/layers.cmake) changes.
set(meq_layer_files "")
foreach(layer IN LISTS meq_layers)
  foreach(folder IN LISTS meq_layer_${layer}_FOLDERS)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND meq_layer_files ${files})
  endforeach()
endforeach()
set(meq_layer_check ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
set(meq_layer_stamp ${PROJECT_BINARY_DIR}/layer_includes.checked)
add_custom_command(OUTPUT ${meq_layer_stamp}
                   COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${meq_layer_stamp}
                           -P ${meq_layer_check}
                   DEPENDS ${meq_layer_files} ${meq_layer_check}
                           ${PROJECT_SOURCE_DIR}/cmake/layers.cmake
                   COMMENT "Checking that every layer's includes point down")
add_custom_target(meq_layer_includes DEPENDS ${meq_layer_stamp})
