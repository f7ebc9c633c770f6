#pragma once
// The built Kelmora.dll loaded as the plug-in loads it, and its Getroku as a
// stdcall pointer, for the tests that run under Wine.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "full_range_walk.hpp"  // callGetroku
#include "rokuyo/getroku.h"
#include "support/windows_export.hpp"

namespace rokuyo::test {

class KelmoraDll : public testing::Test {
protected:
    void SetUp() override
    {
        library = LoadLibraryA("Kelmora.dll");
        ASSERT_NE(library, nullptr) << "Kelmora.dll does not load from beside this program";
        getroku = support::exportOf<GetrokuFunction>(library, "Getroku");
        ASSERT_NE(getroku, nullptr) << "Kelmora.dll has no export Getroku";
    }
    void TearDown() override
    {
        if (library != nullptr) FreeLibrary(library);
    }

    // The 12 answer bytes for a date text.
    std::string answerOf(const char* input) { return callGetroku(getroku, input); }

    HMODULE library = nullptr;
    GetrokuFunction getroku = nullptr;
};

}  // namespace rokuyo::test
