# How the tests of a Windows build run under Wine. A Wine server exits a few
# seconds after its last program, and a program that starts at that moment
# loses it ("recvmsg: Connection reset by peer"); so every prefix the tests
# use keeps one persistent server for as long as they use it:
# - the build's own prefix (build/NAME/wineprefix, booted on first use), whose
#   server a fixture starts before the first test that runs a Windows program
#   there and ends after the last; each such test requires the fixture;
# - the copies of a template prefix for the tests that need a prefix of their
#   own, each run through cmake/run_in_private_prefix.sh, which keeps one
#   server for the copy.
if(NOT WIN32)
  return()
endif()

set(ROKUYO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(ROKUYO_WINE_SERVER_FIXTURE ${ROKUYO_BUILD_NAME}.wine_server)
# cmake/wine-run.sh in the build's prefix: what the tests run Windows
# programs with (and list GoogleTest cases with).
set(ROKUYO_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run.sh)
file(WRITE ${ROKUYO_WINE_RUN} "#!/bin/sh\n# cmake/wine-run.sh in this build's Wine prefix.\n"
                              "WINEPREFIX='${ROKUYO_WINE_PREFIX}' exec '${PROJECT_SOURCE_DIR}/cmake/wine-run.sh' \"$@\"\n")
file(CHMOD ${ROKUYO_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                          WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ROKUYO_WINE_RUN})

add_test(NAME ${ROKUYO_BUILD_NAME}.wine_server_start
         COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine_server.sh start ${ROKUYO_WINE_PREFIX})
add_test(NAME ${ROKUYO_BUILD_NAME}.wine_server_end
         COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine_server.sh end ${ROKUYO_WINE_PREFIX})
set_tests_properties(${ROKUYO_BUILD_NAME}.wine_server_start PROPERTIES
                     FIXTURES_SETUP ${ROKUYO_WINE_SERVER_FIXTURE} ENVIRONMENT LC_ALL=C.UTF-8)
set_tests_properties(${ROKUYO_BUILD_NAME}.wine_server_end PROPERTIES FIXTURES_CLEANUP ${ROKUYO_WINE_SERVER_FIXTURE})

# The template the private prefixes copy, booted afresh once per run by a
# fixture: `ctest -R` on one of their tests boots it first too.
set(ROKUYO_WINE_PREFIX_TEMPLATE ${CMAKE_BINARY_DIR}/wineprefix-template)
set(ROKUYO_PRIVATE_PREFIX_FIXTURE ${ROKUYO_BUILD_NAME}.private_wine_prefix)
add_test(NAME ${ROKUYO_BUILD_NAME}.wine_prefix_template
         COMMAND ${PROJECT_SOURCE_DIR}/cmake/boot_wine_prefix.sh ${ROKUYO_WINE_PREFIX_TEMPLATE})
set_tests_properties(${ROKUYO_BUILD_NAME}.wine_prefix_template PROPERTIES
                     FIXTURES_SETUP ${ROKUYO_PRIVATE_PREFIX_FIXTURE} ENVIRONMENT LC_ALL=C.UTF-8)

# A test whose command runs in a copy of the template, with one Wine server
# of its own (its Windows programs run through cmake/wine-run.sh, which
# takes that prefix); with DISPLAY also a private Xvfb.
#   rokuyo_add_private_prefix_test(NAME [DISPLAY] COMMAND ... [ENVIRONMENT VAR=VALUE...])
function(rokuyo_add_private_prefix_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "DISPLAY" "" "COMMAND;ENVIRONMENT")
  set(display_option)
  if(test_DISPLAY)
    set(display_option --display)
  endif()
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/run_in_private_prefix.sh ${display_option} ${test_COMMAND})
  # The test's waits last as long as its time limit (the harness's
  # Deadline reads it), which a loaded machine may need whole.
  set(time_limit 900)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${ROKUYO_PRIVATE_PREFIX_FIXTURE} TIMEOUT ${time_limit}
                       ENVIRONMENT
                       "WINE_PREFIX_TEMPLATE=${ROKUYO_WINE_PREFIX_TEMPLATE};ROKUYO_TEST_TIMEOUT=${time_limit};${test_ENVIRONMENT}")
endfunction()

# The cases of a GoogleTest program, found when the tests run, require the
# build's server (and the other fixtures named). Set when CTest reads them,
# since gtest_discover_tests passes no list as a property value.
#   rokuyo_gtest_cases_require(TARGET [FIXTURE...])
function(rokuyo_gtest_cases_require target)
  set(fixtures ${ROKUYO_WINE_SERVER_FIXTURE} ${ARGN})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_fixtures.cmake)
  file(WRITE ${script} "if(${target}_TESTS)\n"
                       "  set_tests_properties(\${${target}_TESTS} PROPERTIES FIXTURES_REQUIRED \"${fixtures}\")\n"
                       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# Tests that run Windows programs in the build's prefix (through
# ROKUYO_WINE_RUN) need its server.
function(rokuyo_under_wine)
  foreach(test_name IN LISTS ARGN)
    set_property(TEST ${test_name} APPEND PROPERTY FIXTURES_REQUIRED ${ROKUYO_WINE_SERVER_FIXTURE})
  endforeach()
endfunction()
