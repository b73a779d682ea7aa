#include "platform/files.h"

#include "platform/file_steps.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varlow {
namespace {

namespace fs = std::filesystem;
using namespace file_steps;

// Kept free for the window system, which opens fonts, sockets and pipes at any time, and loses its connection when it
// cannot. The editor holds every WAD that it shows open.
constexpr rlim_t ReservedDescriptors = 64;

// A file beside its place is called .varlow-<process>-<attempt>.tmp.
constexpr std::string_view BesidePrefix = ".varlow-";
constexpr std::string_view BesideSuffix = ".tmp";

std::optional<fs::path> FindInFolder(const fs::path& folder, const fs::path& name)
{
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;

    // Of several spellings the lowest is taken, so that the choice does not depend on the folder's order.
    std::optional<fs::path> found;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (strcasecmp(entry->path().filename().c_str(), name.c_str()) == 0 && (!found || entry->path() < *found))
            found = entry->path();
    }
    return found;
}

// Why the last name of this thread was refused, while errno says LinkNotFollowed. No call of the system gives that
// number.
constexpr int LinkNotFollowed = 0x10000;
thread_local std::string RefusedLinkText;

// Follows a link only where the system's protection of links in shared folders would, whether that is switched on or
// not: otherwise anyone could make a save of root's, in a folder open to all, replace or create a file wherever root
// may write. A link there is followed only if it belongs to the one who saves, or to the folder's owner.
bool MayFollow(const struct stat& link, const fs::path& folder)
{
    constexpr mode_t OpenToAll = S_ISVTX | S_IWOTH;
    struct stat status {};
    return link.st_uid == geteuid() || stat(folder.c_str(), &status) != 0 ||
           (status.st_mode & OpenToAll) != OpenToAll || status.st_uid == link.st_uid;
}

// Also follows a link to a file that does not exist yet. Each link on the way, in the folders as well as at the end,
// is followed only where it may be.
std::optional<fs::path> FollowLinks(const fs::path& name)
{
    constexpr int MaxLinks = 40;
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    const fs::path walked = absolute.relative_path();
    // What is still to be walked, its next part last.
    std::vector<fs::path> parts(std::make_reverse_iterator(walked.end()), std::make_reverse_iterator(walked.begin()));
    fs::path path = absolute.root_path();
    for (int links = 0; !parts.empty();) {
        const fs::path next = path / parts.back();
        parts.pop_back();
        struct stat status {};
        if (lstat(next.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            path = next;
            continue;
        }
        if (++links > MaxLinks) {
            errno = ELOOP;
            return std::nullopt;
        }
        if (!MayFollow(status, path)) {
            RefusedLinkText = '"' + next.string() +
                              "\" is a link that another user made in a folder open to all; it was not followed";
            errno = LinkNotFollowed;
            return std::nullopt;
        }
        const fs::path target = fs::read_symlink(next, error);
        if (error) {
            errno = error.value();
            return std::nullopt;
        }
        if (target.is_absolute())
            path = target.root_path();
        const fs::path rest = target.relative_path();
        parts.insert(parts.end(), std::make_reverse_iterator(rest.end()), std::make_reverse_iterator(rest.begin()));
    }
    return path;
}

// Repeats a pread or pwrite until all bytes are through.
template <class Transfer, class Byte>
bool TransferAll(Transfer transfer, int descriptor, std::int64_t offset, std::span<Byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t done = transfer(descriptor, bytes.data(), bytes.size(), offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(done));
        offset += done;
    }
    return true;
}

// The process that a name beside a place belongs to, if it is one.
std::optional<pid_t> OwnerOfBesideName(std::string_view name)
{
    if (!name.starts_with(BesidePrefix) || !name.ends_with(BesideSuffix))
        return std::nullopt;
    name.remove_prefix(BesidePrefix.size());
    name.remove_suffix(BesideSuffix.size());
    const auto isNumber = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !isNumber(name.substr(0, dash)) || !isNumber(name.substr(dash + 1)))
        return std::nullopt;
    constexpr std::size_t MaxDigits = 9;
    return dash <= MaxDigits ? std::stoi(std::string(name.substr(0, dash))) : 0;
}

// Whether another program that still runs may be using a name beside a place. This program's own names are left to
// the locks: none of its files is under such a name unlocked while it creates another.
bool MayBeInUse(pid_t process)
{
    return process > 0 && process != getpid() && !(kill(process, 0) != 0 && errno == ESRCH);
}
// Each file beside its place is locked by the program that writes it, and each name beside a place names that program,
// so a file was left by a program that was killed only when that program is gone and nobody holds the file. A file
// that a save moves under such a name for a moment may not be locked, but its program lives. Only the saver's own
// files go: in a shared folder, a name of that form may be anybody's, and root could remove it.
void RemoveAbandonedFiles(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path path = entry->path();
        const std::optional<pid_t> owner = OwnerOfBesideName(path.filename().native());
        if (!owner || MayBeInUse(*owner))
            continue;
        const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor == NoDescriptor)
            continue;
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            flock(descriptor, LOCK_EX | LOCK_NB) == 0 && NamesFile(path, descriptor))
            unlink(path.c_str());
        close(descriptor);
    }
}

