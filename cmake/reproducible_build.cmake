# The Windows programs depend on their sources only: the same commit built in another folder, at
# another time, gives the same bytes.
# No build folder in the binaries: the source and build folders are written as "src" and
# "build" wherever the compiler records a path (debug information, __FILE__). The more specific
# map comes last, since the build folder may sit inside the source folder.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=src>"
                    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
# No time stamps in the PE headers and the export directory.
add_link_options(-Wl,--no-insert-timestamp)
