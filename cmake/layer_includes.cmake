# Before any layer compiles, check that its includes point down (cmake/check_layer_includes.cmake):
# the include paths refuse most wrong-way includes by themselves; the check also refuses what the
# core's project root could reach and includes that climb out of their folder with "..".
file(GLOB meq_layer_files CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/calendar/*.h ${PROJECT_SOURCE_DIR}/calendar/*.cpp
     ${PROJECT_SOURCE_DIR}/plugin/*.h ${PROJECT_SOURCE_DIR}/plugin/*.cpp
     ${PROJECT_SOURCE_DIR}/painting/*.h ${PROJECT_SOURCE_DIR}/painting/*.cpp
     ${PROJECT_SOURCE_DIR}/platform/*.h
     ${PROJECT_SOURCE_DIR}/platform/portable/*.h ${PROJECT_SOURCE_DIR}/platform/portable/*.cpp
     ${PROJECT_SOURCE_DIR}/platform/win32/*.h ${PROJECT_SOURCE_DIR}/platform/win32/*.cpp
     ${PROJECT_SOURCE_DIR}/host_sim/*.h ${PROJECT_SOURCE_DIR}/host_sim/*.cpp
     ${PROJECT_SOURCE_DIR}/win32_host/*.h ${PROJECT_SOURCE_DIR}/win32_host/*.cpp)
set(meq_layer_check ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake)
set(meq_layer_stamp ${PROJECT_BINARY_DIR}/layer_includes.checked)
add_custom_command(OUTPUT ${meq_layer_stamp}
                   COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${meq_layer_stamp}
                           -P ${meq_layer_check}
                   DEPENDS ${meq_layer_files} ${meq_layer_check}
                   COMMENT "Checking that every layer's includes point down")
add_custom_target(meq_layer_includes DEPENDS ${meq_layer_stamp})
foreach(layer meq_calendar meq_core ${MEQ_BACKEND})
  add_dependencies(${layer} meq_layer_includes)
endforeach()