// False when another program removes the file at this moment. A file system without locks gets no lock, and nothing
// beside a place is removed there.
bool LockBeside(int descriptor, const fs::path& beside)
{
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return errno != EWOULDBLOCK;
    return NamesFile(beside, descriptor);
}

std::int64_t Nanoseconds(const timespec& time)
{
    constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
    return time.tv_sec * NanosecondsPerSecond + time.tv_nsec;
}

bool LeavesTooFewDescriptors(int descriptor)
{
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           static_cast<rlim_t>(descriptor) + ReservedDescriptors >= limit.rlim_cur;
}

} // namespace

namespace file_steps {

void SyncFolder(const fs::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor != NoDescriptor) {
        fsync(descriptor);
        close(descriptor);
    }
}

fs::path BesideName(const fs::path& folder, int attempt)
{
    return folder / (std::string(BesidePrefix) + std::to_string(getpid()) + "-" + std::to_string(attempt) +
                     std::string(BesideSuffix));
}

std::optional<std::int64_t> StatusChangeTime(int descriptor)
{
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? std::optional(Nanoseconds(status.st_ctim)) : std::nullopt;
}

bool NamesFile(const fs::path& name, int descriptor)
{
    struct stat own {};
    struct stat named {};
    return fstat(descriptor, &own) == 0 && lstat(name.c_str(), &named) == 0 && own.st_dev == named.st_dev &&
           own.st_ino == named.st_ino;
}

} // namespace file_steps

std::string SystemErrorText()
{
    return errno == LinkNotFollowed ? RefusedLinkText : std::generic_category().message(errno);
}

bool LinkWasRefused()
{
    return errno == LinkNotFollowed;
}

void RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::optional<fs::path> ResolveFileName(const fs::path& name)
{
    std::error_code error;
    const fs::path wanted = fs::absolute(name, error);
    if (error || name.empty())
        return std::nullopt;
    if (fs::exists(wanted, error))
        return wanted;

    std::optional<fs::path> found = wanted.root_path();
    for (const fs::path& part : wanted.relative_path()) {
        if (found)
            found = FindInFolder(*found, part);
    }
    return found;
}

