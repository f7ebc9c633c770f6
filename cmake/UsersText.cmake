# A template's text with its @VARIABLES@ replaced, in the variable named
# TEXT_VARIABLE; a variable that is not defined fails the configuring (it
# would leave a gap in the text). NAME names the template in the message.
function(rokuyo_configure_text name text_variable)
  # Its own names start with configure_, apart from those of the templates.
  string(REGEX MATCHALL "@[A-Za-z_][A-Za-z0-9_]*@" configure_references "${${text_variable}}")
  foreach(configure_reference IN LISTS configure_references)
    string(REGEX REPLACE "^@(.*)@$" "\\1" configure_variable ${configure_reference})
    if(NOT DEFINED ${configure_variable})
      message(FATAL_ERROR "${name} names ${configure_reference}, which the build does not define")
    endif()
  endforeach()
  string(CONFIGURE "${${text_variable}}" configure_text @ONLY)
  set(${text_variable} "${configure_text}" PARENT_SCOPE)
endfunction()

# A file configured as rokuyo_configure_text does, into OUTPUT.
function(rokuyo_configure_file template output)
  file(READ ${template} text)
  rokuyo_configure_text(${template} text)
  file(WRITE ${output}.new "${text}")
  configure_file(${output}.new ${output} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
endfunction()

# A text for users of Windows, as Notepad shows it also before Windows 10
# (1903): a template configured with @VARIABLES@, written as UTF-8 with a
# byte-order mark and CRLF line ends throughout. Written only when it
# changes, so that what is made from it is not made again.
function(rokuyo_write_users_text template output)
  file(READ ${template} text)
  rokuyo_configure_text(${template} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byte_order_mark)
  file(WRITE ${output}.new "${byte_order_mark}${text}")
  configure_file(${output}.new ${output} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
endfunction()
