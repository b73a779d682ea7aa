#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varlow {
namespace {

namespace fs = std::filesystem;

constexpr int NoDescriptor = -1;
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

// Also follows a link to a file that does not exist yet.
std::optional<fs::path> FollowLinks(const fs::path& name)
{
    constexpr int MaxLinks = 40;
    std::error_code error;
    fs::path path = fs::absolute(name, error);
    for (int links = 0; links < MaxLinks; ++links) {
        if (!fs::is_symlink(path, error))
            return path;
        path = path.parent_path() / fs::read_symlink(path, error);
    }
    return std::nullopt;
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

// Makes a rename survive a power cut. The rename has happened either way, so a failure here is not one of the caller's.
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

bool NamesFile(const fs::path& name, int descriptor)
{
    struct stat own {};
    struct stat named {};
    return fstat(descriptor, &own) == 0 && lstat(name.c_str(), &named) == 0 && own.st_dev == named.st_dev &&
           own.st_ino == named.st_ino;
}

bool NamesAnyFile(const fs::path& name)
{
    struct stat named {};
    return lstat(name.c_str(), &named) == 0;
}

bool HasSeveralNames(int descriptor)
{
    struct stat own {};
    return fstat(descriptor, &own) == 0 && own.st_nlink > 1;
}

// Each file beside its place is locked by the program that writes it, and each name beside a place names that program,
// so a file was left by a program that was killed only when that program is gone and nobody holds the file. A file
// that a save moves under such a name for a moment may not be locked, but its program lives.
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
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
            NamesFile(path, descriptor))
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

// Linux says EINVAL where the file system cannot swap two names; older kernels and some file systems say the others.
bool ExchangeRefused()
{
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
}

bool SwapNames(const fs::path& one, const fs::path& other)
{
    return renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) == 0;
}

// Moves the file to a hidden name of this program's beside it. Nothing when the name leads nowhere.
std::optional<fs::path> MoveToHiddenName(const fs::path& name)
{
    for (int attempt = 0;; ++attempt) {
        fs::path hidden = BesideName(name.parent_path(), attempt);
        if (NamesAnyFile(hidden))
            continue;
        if (MoveToFreeName(name, hidden))
            return hidden;
        if (!NameWasTaken())
            return std::nullopt;
    }
}

// A file under a hidden name goes back to `name` if that is free, else to one that `nameOfItsOwn` gives, and is
// otherwise left. Says where it is.
fs::path GiveNameOfItsOwn(const fs::path& hidden, const fs::path& name, const NameOfItsOwn& nameOfItsOwn)
{
    if (MoveToFreeName(hidden, name))
        return name;
    const std::optional<fs::path> own = nameOfItsOwn ? nameOfItsOwn(hidden) : std::nullopt;
    return own.value_or(hidden);
}

// Removes the name if it leads to the file, and unless `evenTheLast`, only while another name does too, checked once
// the name is out of reach of other programs. A file that took the name meanwhile gets it back, or a name of its own.
NameRemoval RemoveIfItLeadsTo(const fs::path& name, int descriptor, bool evenTheLast, const NameOfItsOwn& nameOfItsOwn)
{
    if (!NamesFile(name, descriptor))
        return NameRemoval::OtherFile;
    if (!evenTheLast && !HasSeveralNames(descriptor))
        return NameRemoval::LastName;
    const std::optional<fs::path> hidden = MoveToHiddenName(name);
    if (!hidden)
        return NamesAnyFile(name) ? NameRemoval::Failed : NameRemoval::OtherFile;
    const bool other = !NamesFile(*hidden, descriptor);
    if (other || (!evenTheLast && !HasSeveralNames(descriptor))) {
        GiveNameOfItsOwn(*hidden, name, nameOfItsOwn);
        return other ? NameRemoval::OtherFile : NameRemoval::LastName;
    }
    if (unlink(hidden->c_str()) != 0) {
        const int error = errno;
        GiveNameOfItsOwn(*hidden, name, nameOfItsOwn);
        errno = error;
        return NameRemoval::Failed;
    }
    SyncFolder(name.parent_path());
    return NameRemoval::Removed;
}

enum class Exchange { Refused, Failed, Done, SwappedBack, OwnStays, OwnLost };

// Swaps the names of `from`, which holds `own`, and `to`, and back again unless `from` then names `expected`. Only
// once the names are swapped is it certain which file gives way. `nameOfItsOwn` is given when `from` is a hidden name:
// what the swap back leaves there that is not `own` belongs to another program, and gets a name of its own, `to` if
// that is free; `othersKeptAs` says which when it is not `to`.
Exchange ExchangeIfStill(const fs::path& from, const fs::path& to, int own, int expected,
                         const NameOfItsOwn* nameOfItsOwn, std::optional<fs::path>& othersKeptAs)
{
    if (!SwapNames(from, to))
        return ExchangeRefused() ? Exchange::Refused : Exchange::Failed;
    if (NamesFile(from, expected))
        return Exchange::Done;
    SwapNames(from, to);
    SyncFolder(to.parent_path());
    if (!NamesFile(from, own) && NamesAnyFile(from) && nameOfItsOwn) {
        if (const fs::path kept = GiveNameOfItsOwn(from, to, *nameOfItsOwn); kept != to)
            othersKeptAs = kept;
    }
    const Exchange result = NamesFile(from, own) ? Exchange::SwappedBack
                            : NamesFile(to, own) ? Exchange::OwnStays
                                                 : Exchange::OwnLost;
    errno = EEXIST;
    return result;
}

