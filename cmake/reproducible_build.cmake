# The Windows programs depend on their sources only: the same commit built in another folder, at
# another time, gives the same bytes.
# No build folder in the binaries: wherever the compiler records a path (debug information,
# __FILE__), the source folder is written as /meq_qwa and the build folder as /meq_qwa-build
# (in a debugger: set substitute-path /meq_qwa <the checkout>). The more specific map comes
# last, since the build folder may sit inside the source folder.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/meq_qwa>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=/meq_qwa-build>")
# No time stamps in the PE headers and the export directory.
add_link_options(-Wl,--no-insert-timestamp)
