#pragma once
// The host's date value turned into the date text that Getroku reads, and
// the day name cut out of Getroku's answer: the plug-in's own arithmetic.
// Portable: no Windows in here.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "host_contract.hpp"
#include "rokuyo/getroku.h"

namespace plosvik {

// The day of a host date value, given by the bits of the double, counted
// from the epoch: the value times 86,400,000 as a double multiplication
// rounds it (to nearest, ties to even), rounded to whole milliseconds
// (halves away from zero), then whole days, so that a value less than half
// a millisecond before midnight belongs to the next day. Nothing for a value
// that is not finite or lies more than 10^7 days (some 27,000 years) from
// the epoch. Integer arithmetic only: the caller's floating-point settings
// play no part.
std::optional<std::int32_t> hostDayOfBits(std::uint64_t hostValueBits);

// "YYYY?MM?DD" and a NUL, with the separator at positions 5 and 8, or the
// eight digits alone when the separator is NUL (none), written into `text`;
// false, with nothing written, for dates outside the years of the table,
// for which the plug-in has no day name. Written in place, byte by byte,
// for the reader to read byte by byte.
inline constexpr char noSeparator = '\0';
using DateText = std::array<char, 13>;
bool writeDateText(std::uint64_t hostValueBits, char separator, DateText& text);

// The date separator from GetLocaleInfoA(..., LOCALE_SDATE, buffer, 2):
// its first byte when the call succeeded (NUL, none, for an empty setting),
// "/" when it failed, whatever it left in the buffer.
char dateSeparatorFromLocale(int localeInfoResult, const std::array<char, 2>& buffer);

// The day name from Getroku's answer: the bytes before its first NUL, at
// most four, then a NUL; the fifth byte is always NUL.
using DayName = std::array<char, 5>;
void copyDayName(const GetrokuAnswerBuffer& answer, DayName& dayName);

}  // namespace plosvik
