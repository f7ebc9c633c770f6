# A text for users of Windows, as Notepad shows it also before Windows 10
# (1903): a template configured with @VARIABLES@, written as UTF-8 with a
# byte-order mark and CRLF line ends throughout. Written only when it
# changes, so that what is made from it is not made again.
function(rokuyo_write_users_text template output)
  file(READ ${template} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${output}.new "${byte_order_mark}${text}")
  configure_file(${output}.new ${output} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
endfunction()
