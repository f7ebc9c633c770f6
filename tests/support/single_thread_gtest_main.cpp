// The main of the Windows test programs: GoogleTest's, and then a check
// that the program ends with its one thread. GoogleTest on Windows starts a
// thread the first time a thread touches its per-thread state (SCOPED_TRACE,
// or a failing assertion), and Wine can kill a program that ends while such
// a thread is still starting (a SIGSEGV after PASSED, about 1 run in 100
// under load). A passing program that left one would pass by chance, so it
// fails here, every time, naming the cause.

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// The threads of this process, or -1 when the system cannot say.
int threadsOfThisProcess()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    const DWORD self = GetCurrentProcessId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int threads = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        if (entry.th32OwnerProcessID == self) ++threads;
    CloseHandle(snapshot);
    return threads;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const int threads = threadsOfThisProcess();
    if (status == 0 && threads != 1) {
        std::fprintf(stderr,
                     "%d threads run as the program ends, not 1: a passing case touched GoogleTest's per-thread "
                     "state (SCOPED_TRACE?), whose thread Wine may kill on the way out; name the case in each "
                     "assertion's message instead\n",
                     threads);
        return 1;
    }
    return status;
}
