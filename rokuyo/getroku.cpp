#include "getroku.h"

#include <cstring>

#include "resolution.hpp"

extern "C" void ROKUYO_STDCALL Getroku(const char* dateText, char* answer) noexcept
{
    if (answer == nullptr) return;

    rokuyo::Answer result = rokuyo::failureAnswer;
    try {
        result = rokuyo::answerForDateText(rokuyo::dateTextPrefix(dateText));
    } catch (...) {
        // Nothing in the resolution throws; should anything ever, the caller
        // still gets an answer and never an exception.
        result = rokuyo::failureAnswer;
    }
    std::memcpy(answer, result.data(), result.size());
}
