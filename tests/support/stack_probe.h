#pragma once
// Calls a stdcall function with the given 32-bit argument words on the
// stack, as a host does, so that the tests see what a compiler would hide.

#include <cstdint>

extern "C" {

// How many bytes of the arguments the callee left on the stack: 0 for a
// callee that removes exactly its arguments (stdcall), the full size for a
// cdecl one.
std::int32_t stackBytesLeftByCall(const void* function, const std::uint32_t* argumentWords,
                                  std::int32_t wordCount);

// What a call left of the floating-point state.
struct FloatingPointState {
    std::uint32_t x87Control;
    std::uint32_t x87Status;  // exception flags (bits 0-5), ES (bit 7), stack top (bits 11-13)
    std::uint32_t mxcsr;
    std::int32_t stackBytesLeft;
    std::uint32_t x87Tag;  // 0xFFFF: every x87 register empty
};

// Calls the function under the caller's x87 control word and MXCSR given
// here, with the x87 exception flags cleared, stores the state it left in
// *after, restores the test's own state and returns the callee's EAX.
std::uint32_t callUnderFloatingPointState(const void* function, const std::uint32_t* argumentWords,
                                          std::int32_t wordCount, std::uint32_t x87Control, std::uint32_t mxcsr,
                                          FloatingPointState* after);

}  // extern "C"
