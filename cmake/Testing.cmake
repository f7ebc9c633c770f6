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
function(rokuyo_add_gtest target)
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  gtest_discover_tests(${target} TEST_PREFIX "${ROKUYO_BUILD_NAME}.${target}." DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60)
endfunction()

# A test that runs a Python script with Debian's python3 (which has pefile),
# writing no bytecode into the source tree.
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
function(rokuyo_add_python_test name script)
  add_test(NAME ${name} COMMAND ${SYSTEM_PYTHON} ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endfunction()

# Tests that run under Wine in a prefix of their own (they change the
# user's settings, or start Wine under another locale, which it writes into
# the prefix) copy one template, booted once per build by a fixture test:
# `ctest -R` on one of them boots it first too.
if(WIN32)
  set(ROKUYO_WINE_PREFIX_TEMPLATE ${CMAKE_BINARY_DIR}/wineprefix-template)
  set(ROKUYO_PRIVATE_PREFIX_FIXTURE ${ROKUYO_BUILD_NAME}.private_wine_prefix)
  add_test(NAME ${ROKUYO_BUILD_NAME}.wine_prefix_template
           COMMAND ${PROJECT_SOURCE_DIR}/cmake/boot_wine_prefix.sh ${ROKUYO_WINE_PREFIX_TEMPLATE})
  set_tests_properties(${ROKUYO_BUILD_NAME}.wine_prefix_template PROPERTIES
                       FIXTURES_SETUP ${ROKUYO_PRIVATE_PREFIX_FIXTURE} ENVIRONMENT LC_ALL=C.UTF-8)
endif()

# Runs the named tests in a copy of the template (through
# cmake/run_in_private_prefix.sh, which finds it in WINE_PREFIX_TEMPLATE).
function(rokuyo_in_private_prefix)
  foreach(test_name IN LISTS ARGN)
    set_property(TEST ${test_name} APPEND PROPERTY FIXTURES_REQUIRED ${ROKUYO_PRIVATE_PREFIX_FIXTURE})
    set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT WINE_PREFIX_TEMPLATE=${ROKUYO_WINE_PREFIX_TEMPLATE})
  endforeach()
endfunction()
