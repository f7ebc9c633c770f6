#pragma once
// A typed export of a loaded DLL, for every side that binds one at run time.

#include <windows.h>

namespace support {

// The export `name` of `module` as a pointer of type Function, or null.
// GetProcAddress gives a FARPROC, which reaches a typed function pointer
// only through void* (a direct cast trips -Wcast-function-type).
template <typename Function>
Function exportOf(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace support
