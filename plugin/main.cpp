// Plosvik.dll: the plug-in that the host calendar loads. It binds
// Kelmora.dll and its Getroku at run time and answers the rokuyō label of a
// day as that day's name. The exports are declared in plosvik.h.

#include <windows.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "host_date.hpp"
#include "plosvik.h"
#include "rokuyo/getroku.h"  // the type of Getroku only: the library is bound at run time
#include "support/windows_export.hpp"

namespace {

constexpr char libraryFileName[] = "Kelmora.dll";

HMODULE libraryHandle = nullptr;
GetrokuFunction getrokuProc = nullptr;
plosvik::DayName dayNameBuffer{};
char dateSeparator = '/';  // read once while the DLL loads

GetrokuFunction lookUpGetroku(HMODULE library) { return support::exportOf<GetrokuFunction>(library, "Getroku"); }

char readDateSeparator()
{
    std::array<char, 2> buffer{};
    const int result = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDATE, buffer.data(), buffer.size());
    return plosvik::dateSeparatorFromLocale(result, buffer);
}

}  // namespace

extern "C" {

// The host value is read by its bits alone: no floating-point instruction
// runs, so the caller's control words and flags cannot matter or change.
const char* __stdcall getDayName(double hostDate) noexcept
{
    const GetrokuFunction getroku = getrokuProc;  // read once: the call uses what the test saw
    if (getroku == nullptr) return nullptr;
    plosvik::DateText dateText;
    if (!plosvik::writeDateText(std::bit_cast<std::uint64_t>(hostDate), dateSeparator, dateText)) return nullptr;
    GetrokuAnswerBuffer answer{};
    getroku(dateText.data(), answer.data());
    plosvik::copyDayName(answer, dayNameBuffer);
    return dayNameBuffer.data();
}

plosvik::HostBoolean __stdcall supportDayName() noexcept { return 1; }

void __stdcall cleanup() noexcept
{
    if (libraryHandle == nullptr) return;
    FreeLibrary(libraryHandle);
    getrokuProc = nullptr;
    libraryHandle = nullptr;
}

plosvik::HostBoolean __stdcall startup2(const char* prefix) noexcept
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
