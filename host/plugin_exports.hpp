#pragma once
// The five exports of Plosvik.dll looked up in the loaded DLL, for the hosts,
// the benchmark and the tests, which load it at run time as a host does.

#include <windows.h>

#include <optional>

#include "plugin/plosvik.h"
#include "support/windows_export.hpp"

namespace host {

struct PluginExports {
    plosvik::GetDayNameFunction getDayName = nullptr;
    plosvik::SupportDayNameFunction supportDayName = nullptr;
    plosvik::CleanupFunction cleanup = nullptr;
    plosvik::Startup2Function startup2 = nullptr;
    plosvik::StartupFunction startup = nullptr;
};

// All five exports, or nothing when any is missing.
inline std::optional<PluginExports> lookUpPluginExports(HMODULE plugin)
{
    using support::exportOf;
    const PluginExports exports{
        exportOf<plosvik::GetDayNameFunction>(plugin, "getDayName"),
        exportOf<plosvik::SupportDayNameFunction>(plugin, "supportDayName"),
        exportOf<plosvik::CleanupFunction>(plugin, "cleanup"),
        exportOf<plosvik::Startup2Function>(plugin, "startup2"),
        exportOf<plosvik::StartupFunction>(plugin, "startup"),
    };
    if (!exports.getDayName || !exports.supportDayName || !exports.cleanup || !exports.startup2 || !exports.startup)
        return std::nullopt;
    return exports;
}

}  // namespace host
