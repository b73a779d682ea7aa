#include "platform/files.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <strings.h>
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

bool RenameFile(const fs::path& from, const fs::path& to)
{
    if (rename(from.c_str(), to.c_str()) != 0)
        return false;
    SyncFolder(to.parent_path());
    return true;
}

std::optional<InputFile> InputFile::Open(const fs::path& name)
{
    const std::optional<fs::path> path = ResolveFileName(name);
    if (!path) {
        errno = ENOENT;
        return std::nullopt;
    }
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    InputFile file(open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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
    return file;
}

InputFile::InputFile(InputFile&& other) noexcept : Descriptor(std::exchange(other.Descriptor, NoDescriptor)) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept
{
    std::swap(Descriptor, other.Descriptor);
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

    for (int attempt = 0;; ++attempt) {
        const std::string unique = std::to_string(getpid()) + "-" + std::to_string(attempt);
        const fs::path beside = place->parent_path() / (".varlow-" + unique + ".tmp");
        const int descriptor = open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
        if (descriptor != NoDescriptor) {
            if (replaces)
                fchmod(descriptor, old.st_mode & ACCESSPERMS);
            return OutputFile(descriptor, beside, *place);
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
}

OutputFile::OutputFile(int descriptor, fs::path beside, fs::path place)
    : Descriptor(descriptor), Beside(std::move(beside)), Place(std::move(place))
{
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, NoDescriptor)),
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

bool OutputFile::Close()
{
    if (Descriptor != NoDescriptor) {
        const bool synced = fsync(Descriptor) == 0;
        const bool closed = close(std::exchange(Descriptor, NoDescriptor)) == 0;
        Failed = Failed || !synced || !closed;
    }
    return !Failed;
}

bool OutputFile::Commit()
{
    if (!Close() || !RenameFile(Beside, Place))
        return false;
    Beside.clear();
    return true;
}

} // namespace varlow
