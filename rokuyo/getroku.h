#pragma once
// The one export of Kelmora.dll.

#include <array>

#ifdef _WIN32
#define ROKUYO_STDCALL __stdcall
#else
#define ROKUYO_STDCALL
#endif

extern "C" {

// Writes the answer for a date text ("YYYY/MM/DD", any separators) into
// `answer`: exactly 12 bytes, the four-byte label in code page 932, ",", the
// leap mark (" " or "*"), the lunar month, "/", the lunar day and a NUL;
// "？？,?--/--" for anything that is no date of the years of the table (1900
// to 2020, or to 2100 in the extended build).
// Reads `dateText` up to its NUL, at most 10 bytes; null reads as empty.
// A null `answer` is left alone.
void ROKUYO_STDCALL Getroku(const char* dateText, char* answer) noexcept;

}

// The type through which the plug-in and the tests call the loaded export.
using GetrokuFunction = decltype(&Getroku);

// The answer buffer that a caller hands Getroku: 13 bytes, the most that any
// library bound as Kelmora.dll may write, NUL included. This one writes 12.
using GetrokuAnswerBuffer = std::array<char, 13>;
