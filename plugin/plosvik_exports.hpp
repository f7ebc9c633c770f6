#pragma once
// The five exports of Plosvik.dll looked up in the loaded DLL, for the hosts,
// the benchmark and the tests, which load it at run time as a host does.
// Windows only.

#include <windows.h>

#include <optional>

#include "plosvik.h"
#include "support/windows_export.hpp"

namespace plosvik {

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
    using support::exportOf;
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

}  // namespace plosvik
