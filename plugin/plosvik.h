#pragma once
// The five exports of Plosvik.dll, declared once: main.cpp defines them with
// these types, and the stand-in hosts, the benchmark and the tests call the
// loaded DLL through pointers of the same types. All are stdcall.
//
// Threads: the exports are called one at a time, from one thread or one
// after another, as the host calendar calls them. They share the bound
// library, its Getroku and the one day-name buffer, and take no lock: two
// calls that overlap could write the buffer at once, and a cleanup during a
// getDayName could unload the library under it. The text that getDayName
// returns stays as it is until the next getDayName that answers non-null.

#include <cstdint>

namespace plosvik {
// A one-byte Boolean to the host, returned widened so that the whole of the
// return register is also exactly 0 or 1.
using HostBoolean = std::uint32_t;
}  // namespace plosvik

extern "C" {

// The day name of a host date value (days since 1899-12-30, the fraction
// being the time of day): the address of the plug-in's one day-name buffer,
// the same on every call, holding the label until the next call that
// answers non-null. Null when no Getroku is bound, or for a date outside
// the years of the table or a value that is no date at all.
const char* __stdcall getDayName(double hostDate) noexcept;

// Always true: the plug-in supplies day names.
plosvik::HostBoolean __stdcall supportDayName() noexcept;

// Releases the bound library, if any, and forgets it and Getroku.
void __stdcall cleanup() noexcept;

// Binds the library at `prefix` followed directly by "Kelmora.dll" (the
// prefix ends in a path separator; empty or null: the bare file name).
// True when the library loaded, whether or not it exports Getroku. A handle
// bound before is replaced, not released.
plosvik::HostBoolean __stdcall startup2(const char* prefix) noexcept;

// Binds the library by bare file name, in the system's search order. A
// failed load forgets the handle but keeps the Getroku found before.
void __stdcall startup() noexcept;

}  // extern "C"

namespace plosvik {
using GetDayNameFunction = decltype(&getDayName);
using SupportDayNameFunction = decltype(&supportDayName);
using CleanupFunction = decltype(&cleanup);
using Startup2Function = decltype(&startup2);
using StartupFunction = decltype(&startup);
}  // namespace plosvik
