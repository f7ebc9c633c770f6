// libFuzzer target: any bytes, of any length, as the date text. The answer
// must always be a well-formed label answer or the failure answer, and
// AddressSanitizer watches that nothing is read past the text's NUL or
// written past the 12 answer bytes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "rokuyo/getroku.h"
#include "rokuyo/resolution.hpp"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWellFormedLabelAnswer(const char* answer)
{
    const std::string_view label(answer, 4);
    bool knownLabel = false;
    for (std::size_t i = 0; i < rokuyo::failureLabelIndex; ++i) knownLabel |= label == rokuyo::RokuyoLabels[i];
    const int month = (answer[6] - '0') * 10 + (answer[7] - '0');
    const int day = (answer[9] - '0') * 10 + (answer[10] - '0');
    return knownLabel && answer[4] == ',' && (answer[5] == ' ' || answer[5] == '*') && isDigit(answer[6]) &&
           isDigit(answer[7]) && answer[8] == '/' && isDigit(answer[9]) && isDigit(answer[10]) &&
           answer[11] == '\0' && month >= 1 && month <= 12 && day >= 1 && day <= 98;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The text as a caller passes it: the bytes and a NUL, in a buffer of
    // exactly that size; the answer buffer holds exactly 12 bytes.
    const auto text = std::make_unique<char[]>(size + 1);
    if (size > 0) std::memcpy(text.get(), data, size);
    text[size] = '\0';
    const auto answer = std::make_unique<char[]>(rokuyo::answerSize);

    Getroku(text.get(), answer.get());

    const bool isFailure = std::memcmp(answer.get(), rokuyo::failureAnswer.data(), rokuyo::answerSize) == 0;
    if (!isFailure && !isWellFormedLabelAnswer(answer.get())) std::abort();
    return 0;
}
