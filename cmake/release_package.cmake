# The release package of one architecture, MEQ_QWA-<version>-win32.zip or -win64.zip, laid out
# by the install rules of the "package" component:
#   MEQ_QWA.dll, balloon_bench.exe   stripped
#   MEQ_QWA_settings.exe             the settings program, stripped
#   readme.txt                       Japanese, Shift-JIS (code page 932), CR LF
#   readme_en.txt, LICENSE.txt       English, CR LF
#   MEQ_QWA.ini                      the settings file to copy beside the DLL: Shift-JIS, CR LF
#   sample/200212.MEQ                the sample memo
#   sample/MEQ_QWA.ini               the sample settings file: Shift-JIS, CR LF
#   SHA256SUMS.txt                   written with the zip, for the files above
# The "debug" component holds the debug information of the programs. The target release_zip
# installs both into build/<preset>/release and writes the zip there.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(MEQ_PACKAGE_ARCH win32)
else()
  set(MEQ_PACKAGE_ARCH win64)
endif()
set(MEQ_PACKAGE_NAME "MEQ_QWA-${PROJECT_VERSION}-${MEQ_PACKAGE_ARCH}")
set(release_dir ${PROJECT_BINARY_DIR}/release)
file(MAKE_DIRECTORY ${release_dir}/bin ${release_dir}/text)

# A program without its debug information, which goes into NAME.debug beside it. The program
# names its debug file and that file's CRC in .gnu_debuglink, so that a debugger given both
# resolves a crash address to a function and a line. objcopy and strip write the current time
# into the PE header unless SOURCE_DATE_EPOCH says otherwise: 0 keeps it empty, as the linker
# leaves it.
set(binutils_without_time ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0)
set(release_programs)
set(release_debug_files)
function(meq_split_debug_info target name)
  add_custom_command(
    OUTPUT ${release_dir}/bin/${name} ${release_dir}/bin/${name}.debug
    COMMAND ${binutils_without_time} ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}>
            ${name}.debug
    COMMAND ${binutils_without_time} ${CMAKE_STRIP} --strip-all -o ${name} $<TARGET_FILE:${target}>
    COMMAND ${binutils_without_time} ${CMAKE_OBJCOPY} --add-gnu-debuglink=${name}.debug ${name}
    WORKING_DIRECTORY ${release_dir}/bin
    DEPENDS ${target}
    COMMENT "Stripping ${name}, its debug information into ${name}.debug"
    VERBATIM)
  set(release_programs ${release_programs} ${release_dir}/bin/${name} PARENT_SCOPE)
  set(release_debug_files ${release_debug_files} ${release_dir}/bin/${name}.debug PARENT_SCOPE)
endfunction()
meq_split_debug_info(MEQ_QWA MEQ_QWA.dll)
meq_split_debug_info(balloon_bench balloon_bench.exe)
meq_split_debug_info(MEQ_QWA_settings MEQ_QWA_settings.exe)

# The texts get CR LF line ends and the version here. readme.txt and both settings files are
# kept in UTF-8 in the repository, where they read well in a review, and converted to code page
# 932 at build time; a character that code page 932 lacks fails the build.
foreach(text readme_ja.txt readme_en.txt)
  configure_file(${PROJECT_SOURCE_DIR}/docs/${text} ${release_dir}/text/${text} @ONLY
                 NEWLINE_STYLE CRLF)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${release_dir}/text/LICENSE.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/examples/MEQ_QWA.ini ${release_dir}/text/MEQ_QWA.utf8.ini
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/examples/MEQ_QWA-package.ini
               ${release_dir}/text/package/MEQ_QWA.utf8.ini @ONLY NEWLINE_STYLE CRLF)
function(meq_to_shift_jis from to)
  add_custom_command(
    OUTPUT ${release_dir}/text/${to}
    COMMAND iconv -f UTF-8 -t CP932 -o ${to}.part ${from}
    COMMAND ${CMAKE_COMMAND} -E rename ${to}.part ${to}
    WORKING_DIRECTORY ${release_dir}/text
    DEPENDS ${release_dir}/text/${from}
    COMMENT "Converting ${to} to Shift-JIS"
    VERBATIM)
endfunction()
meq_to_shift_jis(readme_ja.txt readme.txt)
meq_to_shift_jis(MEQ_QWA.utf8.ini MEQ_QWA.ini)
meq_to_shift_jis(package/MEQ_QWA.utf8.ini package/MEQ_QWA.ini)

add_custom_target(release_files ALL
                  DEPENDS ${release_programs} ${release_debug_files} ${release_dir}/text/readme.txt
                          ${release_dir}/text/MEQ_QWA.ini ${release_dir}/text/package/MEQ_QWA.ini)

install(PROGRAMS ${release_programs} DESTINATION . COMPONENT package)
install(FILES ${release_dir}/text/readme.txt ${release_dir}/text/readme_en.txt
              ${release_dir}/text/LICENSE.txt ${release_dir}/text/package/MEQ_QWA.ini
        DESTINATION . COMPONENT package)
install(FILES ${PROJECT_SOURCE_DIR}/examples/sample.MEQ DESTINATION sample RENAME 200212.MEQ
        COMPONENT package)
install(FILES ${release_dir}/text/MEQ_QWA.ini DESTINATION sample COMPONENT package)
install(FILES ${release_debug_files} DESTINATION . COMPONENT debug)

set(stage ${release_dir}/stage/${MEQ_PACKAGE_NAME})
add_custom_target(release_zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${release_dir}/stage ${release_dir}/debug
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --component package --prefix ${stage}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --component debug
          --prefix ${release_dir}/debug
  COMMAND bash ${PROJECT_SOURCE_DIR}/tools/write-release-zip ${PROJECT_SOURCE_DIR} ${stage}
          ${release_dir}/${MEQ_PACKAGE_NAME}.zip
  COMMENT "Writing ${MEQ_PACKAGE_NAME}.zip"
  VERBATIM)
add_dependencies(release_zip release_files)

if(MEQ_BUILD_TESTS)
  add_subdirectory(tests/release)
endif()
