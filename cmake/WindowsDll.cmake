# The project's Windows DLLs: undecorated exports at the ordinals of their
# .def file, the compiler's runtime linked in, stripped, without exception
# machinery, and the same bytes from every build of the same sources (no
# link timestamp). The linker map beside each DLL lets its check see what
# was linked in.
function(rokuyo_windows_dll target def_file)
  target_sources(${target} PRIVATE ${def_file})
  target_compile_options(${target} PRIVATE ${ROKUYO_NO_EXCEPTIONS})
  target_link_options(${target} PRIVATE -Wl,--kill-at -Wl,--gc-sections -Wl,--no-insert-timestamp -s
                      -Wl,-Map,$<TARGET_FILE:${target}>.map)
  set_target_properties(${target} PROPERTIES PREFIX "")
endfunction()
