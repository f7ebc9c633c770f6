# Cross build for 32-bit Windows with mingw-w64; tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# One thread model for everything, headers and runtime alike: the posix
# model, since GoogleTest needs std::mutex, which the win32 model lacks. The
# DLLs start no thread and take no lock, so none of it is linked into them.
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Plain i686 code: the DLLs run inside a host on whatever CPU it has, which
# may lack SSE2. Test programs whose floating-point oracle must round as the
# native build does add ROKUYO_SSE2_DOUBLES themselves. The compiler's
# runtime is linked in, so that the binaries need only system DLLs.
set(ROKUYO_SSE2_DOUBLES -msse2 -mfpmath=sse)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