bool LeavesTooFewDescriptors(int descriptor)
{
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           static_cast<rlim_t>(descriptor) + ReservedDescriptors >= limit.rlim_cur;
}

} // namespace

std::string SystemErrorText()
{
    return std::generic_category().message(errno);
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

// A new name lasts only once its folder is on the disk. A failure keeps its errno.
bool SyncedIfNamed(int result, const fs::path& name)
{
    if (result != 0)
        return false;
    SyncFolder(name.parent_path());
    return true;
}

bool RenameFile(const fs::path& from, const fs::path& to)
{
    return SyncedIfNamed(rename(from.c_str(), to.c_str()), to);
}

bool MoveToFreeName(const fs::path& from, const fs::path& to)
{
    const int result = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // A file system that cannot refuse the name in the same step says EINVAL.
    if (result == 0 || errno != EINVAL)
        return SyncedIfNamed(result, to);
    if (std::error_code ignored; fs::exists(fs::symlink_status(to, ignored))) {
        errno = EEXIST;
        return false;
    }
    return RenameFile(from, to);
}

bool LinkFile(const fs::path& existing, const fs::path& newName)
{
    return SyncedIfNamed(link(existing.c_str(), newName.c_str()), newName);
}

bool ReplaceIfStill(const fs::path& from, const fs::path& to, const InputFile& expected, const InputFile& own,
                    const NameOfItsOwn& nameOfItsOwn)
{
    std::optional<fs::path> ignored;
    switch (ExchangeIfStill(from, to, own.Descriptor, expected.Descriptor, nullptr, ignored)) {
    case Exchange::Refused:
        if (!NamesFile(to, expected.Descriptor)) {
            errno = EEXIST;
            return false;
        }
        return RenameFile(from, to);
    case Exchange::Done:
        RemoveIfItLeadsTo(from, expected.Descriptor, true, nameOfItsOwn);
        return true;
    default:
        return false;
    }
}

NameRemoval RemoveSecondName(const fs::path& name, const InputFile& file, const NameOfItsOwn& nameOfItsOwn)
{
    return RemoveIfItLeadsTo(name, file.Descriptor, false, nameOfItsOwn);
}

bool NameWasTaken()
{
    return errno == EEXIST;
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

std::optional<OutputFile> OutputFile::Create(const fs::path& name)
{
    const std::optional<fs::path> place = FollowLinks(name);
    if (!place || !place->has_filename()) {
        errno = place ? EISDIR : ELOOP;
        return std::nullopt;
    }

    struct stat old {};
    const bool replaces = stat(place->c_str(), &old) == 0;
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
        if (replaces)
            fchmod(descriptor, old.st_mode & ACCESSPERMS);
        return OutputFile(descriptor, kept, beside, *place);
    }
}

OutputFile::OutputFile(int descriptor, int kept, fs::path beside, fs::path place)
    : Descriptor(descriptor), Kept(kept), Beside(std::move(beside)), Place(std::move(place))
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, NoDescriptor)),
      Kept(std::exchange(other.Kept, NoDescriptor)),
      Beside(std::exchange(other.Beside, {})),
      Place(std::move(other.Place)),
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

bool OutputFile::Commit()
{
    if (!Close() || !RenameFile(Beside, Place))
        return false;
    LeaveBeside();
    return true;
}

bool OutputFile::CommitIfFree()
{
    if (!Close() || !MoveToFreeName(Beside, Place))
        return false;
    LeaveBeside();
    return true;
}

void OutputFile::LeaveBeside()
{
    Beside.clear();
    if (Kept != NoDescriptor)
        flock(Kept, LOCK_UN);
}

CommitOutcome OutputFile::CommitIfStill(const InputFile& old, const fs::path& otherName,
                                        const NameOfItsOwn& nameOfItsOwn)
{
    CommitOutcome outcome;
    if (!Close())
        return outcome;
    // Under the hidden name, the old file must not be taken for one that a killed program left. A file system without
    // locks has none to take.
    flock(old.Descriptor, LOCK_SH | LOCK_NB);
    switch (ExchangeIfStill(Beside, Place, Kept, old.Descriptor, &nameOfItsOwn, outcome.othersFileKeptAs)) {
    case Exchange::Refused:
        if (NamesFile(Place, old.Descriptor))
            outcome.committed = Commit();
        else
            errno = EEXIST;
        break;
    case Exchange::Done:
        // The old file goes from its hidden name only while the name that it keeps still leads to it.
        if (otherName.empty() || NamesFile(otherName, old.Descriptor))
            unlink(Beside.c_str());
        else if (const fs::path kept = GiveNameOfItsOwn(Beside, otherName, nameOfItsOwn); kept != otherName)
            outcome.oldFileKeptAs = kept;
        SyncFolder(Place.parent_path());
        LeaveBeside();
        outcome.committed = true;
        break;
    case Exchange::OwnStays:
        LeaveBeside();
        outcome.committed = true;
        break;
    case Exchange::OwnLost:
        // What is beside the place now is another program's, or has a name of its own.
        Beside.clear();
        errno = EEXIST;
        break;
    default:
        break;
    }
    const int error = errno;
    flock(old.Descriptor, LOCK_UN);
    errno = error;
    return outcome;
}

std::optional<InputFile> OutputFile::TakeWritten()
{
    if (!Beside.empty() || Kept == NoDescriptor)
        return std::nullopt;
    return InputFile::Adopt(std::exchange(Kept, NoDescriptor));
}

} // namespace varlow
