# The project's Windows DLLs: undecorated exports at the ordinals of their
# .def file, the compiler's runtime linked in, stripped, without exception
# machinery or floating-point instructions (not even the runtime's reset of
# the x87 for new threads), and the same bytes from every build of the same
# sources (no link timestamp). The linker map beside each DLL lets its check
# see what was linked in.
function(rokuyo_windows_dll target def_file)
  target_sources(${target} PRIVATE ${def_file} ${PROJECT_SOURCE_DIR}/support/no_fpu_reset.cpp)
  target_compile_options(${target} PRIVATE ${ROKUYO_DLL_CODE_OPTIONS})
  target_link_options(${target} PRIVATE -Wl,--kill-at -Wl,--gc-sections -Wl,--no-insert-timestamp -s
                      -Wl,-Map,$<TARGET_FILE:${target}>.map)
  set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
