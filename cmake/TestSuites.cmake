# One CTest test per test suite of a GoogleTest binary (named <prefix><Suite>, run with --gtest_filter=<Suite>.*).
# A test per test case starts the binary once per case: with the sanitizers and the game's shared libraries
# that start-up, not the tests, was most of the test run. The suites are listed when ctest starts and the
# list is kept until the binary changes.
set(VANTOR_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesAdd.cmake)

function(vantor_discover_suites target)
  cmake_parse_arguments(ARG "" "PREFIX;WORKING_DIRECTORY;TIMEOUT" "LABELS" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(include_file "${base}_suites_include.cmake")
  set(ctest_file "${base}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(exe [==[$<TARGET_FILE:${target}>]==])
if(EXISTS \"\${exe}\")
  if(NOT EXISTS [==[${ctest_file}]==] OR NOT [==[${ctest_file}]==] IS_NEWER_THAN \"\${exe}\"
     OR NOT [==[${ctest_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    set(VANTOR_SUITES_EXE \"\${exe}\")
    set(VANTOR_SUITES_OUT [==[${ctest_file}]==])
    set(VANTOR_SUITES_PREFIX [==[${ARG_PREFIX}]==])
    set(VANTOR_SUITES_DIR [==[${ARG_WORKING_DIRECTORY}]==])
    set(VANTOR_SUITES_LABELS [==[${ARG_LABELS}]==])
    set(VANTOR_SUITES_TIMEOUT [==[${ARG_TIMEOUT}]==])
    include([==[${VANTOR_TEST_SUITES_SCRIPT}]==])
  endif()
  include([==[${ctest_file}]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
