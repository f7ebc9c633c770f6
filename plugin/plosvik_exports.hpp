#pragma once
// The lookup of Plosvik.dll's exports in the loaded DLL, for the stand-in
// host, the benchmark and the tests, which load it at run time as a host does.

#include <windows.h>

#include <optional>
#include <string>

#include "plosvik.h"

namespace plosvik {

// A function pointer can only be reached from FARPROC through void*.
template <typename Function>
Function exportOf(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

struct PluginExports {
    GetDayNameFunction getDayName = nullptr;
    SupportDayNameFunction supportDayName = nullptr;
    CleanupFunction cleanup = nullptr;
    Startup2Function startup2 = nullptr;
    StartupFunction startup = nullptr;
};

// All five exports, or nothing when any is missing.
inline std::optional<PluginExports> lookUpPluginExports(HMODULE plugin)
{
    const PluginExports exports{
        exportOf<GetDayNameFunction>(plugin, "getDayName"),
        exportOf<SupportDayNameFunction>(plugin, "supportDayName"),
        exportOf<CleanupFunction>(plugin, "cleanup"),
        exportOf<Startup2Function>(plugin, "startup2"),
        exportOf<StartupFunction>(plugin, "startup"),
    };
    if (!exports.getDayName || !exports.supportDayName || !exports.cleanup || !exports.startup2 || !exports.startup)
        return std::nullopt;
    return exports;
}

// The folder of the running program, with a trailing "\".
inline std::string programDirectory()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path, length);
    return full.substr(0, full.find_last_of('\\') + 1);
}

}  // namespace plosvik
