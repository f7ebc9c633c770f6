#pragma once
// Plosvik.dll as a host calendar uses it: loaded from the program's own
// folder, Kelmora.dll bound (startup2 with that folder, or startup),
// supportDayName asked, getDayName for each day shown, and cleanup before
// the plug-in is unloaded. Shared by the stand-in hosts.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include "plugin/plosvik_exports.hpp"

namespace host {

enum class Binding {
    startup2WithFolder,  // startup2 with the program's folder
    startupByBareName,   // startup: the system's search order
};

class PluginSession {
public:
    // The loaded and bound plug-in, or why it could not be loaded at all. A
    // Kelmora.dll that does not load leaves a session without names, which
    // bindingProblem() explains.
    static std::variant<PluginSession, std::string> open(Binding binding);

    PluginSession(PluginSession&& other) noexcept;
    PluginSession(const PluginSession&) = delete;
    PluginSession& operator=(const PluginSession&) = delete;
    PluginSession& operator=(PluginSession&&) = delete;
    ~PluginSession();

    // Why Kelmora.dll is not bound, or empty.
    const std::string& bindingProblem() const { return problem; }

    // The day's name, asked at noon, as the plug-in's bytes (code page 932),
    // copied before the next call; nothing when the plug-in gives none.
    std::optional<std::string> dayName(std::chrono::sys_days day) const;

private:
    PluginSession(HMODULE loaded, plosvik::PluginExports found) : module(loaded), exports(found) {}

    HMODULE module = nullptr;
    plosvik::PluginExports exports;
    bool namesSupported = false;
    std::string problem;
};

}  // namespace host
