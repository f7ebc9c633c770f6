#pragma once
// The floating-point settings that callers run with, and the check of what
// a call through callUnderFloatingPointState left of them.

#include <cstdint>
#include <sstream>
#include <string>

#include "stack_probe.h"

namespace test_support {

// Wine's defaults; a common Win32 host toolchain's (invalid operation, zero
// divide and overflow unmasked); 53- and 24-bit x87 precision.
inline constexpr std::uint32_t defaultX87Control = 0x037F;
inline constexpr std::uint32_t defaultMxcsr = 0x1F80;
inline constexpr std::uint32_t callerX87Controls[] = {0x037F, 0x027F, 0x007F, 0x1332};
// Defaults; invalid, zero divide and overflow unmasked; flush-to-zero and
// denormals-are-zero; each of the three other rounding modes.
inline constexpr std::uint32_t callerMxcsrs[] = {0x1F80, 0x1900, 0x9FC0, 0x3F80, 0x5F80, 0x7F80};

// Empty when the callee left the caller's state as the caller must find it:
// its x87 control word and MXCSR control bits (6-15; the flags below may
// change), an empty x87 stack, no x87 exception flag that the control word
// leaves unmasked and so nothing pending, and exactly its arguments removed.
inline std::string faultsInStateLeft(const FloatingPointState& after, std::uint32_t x87Control,
                                     std::uint32_t mxcsr)
{
    std::ostringstream faults;
    faults << std::hex;
    // Bit 6 of the x87 control word is reserved and always reads as 1.
    if ((after.x87Control | 0x40) != (x87Control | 0x40)) faults << " x87 control word 0x" << after.x87Control;
    if ((after.mxcsr & 0xFFC0) != (mxcsr & 0xFFC0)) faults << " MXCSR 0x" << after.mxcsr;
    if ((after.x87Status & 0x3F & ~x87Control) != 0 || (after.x87Status & 0x80) != 0)
        faults << " x87 exception pending, status 0x" << after.x87Status;
    if ((after.x87Status & 0x3800) != 0 || after.x87Tag != 0xFFFF)
        faults << " x87 stack not empty, status 0x" << after.x87Status << " tags 0x" << after.x87Tag;
    if (after.stackBytesLeft != 0) faults << std::dec << " " << after.stackBytesLeft << " argument bytes left";
    return faults.str();
}

inline std::string settingName(std::uint32_t x87Control, std::uint32_t mxcsr)
{
    std::ostringstream name;
    name << std::hex << "x87 CW 0x" << x87Control << ", MXCSR 0x" << mxcsr;
    return name.str();
}

}  // namespace test_support
