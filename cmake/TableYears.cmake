# The first and last year that a month-start table's header states beside
# its records ("inline constexpr std::int32_t <Name>FirstYear = 1900;"), into
# <prefix>_FIRST_YEAR and <prefix>_LAST_YEAR; a changed header configures
# the build again.
function(rokuyo_read_table_years header name prefix)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} lines REGEX "^inline constexpr std::int32_t ${name}(First|Last)Year = ")
  foreach(which First Last)
    if(NOT lines MATCHES "${name}${which}Year = ([0-9]+)")
      message(FATAL_ERROR "${header} states no ${name}${which}Year")
    endif()
    string(TOUPPER ${which} upper)
    set(${prefix}_${upper}_YEAR ${CMAKE_MATCH_1} PARENT_SCOPE)
  endforeach()
endfunction()

# Both tables' years, as ROKUYO_LISTING_FIRST_YEAR, ROKUYO_LISTING_LAST_YEAR,
# ROKUYO_EXTENDED_FIRST_YEAR and ROKUYO_EXTENDED_LAST_YEAR.
macro(rokuyo_read_both_tables_years source_dir)
  rokuyo_read_table_years(${source_dir}/rokuyo/tables/listing.hpp Listing ROKUYO_LISTING)
  rokuyo_read_table_years(${source_dir}/rokuyo/tables/extended.hpp Extended ROKUYO_EXTENDED)
endmacro()

# As a script, the years for the Makefile:
#   cmake -DTABLE=listing|extended -P cmake/TableYears.cmake   prints "FIRST LAST"
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  rokuyo_read_both_tables_years(${source_dir})
  string(TOUPPER "${TABLE}" table)
  if(NOT table MATCHES "^(LISTING|EXTENDED)$")
    message(FATAL_ERROR "TABLE is listing or extended, not '${TABLE}'")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${ROKUYO_${table}_FIRST_YEAR} ${ROKUYO_${table}_LAST_YEAR}")
endif()
