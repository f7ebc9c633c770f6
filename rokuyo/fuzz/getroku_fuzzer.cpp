// libFuzzer target: any bytes, of any length, as the date text. The answer
// must be the one of the per-call algorithm, which decodes the records
// afresh, byte for byte; AddressSanitizer watches that nothing is read past
// the text's NUL or written past the 12 answer bytes.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "rokuyo/getroku.h"
#include "rokuyo/resolution.hpp"
#include "rokuyo/tests/per_call_resolution.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The text as a caller passes it: the bytes and a NUL, in a buffer of
    // exactly that size; the answer buffer holds exactly 12 bytes.
    const auto text = std::make_unique<char[]>(size + 1);
    if (size > 0) std::memcpy(text.get(), data, size);
    text[size] = '\0';
    const auto answer = std::make_unique<char[]>(rokuyo::answerSize);

    Getroku(text.get(), answer.get());

    const rokuyo::Answer expected = rokuyo::oracle::answerForDateText(rokuyo::dateTextPrefix(text.get()));
    if (std::memcmp(answer.get(), expected.data(), rokuyo::answerSize) != 0) std::abort();
    return 0;
}
