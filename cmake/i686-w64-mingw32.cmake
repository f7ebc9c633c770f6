# The platform of the Windows build: 32-bit Windows, by mingw-w64; its
# programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# One thread model for everything, headers and runtime alike: the posix
# model, since GoogleTest needs std::mutex, which the win32 model lacks. The
# DLLs start no thread and take no lock, so none of it is linked into them.
foreach(tool_and_program IN ITEMS "C_COMPILER;i686-w64-mingw32-gcc-posix;gcc-mingw-w64-i686-posix"
                                  "CXX_COMPILER;i686-w64-mingw32-g++-posix;g++-mingw-w64-i686-posix"
                                  "RC_COMPILER;i686-w64-mingw32-windres;binutils-mingw-w64-i686")
  list(GET tool_and_program 0 tool)
  list(GET tool_and_program 1 program)
  list(GET tool_and_program 2 debian_package)
  find_program(ROKUYO_MINGW_${tool} ${program})
  if(NOT ROKUYO_MINGW_${tool})
    message(FATAL_ERROR "No ${program} for the Windows build: Debian's package ${debian_package} "
                        "(scripts/install-deps.sh installs it)")
  endif()
  set(CMAKE_${tool} ${ROKUYO_MINGW_${tool}})
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
