// Plosvik.dll: the plug-in that the host calendar loads. It binds
// Kelmora.dll and its Getroku at run time and answers the rokuyō label of a
// day as that day's name.

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "host_date.hpp"
#include "rokuyo/getroku.h"  // the type of Getroku only: the library is bound at run time

namespace {

// A one-byte Boolean to the host, returned widened so that the whole of the
// return register is also exactly 0 or 1.
using HostBoolean = std::uint32_t;

constexpr char libraryFileName[] = "Kelmora.dll";

HMODULE libraryHandle = nullptr;
GetrokuFunction getrokuProc = nullptr;
plosvik::DayName dayNameBuffer{};
char dateSeparator = '/';  // read once while the DLL loads

GetrokuFunction lookUpGetroku(HMODULE library)
{
    return reinterpret_cast<GetrokuFunction>(reinterpret_cast<void*>(GetProcAddress(library, "Getroku")));
}

char readDateSeparator()
{
    std::array<char, 2> buffer{};
    const int result = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDATE, buffer.data(), buffer.size());
    return plosvik::dateSeparatorFromLocale(result, buffer);
}

}  // namespace

extern "C" {

// The day name of a host date value: the address of the plug-in's one
// day-name buffer, the same on every call, holding the label until the next
// call that answers non-null. Null when no Getroku is bound, or for a date
// outside the years 1900 to 2020 or a value that is no date at all.
const char* __stdcall getDayName(double hostDate) noexcept
{
    try {
        if (getrokuProc == nullptr) return nullptr;
        const auto dateText = plosvik::dateTextOfHostValue(hostDate, dateSeparator);
        if (!dateText) return nullptr;
        std::array<char, 13> answer{};
        getrokuProc(dateText->data(), answer.data());
        plosvik::copyDayName(answer, dayNameBuffer);
        return dayNameBuffer.data();
    } catch (...) {
        return nullptr;
    }
}

// Always true: the plug-in supplies day names.
HostBoolean __stdcall supportDayName() noexcept { return 1; }

// Releases the bound library, if any, and forgets it and Getroku.
void __stdcall cleanup() noexcept
{
    if (libraryHandle == nullptr) return;
    FreeLibrary(libraryHandle);
    getrokuProc = nullptr;
    libraryHandle = nullptr;
}

// Binds the library at `prefix` followed directly by "Kelmora.dll" (the
// prefix ends in a path separator; empty or null: the bare file name).
// True when the library loaded, whether or not it exports Getroku. A handle
// bound before is replaced, not released.
HostBoolean __stdcall startup2(const char* prefix) noexcept
{
    getrokuProc = nullptr;
    const std::size_t prefixLength = prefix != nullptr ? std::strlen(prefix) : 0;
    const std::unique_ptr<char, decltype(&std::free)> path(
        static_cast<char*>(std::malloc(prefixLength + sizeof libraryFileName)), &std::free);
    if (path != nullptr) {
        if (prefixLength > 0) std::memcpy(path.get(), prefix, prefixLength);
        std::memcpy(path.get() + prefixLength, libraryFileName, sizeof libraryFileName);
    }
    // Without memory for the path nothing can load, as when the load fails.
    libraryHandle = path != nullptr ? LoadLibraryA(path.get()) : nullptr;
    if (libraryHandle == nullptr) return 0;
    getrokuProc = lookUpGetroku(libraryHandle);
    return 1;
}

// Binds the library by bare file name, in the system's search order. A
// failed load forgets the handle but keeps the Getroku found before.
void __stdcall startup() noexcept
{
    libraryHandle = LoadLibraryA(libraryFileName);
    if (libraryHandle != nullptr) getrokuProc = lookUpGetroku(libraryHandle);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) dateSeparator = readDateSeparator();
    return TRUE;
}

}  // extern "C"
