# GoogleTest for both builds: the installed one natively, and built from the
# sources that Debian ships (package googletest) for Windows.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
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
