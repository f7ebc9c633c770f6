#pragma once
// What the plug-in's tests under Wine share: Plosvik.dll loaded as a host
// loads it, its exports as correctly typed stdcall pointers, the folders of
// the real and the stand-in libraries, and host date values.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "rokuyo/tests/answer_cases.hpp"

namespace plosvik::test {

using GetDayName = const char*(__stdcall*)(double);
using SupportDayName = bool(__stdcall*)();
using Cleanup = void(__stdcall*)();
using Startup2 = bool(__stdcall*)(const char*);
using Startup = void(__stdcall*)();
// The Booleans read as the whole 32-bit return register.
using SupportDayNameWord = std::uint32_t(__stdcall*)();
using Startup2Word = std::uint32_t(__stdcall*)(const char*);
using GetrokuFunction = void(__stdcall*)(const char*, char*);

template <typename Function>
Function exportOf(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The folder of this program, with a trailing "\": bin\plugin-tests\, which
// holds Plosvik.dll but no Kelmora.dll.
inline std::string programDirectory()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string directory(path);
    return directory.substr(0, directory.find_last_of('\\') + 1);
}

// bin\, where the real Kelmora.dll lies; the fixtures lie in bin\fixtures\NAME\.
inline std::string binDirectory()
{
    const std::string own = programDirectory();
    return own.substr(0, own.find_last_of('\\', own.size() - 2) + 1);
}

inline std::string fixtureDirectory(const std::string& name) { return binDirectory() + "fixtures\\" + name + "\\"; }

inline bool kelmoraIsLoaded() { return GetModuleHandleA("Kelmora.dll") != nullptr; }

inline std::string loadedKelmoraPath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(GetModuleHandleA("Kelmora.dll"), path, MAX_PATH);
    return path;
}

inline double hostValueOf(std::chrono::year_month_day date)
{
    using namespace std::chrono;
    return static_cast<double>((sys_days{date} - sys_days{1899y / December / 30}).count());
}

inline std::string labelBytesOf(std::string_view utf8Label)
{
    return rokuyo::test::answerBytes(utf8Label, "").substr(0, 4);
}

// A day name as text, or "null".
inline std::string textOf(const char* dayName) { return dayName ? std::string(dayName) : "null"; }

class PluginDll : public testing::Test {
protected:
    void SetUp() override
    {
        module = LoadLibraryA("Plosvik.dll");
        ASSERT_NE(module, nullptr);
        getDayName = exportOf<GetDayName>(module, "getDayName");
        supportDayName = exportOf<SupportDayName>(module, "supportDayName");
        supportDayNameWord = exportOf<SupportDayNameWord>(module, "supportDayName");
        cleanup = exportOf<Cleanup>(module, "cleanup");
        startup2 = exportOf<Startup2>(module, "startup2");
        startup2Word = exportOf<Startup2Word>(module, "startup2");
        startup = exportOf<Startup>(module, "startup");
        ASSERT_TRUE(getDayName && supportDayName && cleanup && startup2 && startup);
    }

    HMODULE module = nullptr;
    GetDayName getDayName = nullptr;
    SupportDayName supportDayName = nullptr;
    SupportDayNameWord supportDayNameWord = nullptr;
    Cleanup cleanup = nullptr;
    Startup2 startup2 = nullptr;
    Startup2Word startup2Word = nullptr;
    Startup startup = nullptr;
};

}  // namespace plosvik::test
