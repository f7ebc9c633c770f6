#include "plugin_session.hpp"

#include <utility>

#include "plugin/host_contract.hpp"
#include "support/program_directory.hpp"

namespace host {

std::variant<PluginSession, std::string> PluginSession::open(Binding binding)
{
    const std::string directory = support::programDirectory();
    if (directory.empty())
        return std::string("this program's folder has a name that the ANSI code page cannot spell, and no short name");
    HMODULE module = LoadLibraryA((directory + "Plosvik.dll").c_str());
    if (module == nullptr) return "Plosvik.dll not found in " + directory;
    const auto exports = plosvik::lookUpPluginExports(module);
    if (!exports) {
        FreeLibrary(module);
        return std::string("Plosvik.dll lacks an export");
    }

    PluginSession session(module, *exports);
    if (binding == Binding::startupByBareName) {
        exports->startup();
    } else if (!exports->startup2(directory.c_str())) {
        session.problem = "Kelmora.dll could not be loaded from " + directory;
    }
    session.namesSupported = exports->supportDayName() != 0;
    return session;
}

PluginSession::PluginSession(PluginSession&& other) noexcept
    : module(std::exchange(other.module, nullptr)),
      exports(other.exports),
      namesSupported(other.namesSupported),
      problem(std::move(other.problem))
{
}

PluginSession::~PluginSession()
{
    if (module == nullptr) return;
    exports.cleanup();
    FreeLibrary(module);
}

std::optional<std::string> PluginSession::dayName(std::chrono::sys_days day) const
{
    if (!namesSupported) return std::nullopt;
    const char* name = exports.getDayName(plosvik::hostValueOf(day) + 0.5);
    if (name == nullptr) return std::nullopt;
    return std::string(name);
}

}  // namespace host
