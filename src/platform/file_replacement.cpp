// The steps by which a new file takes the place of another, and by which names are given and taken back, each checked
// against the files that they are to act on.

#include "platform/file_steps.h"
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace varlow {
namespace {

namespace fs = std::filesystem;
using namespace file_steps;

bool NamesAnyFile(const fs::path& name)
{
    struct stat named {};
    return lstat(name.c_str(), &named) == 0;
}

bool HoldSameFile(int one, int other)
{
    struct stat first {};
    struct stat second {};
    return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool HasSeveralNames(int descriptor)
{
    struct stat own {};
    return fstat(descriptor, &own) == 0 && own.st_nlink > 1;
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

// Asks `read` for the size, then for the bytes, and again while they grow in between.
template <class Read>
std::optional<std::string> ReadWhole(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t filled = read(bytes.data(), bytes.size());
        if (filled >= 0) {
            bytes.resize(static_cast<std::size_t>(filled));
            return bytes;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// A file that may be written but not read is held only to tell what it is, and the system reads no attribute through
// such a descriptor. Through the descriptor's own name it reads those that the saver may see, such as the access
// list, whatever another program does to the file's name meanwhile.
std::string NameOfDescriptor(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

ssize_t ListAttributes(int descriptor, char* names, std::size_t size)
{
    const ssize_t result = flistxattr(descriptor, names, size);
    return result < 0 && errno == EBADF ? listxattr(NameOfDescriptor(descriptor).c_str(), names, size) : result;
}

ssize_t GetAttribute(int descriptor, const char* name, char* value, std::size_t size)
{
    const ssize_t result = fgetxattr(descriptor, name, value, size);
    return result < 0 && errno == EBADF ? getxattr(NameOfDescriptor(descriptor).c_str(), name, value, size) : result;
}

// The names of a file's extended attributes. None where the file system has none.
std::vector<std::string> AttributeNames(int descriptor)
{
    const std::optional<std::string> list =
        ReadWhole([&](char* names, std::size_t size) { return ListAttributes(descriptor, names, size); });
    std::vector<std::string> names;
    // Each name is ended by a zero.
    for (std::size_t at = 0; list && at < list->size(); at += names.back().size() + 1)
        names.emplace_back(list->c_str() + at);
    return names;
}

// A right to run with privileges, as the set-user and set-group bits are, which a saved file must not take over from
// whatever lay in its place.
constexpr std::string_view Capability = "security.capability";

// Makes the attributes of `to` those of `from`, but for a capability. What `to` has of its own goes first: an access
// list inherited from its folder, or what it took over from a file that has given up the place since; only the
// security label that the system gives each file stays. An attribute that may not be set, as those of the security
// and trusted classes without further rights, is left out, which is no failure.
void CopyExtendedAttributes(int from, int to)
{
    std::vector<std::string> names = AttributeNames(from);
    std::erase(names, Capability);
    for (const std::string& own : AttributeNames(to)) {
        if (!own.starts_with("security.") && std::ranges::find(names, own) == names.end())
            fremovexattr(to, own.c_str());
    }
    for (const std::string& name : names) {
        const std::optional<std::string> value =
            ReadWhole([&](char* bytes, std::size_t size) { return GetAttribute(from, name.c_str(), bytes, size); });
        if (value)
            fsetxattr(to, name.c_str(), value->data(), value->size(), 0);
    }
}

} // namespace

namespace file_steps {

int OpenToTakeOver(const fs::path& old)
{
    const int descriptor = open(old.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    return descriptor == NoDescriptor && errno == EACCES ? open(old.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)
                                                         : descriptor;
}

std::optional<OwnerChange> TakeOverFrom(int old, int descriptor)
{
    struct stat status {};
    if (fstat(old, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // Root may give the file to anyone, a member of the group to that group. Giving a file away clears its set-user
    // and set-group bits, so the mode comes after; an access list holds group bits of the mode, so it comes last.
    constexpr uid_t KeepUser = static_cast<uid_t>(-1);
    if (fchown(descriptor, status.st_uid, status.st_gid) != 0)
        fchown(descriptor, KeepUser, status.st_gid);
    fchmod(descriptor, status.st_mode & ACCESSPERMS);
    CopyExtendedAttributes(old, descriptor);

    struct stat now {};
    const FileOwner before{status.st_uid, status.st_gid};
    if (fstat(descriptor, &now) != 0 || FileOwner{now.st_uid, now.st_gid} == before)
        return std::nullopt;
    return OwnerChange{before, {now.st_uid, now.st_gid}};
}

} // namespace file_steps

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

bool OutputFile::Commit()
{
    if (!Close())
        return false;
    // What gives way is what is in the place now, or, where the old file has moved on, that file.
    const int givesWay = OpenToTakeOver(Place);
    TakeOverAgainIfChanged(givesWay != NoDescriptor ? givesWay : TakenFrom);
    if (givesWay != NoDescriptor)
        close(givesWay);
    return RenameIntoPlace();
}

bool OutputFile::RenameIntoPlace()
{
    if (!RenameFile(Beside, Place))
        return false;
    LeaveBeside();
    return true;
}

void OutputFile::TakeOverAgainIfChanged(int old)
{
    if (old == NoDescriptor || (HoldSameFile(old, TakenFrom) && StatusChangeTime(old) == TakenStatusChanged))
        return;
    OwnerChanged = TakeOverFrom(old, Kept);
    fsync(Kept);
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
    // The file that gives way is the one to take over from, as it is now: another program may have put it there, or
    // changed who may use it, meanwhile.
    TakeOverAgainIfChanged(old.Descriptor);
    // Under the hidden name, the old file must not be taken for one that a killed program left. A file system without
    // locks has none to take.
    flock(old.Descriptor, LOCK_SH | LOCK_NB);
    switch (ExchangeIfStill(Beside, Place, Kept, old.Descriptor, &nameOfItsOwn, outcome.othersFileKeptAs)) {
    case Exchange::Refused:
        if (NamesFile(Place, old.Descriptor))
            outcome.committed = RenameIntoPlace();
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