# The release's fixed time: midnight UTC of a date "YYYY-MM-DD" in seconds
# since 1970, for the times of what the release writes (the archives' file
# times).

# Days from 1970-01-01 to the civil date YEAR-MONTH-DAY, in integers (years
# counted from March, so that a leap day ends its year), into OUT.
function(rokuyo_days_from_civil year month day out)
  math(EXPR year "${year}")
  math(EXPR month "${month}")
  math(EXPR day "${day}")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")                                          # [0, 399]
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")                           # [0, 365]
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# Midnight UTC of DATE ("YYYY-MM-DD") in seconds since 1970, into OUT.
function(rokuyo_release_time date out)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "the release date is YYYY-MM-DD, not '${date}'")
  endif()
  rokuyo_days_from_civil(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} days)
  math(EXPR seconds "${days} * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The arithmetic checked against CMake's own calendar: each date, turned
# into its time and formatted back in UTC, is the same date. Leap days,
# the ends of centuries and 1970 itself, and the release date.
function(rokuyo_check_release_time)
  set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
  foreach(date IN ITEMS 1970-01-01 1999-12-31 2000-02-29 2000-03-01 2024-02-29 2100-02-28 2100-03-01 ${ARGN})
    rokuyo_release_time(${date} seconds)
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP back "%Y-%m-%d %H:%M:%S" UTC)
    if(NOT back STREQUAL "${date} 00:00:00")
      message(FATAL_ERROR "the release time of ${date} is ${seconds} s, which is ${back} UTC")
    endif()
  endforeach()
  set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")
  if(saved_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
endfunction()
