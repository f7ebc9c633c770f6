#include "getroku.h"

#include "resolution.hpp"

extern "C" void ROKUYO_STDCALL Getroku(const char* dateText, char* answer) noexcept
{
    if (answer == nullptr) return;
    rokuyo::writeAnswer(dateText, answer);
}
