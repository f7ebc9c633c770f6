# ROKUYO_RELEASE_TIME: midnight UTC of the release date ROKUYO_RELEASE_DATE
# ("YYYY-MM-DD") in seconds since 1970, for the fixed times of what the
# release writes (the archives' file times).
if(NOT ROKUYO_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "ROKUYO_RELEASE_DATE is YYYY-MM-DD, not '${ROKUYO_RELEASE_DATE}'")
endif()
# Days from 1970-01-01 by the civil calendar, in integers (years from March).
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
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
math(EXPR ROKUYO_RELEASE_TIME "${days} * 86400")
unset(year)
unset(month)
unset(day)
unset(era)
unset(year_of_era)
unset(day_of_year)
unset(day_of_era)
unset(days)
