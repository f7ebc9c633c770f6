#pragma once
// Calls a function with the given 32-bit argument words on the stack and
// reports how many bytes of them the callee left there: 0 for a callee that
// removes exactly its arguments (stdcall), the full size for a cdecl one.

#include <cstdint>

extern "C" std::int32_t stackBytesLeftByCall(const void* function, const std::uint32_t* argumentWords,
                                             std::int32_t wordCount);
