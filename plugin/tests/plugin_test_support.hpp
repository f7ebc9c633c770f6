#pragma once
// What the plug-in's tests under Wine share: Plosvik.dll loaded as a host
// loads it, its exports, the folders of the real and the stand-in
// libraries, and host date values.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "plugin/host_contract.hpp"
#include "plugin/plosvik_exports.hpp"
#include "support/program_directory.hpp"
#include "rokuyo/getroku.h"
#include "rokuyo/tests/answer_cases.hpp"
#include "support/windows_export.hpp"

namespace plosvik::test {

using support::exportOf;

// This program runs from bin\plugin-tests\, which holds Plosvik.dll but no
// Kelmora.dll. bin\ holds the real Kelmora.dll, and the fixtures lie in
// bin\fixtures\NAME\.
inline std::string binDirectory()
{
    const std::string own = support::programDirectory();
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

inline double hostValueOf(std::chrono::year_month_day date) { return plosvik::hostValueOf(std::chrono::sys_days{date}); }

inline std::string labelBytesOf(std::string_view utf8Label)
{
    return rokuyo::test::answerBytes(utf8Label, "").substr(0, 4);
}

// A day name as text, or "null".
inline std::string textOf(const char* dayName) { return dayName ? std::string(dayName) : "null"; }

// Plosvik.dll freshly loaded in a process in which Kelmora.dll is not: the
// state in which a host finds them, with its five exports as members. The
// cases bind, release and keep references as they test, so a process serves
// one case, or several that leave the library unloaded; a case that finds
// another's leftovers fails at once, saying so. CTest runs each case in a
// process of its own.
class PluginDll : public testing::Test, protected plosvik::PluginExports {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetModuleHandleA("Plosvik.dll"), nullptr)
            << "Plosvik.dll is already loaded in this process; run this case in a process of its own";
        ASSERT_FALSE(kelmoraIsLoaded())
            << "an earlier case left Kelmora.dll loaded in this process; run this case in a process of its own "
               "(--gtest_filter), as CTest does";
        module = LoadLibraryA("Plosvik.dll");
        ASSERT_NE(module, nullptr);
        const auto exports = plosvik::lookUpPluginExports(module);
        ASSERT_TRUE(exports);
        static_cast<plosvik::PluginExports&>(*this) = *exports;
        ASSERT_EQ(getDayName(2.0), nullptr) << "the freshly loaded plug-in is already bound";
    }

    // Unloading the plug-in releases nothing of Kelmora.dll: what a case
    // bound and did not release stays loaded.
    void TearDown() override
    {
        if (module != nullptr) FreeLibrary(module);
    }

    HMODULE module = nullptr;
};

}  // namespace plosvik::test
