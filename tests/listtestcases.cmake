# Run after a split test program is built (cmake -P): asks the program for
# its test functions (SPLIT=FUNCTIONS) or their data rows (SPLIT=ROWS) and
# writes OUTPUT, the CTest entries that run each one on its own:
# "<name>:<function>" or "<name>:<function>:<row>", each with a writable
# root of its own. Given: EXECUTABLE, NAME, SPLIT, OUTPUT, HOME_ROOT,
# ENVIRONMENT (a list), TIMEOUT.

set(listing_env QT_QPA_PLATFORM=offscreen ORVIK7XX_HOME=${HOME_ROOT}/${NAME}-listing)
if(SPLIT STREQUAL "ROWS")
  set(listing_option -datatags)
else()
  set(listing_option -functions)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${listing_env} ${EXECUTABLE} ${listing_option}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${NAME} did not list its tests (${listed}):\n${listing_errors}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases "")
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    continue()
  endif()
  if(SPLIT STREQUAL "ROWS")
    # "<class> <function>[ <row>]"; a row may hold blanks.
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
      continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(row "${CMAKE_MATCH_3}")
  else()
    # "<function>()"
    if(NOT line MATCHES "^([A-Za-z0-9_]+)\\(\\)$")
      continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    set(row "")
  endif()
  if(row STREQUAL "")
    list(APPEND cases "${function}")
  else()
    list(APPEND cases "${function}:${row}")
  endif()
endforeach()
if(NOT cases)
  message(FATAL_ERROR "${NAME} listed no tests:\n${listing}")
endif()

set(script "# Written by tests/listtestcases.cmake from ${NAME}; do not edit.\n")
set(index 0)
foreach(case IN LISTS cases)
  math(EXPR index "${index} + 1")
  set(test_name "${NAME}:${case}")
  # A row name is an argument of its own: quotes and backslashes escaped.
  string(REPLACE "\\" "\\\\" quoted "${case}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted_name "${test_name}")
  string(REPLACE "\"" "\\\"" quoted_name "${quoted_name}")
  # A list in one quoted argument: the property takes its items.
  set(environment ${ENVIRONMENT} ORVIK7XX_HOME=${HOME_ROOT}/${NAME}/${index})
  string(APPEND script "add_test(\"${quoted_name}\" \"${EXECUTABLE}\" \"${quoted}\")\n")
  string(APPEND script "set_tests_properties(\"${quoted_name}\" PROPERTIES ENVIRONMENT \"${environment}\"")
  if(TIMEOUT)
    string(APPEND script " TIMEOUT ${TIMEOUT}")
  endif()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
