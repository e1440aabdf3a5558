# meq_memcheck_programs(PROGRAMS <target>... ARGUMENTS <argument>...): the test programs that the
# valgrind memcheck stage of tools/test-all runs, in this order, each with the arguments given.
# They are written to <build>/memcheck-programs.tsv, one line each: the program's path, then its
# arguments, separated by tabs.
include_guard(GLOBAL)

function(meq_memcheck_programs)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "PROGRAMS;ARGUMENTS")
  list(JOIN arg_ARGUMENTS "\t" arguments)
  set(lines "")
  foreach(program IN LISTS arg_PROGRAMS)
    string(APPEND lines "$<TARGET_FILE:${program}>\t${arguments}\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/memcheck-programs.tsv CONTENT "${lines}")
endfunction()