std::optional<InputFile> InputFile::Open(const fs::path& name)
{
    const std::optional<fs::path> path = ResolveFileName(name);
    if (!path) {
        errno = ENOENT;
        return std::nullopt;
    }
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    return Adopt(open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
}

std::optional<InputFile> InputFile::OpenExactly(const fs::path& name)
{
    const int descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    return Adopt(descriptor == NoDescriptor && errno == EACCES ? open(name.c_str(), O_PATH | O_CLOEXEC) : descriptor);
}

std::optional<InputFile> InputFile::Adopt(int descriptor)
{
    InputFile file(descriptor);
    struct stat status {};
    if (file.Descriptor == NoDescriptor || fstat(file.Descriptor, &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    if (LeavesTooFewDescriptors(file.Descriptor)) {
        errno = EMFILE;
        return std::nullopt;
    }
    file.Opened = {status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
    return file;
}

InputFile::InputFile(InputFile&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, NoDescriptor)), Opened(other.Opened)
{
}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    std::swap(Descriptor, other.Descriptor);
    std::swap(Opened, other.Opened);
    return *this;
}

InputFile::~InputFile()
{
    if (Descriptor != NoDescriptor)
        close(Descriptor);
}

std::int64_t InputFile::Size() const
{
    struct stat status {};
    return fstat(Descriptor, &status) == 0 ? status.st_size : 0;
}

bool InputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const
{
    return TransferAll(pread, Descriptor, offset, buffer);
}

bool InputFile::IsNamedBy(const fs::path& name) const
{
    const std::optional<fs::path> path = ResolveFileName(name);
    struct stat own {};
    struct stat named {};
    return path && fstat(Descriptor, &own) == 0 && stat(path->c_str(), &named) == 0 && own.st_dev == named.st_dev &&
           own.st_ino == named.st_ino;
}

bool InputFile::ChangedSinceOpened() const
{
    return CurrentStamp() != Opened;
}

std::optional<InputFile::Stamp> InputFile::CurrentStamp() const
{
    struct stat status {};
    if (fstat(Descriptor, &status) != 0)
        return std::nullopt;
    return Stamp{status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

void InputFile::KeepUnchangedAfterOwnNames()
{
    const std::optional<Stamp> now = CurrentStamp();
    if (now && now->size == Opened.size && now->modified == Opened.modified)
        Opened = *now;
}

std::optional<AppendingFile> AppendingFile::Open(const fs::path& name)
{
    const std::optional<fs::path> path = FollowLinks(name);
    if (!path)
        return std::nullopt;
    AppendingFile file(
        open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, DEFFILEMODE));
    struct stat status {};
    if (file.Descriptor == NoDescriptor || fstat(file.Descriptor, &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return std::nullopt;
    }
    return file;
}

AppendingFile::AppendingFile(AppendingFile&& other) noexcept : Descriptor(std::exchange(other.Descriptor, NoDescriptor))
{
}

AppendingFile& AppendingFile::operator=(AppendingFile&& other) noexcept
{
    std::swap(Descriptor, other.Descriptor);
    return *this;
}

AppendingFile::~AppendingFile()
{
    if (Descriptor != NoDescriptor)
        close(Descriptor);
}

bool AppendingFile::Append(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t done = write(Descriptor, text.data(), text.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

std::optional<OutputFile> OutputFile::Create(const fs::path& name)
{
    const std::optional<fs::path> place = FollowLinks(name);
    if (!place)
        return std::nullopt;
    if (!place->has_filename()) {
        errno = EISDIR;
        return std::nullopt;
    }

    // The place is no link any more, and one that another program makes there meanwhile is not followed either.
    struct stat old {};
    const bool replaces = lstat(place->c_str(), &old) == 0;
    if (replaces && !S_ISREG(old.st_mode))
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    if (replaces ? !S_ISREG(old.st_mode) || access(place->c_str(), W_OK) != 0 : errno != ENOENT)
        return std::nullopt;

    RemoveAbandonedFiles(place->parent_path());
    for (int attempt = 0;; ++attempt) {
        const fs::path beside = BesideName(place->parent_path(), attempt);
        const int descriptor = open(beside.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
        if (descriptor == NoDescriptor) {
            if (errno != EEXIST)
                return std::nullopt;
            continue;
        }
        if (!LockBeside(descriptor, beside)) {
            close(descriptor);
            continue;
        }
        const int kept = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (kept == NoDescriptor) {
            unlink(beside.c_str());
            close(descriptor);
            return std::nullopt;
        }
        OutputFile file(descriptor, kept, replaces ? OpenToTakeOver(*place) : NoDescriptor, beside, *place);
        // Read first, so that a change while the file takes over is seen at the commit.
        file.TakenStatusChanged = StatusChangeTime(file.TakenFrom);
        file.OwnerChanged = TakeOverFrom(file.TakenFrom, descriptor);
        return file;
    }
}

OutputFile::OutputFile(int descriptor, int kept, int takenFrom, fs::path beside, fs::path place)
    : Descriptor(descriptor), Kept(kept), TakenFrom(takenFrom), Beside(std::move(beside)), Place(std::move(place))
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, NoDescriptor)),
      Kept(std::exchange(other.Kept, NoDescriptor)),
      TakenFrom(std::exchange(other.TakenFrom, NoDescriptor)),
      TakenStatusChanged(other.TakenStatusChanged),
      Beside(std::exchange(other.Beside, {})),
      Place(std::move(other.Place)),
      OwnerChanged(other.OwnerChanged),
      Written(other.Written),
      Failed(other.Failed)
{
}

OutputFile::~OutputFile()
{
    if (Descriptor != NoDescriptor)
        close(Descriptor);
    if (!Beside.empty())
        unlink(Beside.c_str());
    if (Kept != NoDescriptor)
        close(Kept);
    if (TakenFrom != NoDescriptor)
        close(TakenFrom);
}

bool OutputFile::Write(std::span<const std::uint8_t> bytes)
{
    return WriteAt(std::exchange(Written, Written + std::ssize(bytes)), bytes);
}

bool OutputFile::WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes)
{
    Failed = Failed || !TransferAll(pwrite, Descriptor, offset, bytes);
    return !Failed;
}

bool OutputFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const
{
    return Kept != NoDescriptor && TransferAll(pread, Kept, offset, buffer);
}

bool OutputFile::Close()
{
    if (Descriptor != NoDescriptor) {
        const bool synced = fsync(Descriptor) == 0;
        const int syncError = errno;
        const bool closed = close(std::exchange(Descriptor, NoDescriptor)) == 0;
        // The reason of the first failure is the one to tell.
        if (!synced)
            errno = syncError;
        Failed = Failed || !synced || !closed;
    }
    return !Failed;
}

} // namespace varlow
