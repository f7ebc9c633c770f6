# The project's licence as its LICENSE file states it, for what names it
# (the command's --version, the Debian copyright file):
#   ROKUYO_COPYRIGHT       "2026 The Rokuyo authors", as the LICENSE's
#                          copyright line has it after "Copyright (c)"
#   ROKUYO_LICENCE_TEXT    the text after that line, its paragraphs joined
#                          into lines and blank lines as they are
set(ROKUYO_LICENCE_FILE ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${ROKUYO_LICENCE_FILE} copyright_line REGEX "^Copyright \\(c\\) ")
list(LENGTH copyright_line copyright_lines)
if(NOT copyright_lines EQUAL 1)
  message(FATAL_ERROR "${ROKUYO_LICENCE_FILE} needs one line 'Copyright (c) YEAR HOLDER'")
endif()
string(REGEX REPLACE "^Copyright \\(c\\) " "" ROKUYO_COPYRIGHT "${copyright_line}")
file(READ ${ROKUYO_LICENCE_FILE} licence)
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]*\n\n" "" ROKUYO_LICENCE_TEXT "${licence}")
string(REGEX REPLACE "\n+$" "" ROKUYO_LICENCE_TEXT "${ROKUYO_LICENCE_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROKUYO_LICENCE_FILE})
unset(copyright_line)
unset(copyright_lines)
unset(licence)
