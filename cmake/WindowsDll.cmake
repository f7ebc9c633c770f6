# The project's Windows DLLs: undecorated exports at the ordinals of their
# .def file, the compiler's runtime linked in, stripped.
#
# They link the runtime of the win32 thread model: they start no thread, and
# the posix model's runtime would add its pthread emulation. The test
# programs keep the posix model, which GoogleTest needs.
execute_process(COMMAND i686-w64-mingw32-g++-win32 -print-libgcc-file-name
                OUTPUT_VARIABLE win32_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET win32_libgcc PARENT_PATH ROKUYO_WIN32_RUNTIME_DIR)

function(rokuyo_windows_dll target def_file)
  target_sources(${target} PRIVATE ${def_file} ${PROJECT_SOURCE_DIR}/support/terminate_handler.cpp)
  target_link_directories(${target} BEFORE PRIVATE ${ROKUYO_WIN32_RUNTIME_DIR})
  target_link_options(${target} PRIVATE -Wl,--kill-at -Wl,--gc-sections -s)
  set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
