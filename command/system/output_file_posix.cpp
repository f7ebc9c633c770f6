// -o FILE on POSIX systems.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <variant>

#include "command/system/locale_posix.hpp"
#include "command/system/output_file.hpp"
#include "command/texts/languages.hpp"
#include "support/write_all.hpp"

namespace command::output {

namespace {

using Step = WriteFailure::Step;

struct Failure {
    Step step;
    int error;
};

// A folder in FILE's place is said in the command's own words, as on
// Windows ("it is a folder", 「フォルダーです」), not as the system's
// "directory"; any other failure in the system's words.
WriteFailure problem(Failure failure)
{
    if (failure.error == EISDIR) return WriteFailure{failure.step, WriteFailure::Cause::folder, {}};
    const bool inUsersLanguage = &messages::catalogue() != &messages::defaultLanguage.catalogue();
    return WriteFailure{failure.step, WriteFailure::Cause::system, platform::systemReasonOf(failure.error, inUsersLanguage)};
}

// What FILE names, links followed.
struct Target {
    enum class Kind { missing, regular, other } kind;
    std::string path;  // the name to write or replace
    struct stat status;
};

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The name a dangling symbolic link leads to, through further links.
std::variant<std::string, Failure> danglingTarget(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return path;
            return Failure{Step::write, errno};
        }
        if (!S_ISLNK(status.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0) return Failure{Step::write, errno};
        if (static_cast<std::size_t>(length) == sizeof target) return Failure{Step::write, ENAMETOOLONG};
        const std::string next(target, static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
    }
    return Failure{Step::write, ELOOP};
}

std::variant<Target, Failure> findTarget(const std::string& path)
{
    Target target{Target::Kind::missing, path, {}};
    if (::stat(path.c_str(), &target.status) != 0) {
        if (errno != ENOENT) return Failure{Step::write, errno};
        auto name = danglingTarget(path);
        if (const auto* failure = std::get_if<Failure>(&name)) return *failure;
        target.path = std::get<std::string>(name);
        return target;
    }
    if (S_ISDIR(target.status.st_mode)) return Failure{Step::write, EISDIR};
    if (!S_ISREG(target.status.st_mode)) {
        target.kind = Target::Kind::other;
        return target;
    }
    target.kind = Target::Kind::regular;
    struct stat linkStatus;
    if (::lstat(path.c_str(), &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (resolved == nullptr) return Failure{Step::write, errno};
        target.path = resolved;
        std::free(resolved);
    }
    return target;
}

// The temporary file's name, prepared before it is created so that a
// signal handler can remove it with one async-signal-safe unlink.
constexpr int cleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};
char temporaryName[PATH_MAX + 16];
volatile sig_atomic_t temporaryExists = 0;

extern "C" void removeTemporaryAndDie(int signalNumber)
{
    if (temporaryExists) ::unlink(temporaryName);
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);  // delivered, by default, once this returns
}

sigset_t cleanedSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : cleanedSignals) sigaddset(&set, signalNumber);
    return set;
}

// The cleaning handlers for as long as it lives; a signal that was ignored
// stays ignored.
class TemporaryFileGuard {
public:
    TemporaryFileGuard()
    {
        struct sigaction cleaning {};
        cleaning.sa_handler = removeTemporaryAndDie;
        cleaning.sa_mask = cleanedSignalSet();
        for (std::size_t i = 0; i < std::size(cleanedSignals); ++i) {
            ::sigaction(cleanedSignals[i], nullptr, &previous[i]);
            if (previous[i].sa_handler != SIG_IGN) ::sigaction(cleanedSignals[i], &cleaning, nullptr);
        }
    }
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;
    ~TemporaryFileGuard()
    {
        if (temporaryExists) ::unlink(temporaryName);
        temporaryExists = 0;
        for (std::size_t i = 0; i < std::size(cleanedSignals); ++i) ::sigaction(cleanedSignals[i], &previous[i], nullptr);
    }

    // A new file in `folder`, of mode 0600, or -1 (errno).
    int create(const std::string& folder)
    {
        const std::string pattern = folder + "/.rokuyo-XXXXXX";
        if (pattern.size() >= sizeof temporaryName) {
            errno = ENAMETOOLONG;
            return -1;
        }
        std::memcpy(temporaryName, pattern.c_str(), pattern.size() + 1);
        const Blocked blocked;
        const int descriptor = ::mkostemp(temporaryName, O_CLOEXEC);
        temporaryExists = descriptor >= 0;
        return descriptor;
    }

    // Renames the file to `path`; 0, or -1 (errno).
    int rename(const std::string& path)
    {
        const Blocked blocked;
        const int renamed = ::rename(temporaryName, path.c_str());
        if (renamed == 0) temporaryExists = 0;
        return renamed;
    }

private:
    // The cleaned signals held back while the name and the file disagree.
    struct Blocked {
        Blocked()
        {
            const sigset_t set = cleanedSignalSet();
            ::sigprocmask(SIG_BLOCK, &set, &before);
        }
        ~Blocked() { ::sigprocmask(SIG_SETMASK, &before, nullptr); }
        sigset_t before;
    };

    struct sigaction previous[std::size(cleanedSignals)] {};
};

std::optional<Failure> replaceWhole(const Target& target, std::string_view bytes)
{
    const std::string folder = folderOf(target.path);
    TemporaryFileGuard temporary;
    const int descriptor = temporary.create(folder);
    if (descriptor < 0) return Failure{Step::write, errno};

    mode_t mode;
    bool owned = true;
    if (target.kind == Target::Kind::regular) {
        mode = target.status.st_mode & 07777;
        if (target.status.st_uid != ::geteuid() || target.status.st_gid != ::getegid())
            owned = ::fchown(descriptor, target.status.st_uid, target.status.st_gid) == 0;
        // Not the owner's: no set-user-ID or set-group-ID for the caller's file.
        if (!owned) mode &= 0777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool written = support::writeAll(descriptor, bytes) && ::fchmod(descriptor, mode) == 0 && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) return Failure{Step::write, written ? errno : writeError};
    if (temporary.rename(target.path) != 0) return Failure{Step::replace, errno};

    // The new name lasts only once the folder is on the disk too. A folder
    // that the user may write but not read (mode 0333) cannot be opened for
    // that: the file is replaced and its bytes are synced, only its new name
    // waits for the system to write the folder, as every program's does
    // there. That is no failure; a folder that fails its sync is.
    const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) return std::nullopt;
    const bool synced = ::fsync(folderDescriptor) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(folderDescriptor);
    if (!synced) return Failure{Step::write, syncError};
    return std::nullopt;
}

std::optional<Failure> writeInto(const std::string& path, std::string_view bytes)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return Failure{Step::write, errno};
    const bool written = support::writeAll(descriptor, bytes);
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) return Failure{Step::write, written ? errno : writeError};
    return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> writeFile(const std::string& path, std::string_view bytes)
{
    const auto target = findTarget(path);
    if (const auto* failure = std::get_if<Failure>(&target)) return problem(*failure);
    const Target& found = std::get<Target>(target);
    // Written into by its name as given, so that /dev/stdout and the like
    // reach what they stand for.
    const auto failure = found.kind == Target::Kind::other ? writeInto(path, bytes) : replaceWhole(found, bytes);
    if (failure) return problem(*failure);
    return std::nullopt;
}

}  // namespace command::output
