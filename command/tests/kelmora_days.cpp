// Kelmora.dll's answer for every day of the build's years, as the plug-in
// gets it, for the test that compares the command with it: one line a day,
// "YYYY-MM-DD", a tab and Getroku's 12 answer bytes (code page 932, its
// NUL included). Loads the DLL from beside this program.
//   kelmora-days.exe > days.bin

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "rokuyo/getroku.h"
#include "rokuyo/resolution.hpp"
#include "rokuyo/table_years.hpp"
#include "support/windows_export.hpp"
#include "tests/support/date_text.hpp"

int main()
{
    using namespace std::chrono;
    const HMODULE library = LoadLibraryA("Kelmora.dll");
    const auto getroku = library ? support::exportOf<GetrokuFunction>(library, "Getroku") : nullptr;
    if (getroku == nullptr) {
        std::fprintf(stderr, "kelmora-days: no Kelmora.dll with Getroku beside this program\n");
        return 1;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    std::string lines;
    const sys_days first{year{rokuyo::firstTableYear} / January / 1};
    const sys_days last{year{rokuyo::lastTableYear} / December / 31};
    test_support::forEachDay(first, last, [&](sys_days day, const test_support::DateTextBuffer& text) {
        GetrokuAnswerBuffer answer{};
        getroku(text.data(), answer.data());
        std::string date(text.data(), 10);
        date[4] = date[7] = '-';
        lines += date;
        lines += '\t';
        lines.append(answer.data(), rokuyo::answerSize);
        lines += '\n';
        (void)day;
    });
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    FreeLibrary(library);
    return 0;
}
