# Runs the dump tool with the arguments of one golden case and compares its output byte for
# byte with the stored one. With -DUPDATE=ON it rewrites the stored output instead.
file(READ ${ARGS_FILE} args)
string(STRIP "${args}" args)
separate_arguments(args UNIX_COMMAND "${args}")
string(REGEX REPLACE "\\.args$" ".out" expected_file ${ARGS_FILE})
execute_process(COMMAND ${TOOL} ${args} WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_FILE ${expected_file}.actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dump_analysis ${args} exited with ${status}")
endif()
if(UPDATE)
  file(RENAME ${expected_file}.actual ${expected_file})
  return()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected_file} ${expected_file}.actual
  RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "output differs from ${expected_file}; see ${expected_file}.actual")
endif()
file(REMOVE ${expected_file}.actual)
