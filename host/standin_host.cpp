// The project's stand-in for the host calendar: prints every day of one
// month with the answer of Getroku from Kelmora.dll.
//   standin-host.exe [YEAR MONTH]

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console_text.hpp"

namespace {

using GetrokuFunction = void(__stdcall*)(const char*, char*);

struct Month {
    int year = 2000;
    unsigned month = 1;
};

bool readMonth(int argc, char** argv, Month& month)
{
    if (argc == 1) return true;
    if (argc != 3) return false;
    char* end = nullptr;
    const long year = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || year < 1 || year > 9999) return false;
    const long number = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || number < 1 || number > 12) return false;
    month = {static_cast<int>(year), static_cast<unsigned>(number)};
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    SetConsoleOutputCP(CP_UTF8);
    Month shown;
    if (!readMonth(argc, argv, shown)) {
        std::fprintf(stderr, "usage: standin-host.exe [YEAR MONTH]\n");
        return 2;
    }

    HMODULE library = LoadLibraryA("Kelmora.dll");
    const auto getroku = library ? reinterpret_cast<GetrokuFunction>(
                                       reinterpret_cast<void*>(GetProcAddress(library, "Getroku")))
                                 : nullptr;
    if (getroku == nullptr) {
        std::fprintf(stderr, "Kelmora.dll or its Getroku export not found\n");
        return 1;
    }

    using namespace std::chrono;
    const year_month_day_last lastDay{year{shown.year} / month{shown.month} / last};
    for (unsigned day = 1; day <= static_cast<unsigned>(lastDay.day()); ++day) {
        char dateText[16];
        std::snprintf(dateText, sizeof dateText, "%04d/%02u/%02u", shown.year, shown.month, day);
        char answer[13] = {};
        getroku(dateText, answer);
        std::printf("%s  %s\n", dateText, utf8FromCodePage932(answer).c_str());
    }
    FreeLibrary(library);
    return 0;
}
