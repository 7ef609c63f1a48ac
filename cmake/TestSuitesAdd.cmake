# Run by ctest (see TestSuites.cmake): lists the binary's suites and writes one add_test per suite.
execute_process(COMMAND "${VANTOR_SUITES_EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${VANTOR_SUITES_DIR}" TIMEOUT 60
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${VANTOR_SUITES_EXE} failed (${rc}):\n${listing}\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(count 0)
foreach(line IN LISTS lines)
  # A suite line starts at column 0 and ends its name with '.', a typed suite's comment after it.
  if(line MATCHES "^([^ #]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    set(name "${VANTOR_SUITES_PREFIX}${suite}")
    string(APPEND script "add_test([==[${name}]==] [==[${VANTOR_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${VANTOR_SUITES_DIR}]==] "
      "LABELS [==[${VANTOR_SUITES_LABELS}]==] TIMEOUT ${VANTOR_SUITES_TIMEOUT})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${VANTOR_SUITES_EXE} lists no test suite:\n${listing}")
endif()
file(WRITE "${VANTOR_SUITES_OUT}" "${script}")
