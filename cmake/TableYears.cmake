# The first and last year that a month-start table's header states beside
# its records ("inline constexpr std::int32_t <Name>FirstYear = 1900;"), into
# <prefix>_FIRST_TABLE_YEAR and <prefix>_LAST_TABLE_YEAR; a changed header
# configures the build again.
function(rokuyo_read_table_years header name prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines REGEX "^inline constexpr std::int32_t ${name}(First|Last)Year = ")
  foreach(which First Last)
    if(NOT lines MATCHES "${name}${which}Year = ([0-9]+)")
      message(FATAL_ERROR "${header} states no ${name}${which}Year")
    endif()
    string(TOUPPER ${which} upper)
    set(${prefix}_${upper}_TABLE_YEAR ${CMAKE_MATCH_1} PARENT_SCOPE)
  endforeach()
endfunction()
