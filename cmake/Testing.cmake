# What the tests need, found only when they are built (BUILD_TESTING).
# GoogleTest for both builds: the installed one natively, and built from the
# sources that Debian ships (package googletest) for Windows.
if(CMAKE_CROSSCOMPILING)
  set(ROKUYO_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, built for Windows")
  if(NOT EXISTS ${ROKUYO_GOOGLETEST_SOURCES}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${ROKUYO_GOOGLETEST_SOURCES} (Debian's package googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${ROKUYO_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

set(ROKUYO_BUILD_NAME "native" CACHE STRING "Name of this build, the first part of its test names")

# A GoogleTest program whose cases each become a CTest test. Under Wine the
# cases are listed when the tests run, not while building.
# Test names start with the build's name: the same cases run in several builds.
# On Windows GoogleTest starts a thread the first time a thread touches its
# per-thread state (SCOPED_TRACE, or a failure); a program that ends while
# that thread is still starting dies under Wine. So passing cases touch none:
# they name their case in each assertion's message instead of SCOPED_TRACE,
# and the Windows programs' main fails one that ends with a second thread.
function(rokuyo_add_gtest target)
  if(WIN32)
    target_link_libraries(${target} PRIVATE single_thread_gtest_main)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${ROKUYO_BUILD_NAME}.${target}." DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60)
  if(WIN32)
    rokuyo_gtest_cases_require(${target})
  endif()
endfunction()

# A test that runs a Python script with Debian's python3 (which has pefile),
# writing no bytecode into the source tree, with the tests' shared modules
# (tests/support: harness.py, pe_checks.py) on its path.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(ROKUYO_PYTHON_TEST_ENVIRONMENT PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
function(rokuyo_add_python_test name script)
  add_test(NAME ${name} COMMAND ${SYSTEM_PYTHON} ${script} ${ARGN})
  # Its waits last as long as its time limit, which the harness's Deadline
  # reads; a test that needs longer sets both again.
  set(time_limit 900)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${time_limit}
                       ENVIRONMENT "${ROKUYO_PYTHON_TEST_ENVIRONMENT};ROKUYO_TEST_TIMEOUT=${time_limit}")
endfunction()

# Under Wine: the build's prefix and its server, the private prefixes.
include(${CMAKE_CURRENT_LIST_DIR}/WineTests.cmake)
