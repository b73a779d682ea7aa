/*
 * Stands between the tests and the system's file calls. A replaced call asks Fails whether it may
 * go on, makes the real call through syscall or a sibling such as renameat, and hands the result
 * to Made, which tells the test that the call is over; close alone releases its descriptor before
 * it asks. The installed functions and the error are shared by the whole program, so one
 * FileCallHook may live at a time, and it hears just the thread that created it.
 */
#include "build/file_calls.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace varlow::test {
namespace {

using Hook = std::function<bool(std::string_view)>;
using Done = std::function<void(std::string_view)>;

Hook Installed;
Done InstalledDone;
int InstalledError = EIO;
// Null while the hook runs, which may use files itself, and in the threads of libraries.
thread_local const Hook* Active = nullptr;

bool Fails(std::string_view call)
{
    // Taken out while the hook runs; otherwise a hook that writes a file would call itself without
    // end.
    const Hook* hook = std::exchange(Active, nullptr);
    const bool fails = hook && !(*hook)(call);
    Active = hook;
    // Set after the hook has run, since the hook's own calls may change errno.
    if (fails)
        errno = InstalledError;
    return fails;
}

// Passes the result through.
template <class Result>
Result Made(std::string_view call, Result result)
{
    if (Active && InstalledDone) {
        // If the real call failed, the caller still has to read its errno, which calls made by the
        // function below could overwrite.
        const int error = errno;
        const Hook* hook = std::exchange(Active, nullptr);
        InstalledDone(call);
        Active = hook;
        errno = error;
    }
    return result;
}

} // namespace

FileCallHook::FileCallHook(Hook allow, int error, Done done)
{
    Installed = std::move(allow);
    InstalledDone = std::move(done);
    InstalledError = error;
    Active = &Installed;
}

FileCallHook::~FileCallHook()
{
    // Cleared first, so that no call can reach a function that is being taken away.
    Active = nullptr;
    Installed = nullptr;
    InstalledDone = nullptr;
}

} // namespace varlow::test

using varlow::test::Fails;
using varlow::test::Made;

extern "C" ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    // Goes through syscall, since a call of pwrite by name would come back to this function.
    return Fails("pwrite") ? -1 : Made("pwrite", syscall(SYS_pwrite64, descriptor, bytes, count, offset));
}

extern "C" int fsync(int descriptor)
{
    return Fails("fsync") ? -1 : Made("fsync", static_cast<int>(syscall(SYS_fsync, descriptor)));
}

// Even a close that fails releases the descriptor.
extern "C" int close(int descriptor)
{
    const int result = static_cast<int>(syscall(SYS_close, descriptor));
    return Fails("close") ? -1 : Made("close", result);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    // renameat is not replaced, so the call does not come back here.
    return Fails("rename") ? -1 : Made("rename", renameat(AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    return Fails("rename")
               ? -1
               : Made("rename", static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags)));
}

extern "C" int link(const char* existing, const char* newName) noexcept
{
    return Fails("link") ? -1 : Made("link", linkat(AT_FDCWD, existing, AT_FDCWD, newName, 0));
}

extern "C" int unlink(const char* name) noexcept
{
    return Fails("unlink") ? -1 : Made("unlink", unlinkat(AT_FDCWD, name, 0));
}
