// Files as the editor needs them: found whatever the case of their names, told apart by identity, and never half
// written. None of this needs a window system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varlow {

// The absolute path of the file that a name means: each part is taken exactly if it exists, else without regard to
// case.
std::optional<std::filesystem::path> ResolveFileName(const std::filesystem::path& name);

// The system's words for why the last file call of this thread failed, such as "No space left on device", or which link
// was not followed. Each of the functions here that fails leaves its reason, except a read that finds the file too
// short.
std::string SystemErrorText();
// Whether the last of these calls failed because a link in the name was not followed.
bool LinkWasRefused();

// Lets the program keep as many files open as the system allows it. Called once at start.
void RaiseOpenFileLimit();

class InputFile;

// Gives a file that a save has moved under a hidden name of this program a name of its own, and says which. Nothing
// when it cannot: the file then stays where it is.
using NameOfItsOwn = std::function<std::optional<std::filesystem::path>(const std::filesystem::path& hidden)>;

// Replaces `to` in one step.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames only to a name that no file has. Where the file system cannot refuse a name in the same step, a file that
// takes the name at that very moment is replaced.
bool MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives a file a second name, which must be free. Fails also where the file system has no such links.
bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& newName);
// Renames `from`, which holds `own`, to `to` if `to` still names `expected`, which then gives way. Otherwise both files
// keep their names, and so does a file that another program puts under either of them meanwhile. Where the file
// system cannot swap two names in one step, a file that takes the name `to` at the moment of the rename is replaced.
bool ReplaceIfStill(const std::filesystem::path& from, const std::filesystem::path& to, const InputFile& expected,
                    const InputFile& own, const NameOfItsOwn& nameOfItsOwn);

enum class NameRemoval { Removed, LastName, OtherFile, Failed };
// Removes the name only while it leads to the file and another name does too, so that neither another program's file
// that takes the name meanwhile nor the file itself can go with it. Failed leaves the system's reason.
NameRemoval RemoveSecondName(const std::filesystem::path& name, const InputFile& file,
                             const NameOfItsOwn& nameOfItsOwn);
// Whether the last of these calls failed because the name that it was to give belongs to a file already, or to another
// file than the one that was to give way.
bool NameWasTaken();

// An open file stays readable when it is renamed or replaced.
class InputFile {
public:
    // Resolves the name. Only a regular file opens, and none when so many are open that the window system could be left
    // without the few files that it needs.
    static std::optional<InputFile> Open(const std::filesystem::path& name);
    // Takes the name exactly. A file that may not be read still opens, to be told apart from others, but reads
    // nothing.
    static std::optional<InputFile> OpenExactly(const std::filesystem::path& name);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    ~InputFile();

    std::int64_t Size() const;
    // False unless the whole buffer was filled.
    bool ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;
    // Whether the name resolves to this very file, through whatever links.
    bool IsNamedBy(const std::filesystem::path& name) const;
    // Whether its size, the time at which it was last written or the time at which its status last changed differ from
    // when it was opened. A program that writes into a file can put the first two back, but not the third.
    bool ChangedSinceOpened() const;
    // Each link, rename or removal of a name of the file changes its status time too. After such changes of this
    // program's own, made while it was unchanged, the file counts as unchanged again, unless its size or the time at
    // which it was last written differ meanwhile.
    void KeepUnchangedAfterOwnNames();

private:
    friend class OutputFile;
    friend bool ReplaceIfStill(const std::filesystem::path&, const std::filesystem::path&, const InputFile&,
                               const InputFile&, const NameOfItsOwn&);
    friend NameRemoval RemoveSecondName(const std::filesystem::path&, const InputFile&, const NameOfItsOwn&);

    // What tells that a file has been written.
    struct Stamp {
        std::int64_t size = 0;
        std::int64_t modified = 0;      // in nanoseconds
        std::int64_t statusChanged = 0; // in nanoseconds
        bool operator==(const Stamp&) const = default;
    };

    explicit InputFile(int descriptor) : Descriptor(descriptor) {}
    // Null when the descriptor does not lead to a regular file, or leaves the window system too few.
    static std::optional<InputFile> Adopt(int descriptor);
    std::optional<Stamp> CurrentStamp() const;

    int Descriptor;
    Stamp Opened;
};

// A file that text is added to at its end, such as a log, each piece written at once.
class AppendingFile {
public:
    // Only a regular file opens, or is created; never one that a link leads to where OutputFile::Create would not
    // follow it, and without waiting, as for a named pipe.
    static std::optional<AppendingFile> Open(const std::filesystem::path& name);

    AppendingFile(AppendingFile&& other) noexcept;
    AppendingFile& operator=(AppendingFile&& other) noexcept;
    ~AppendingFile();

    bool Append(std::string_view text);

private:
    explicit AppendingFile(int descriptor) : Descriptor(descriptor) {}

    int Descriptor;
};

// Who a file belongs to, by the system's numbers.
struct FileOwner {
    unsigned user = 0;
    unsigned group = 0;
    bool operator==(const FileOwner&) const = default;
};

// The owner and group that a new file could not take over from the file that it replaces, and those that it has.
struct OwnerChange {
    FileOwner before;
    FileOwner now;
};

// What a commit that is to replace a file held open did.
struct CommitOutcome {
    bool committed = false;
    // Where the old file is now, when the name that it was to keep leads elsewhere by now.
    std::optional<std::filesystem::path> oldFileKeptAs;
    // Where a file that another program put into the place meanwhile is now, when it could not go back there.
    std::optional<std::filesystem::path> othersFileKeptAs;
};

// A new file that is written beside its place and takes it only in a commit. Destroyed before that, it leaves no trace;
// what a killed program left beside a place goes when the next file for that folder is created.
class OutputFile {
public:
    // The name is taken exactly; a symbolic link is followed and stays, but only where the system's protection of
    // links in folders open to all would follow it, whether that is on or not: otherwise LinkWasRefused(), and
    // SystemErrorText() names the link. Fails when the folder or a file that is already there may not be written.
    // The new file takes over from a file that is there, before anything is written into it, as much as the system
    // allows: its owner and group, its mode, and every extended attribute that may be copied, its access list among
    // them, but no capability. Each commit takes over again from the file that gives way, should that be another
    // file by then or have changed who may use it.
    static std::optional<OutputFile> Create(const std::filesystem::path& name);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    // The absolute path that a commit replaces.
    const std::filesystem::path& Target() const { return Place; }
    std::int64_t Size() const { return Written; }
    // Set when the file that it replaces belonged to others than the new file could be given to, as when one user
    // saves another's file: only root can give a file away, and only to a group of its own can a user give it.
    const std::optional<OwnerChange>& OwnerNotKept() const { return OwnerChanged; }

    // Unbuffered: gather small pieces first.
    bool Write(std::span<const std::uint8_t> bytes);
    // Overwrites bytes that were written before.
    bool WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // Reads back what was written, also after Close. False unless the whole buffer was filled.
    bool ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;
    // Puts everything on the disk and closes the file, still beside its place.
    bool Close();
    // Closes the file if that is still to do, and renames it to its place, over whatever is there.
    bool Commit();
    // The same, but only while no file has the place. Otherwise that file stays, and NameWasTaken() is true.
    bool CommitIfFree();
    // The same, but only while the place still holds `old`, which then gives way and keeps only its name `otherName`,
    // if there is one. `old` is kept from every clean-up until then. Otherwise the file in the place stays, and
    // NameWasTaken() is true. A file that is left under a hidden name by others meanwhile gets a name of its own: the
    // place if it is free, else one that `nameOfItsOwn` gives. Where the file system cannot swap two names in one
    // step, a file that takes the place at the moment of the rename is replaced.
    CommitOutcome CommitIfStill(const InputFile& old, const std::filesystem::path& otherName,
                                const NameOfItsOwn& nameOfItsOwn);
    // After a commit: the file that was written, open for reading, wherever its name leads by now.
    std::optional<InputFile> TakeWritten();

private:
    OutputFile(int descriptor, int kept, int takenFrom, std::filesystem::path beside, std::filesystem::path place);
    // Unless `old` is the file taken over from at the start, unchanged since.
    void TakeOverAgainIfChanged(int old);
    bool RenameIntoPlace();
    // Once the file has taken its place.
    void LeaveBeside();

    int Descriptor;
    // Outlasts Close: it holds the lock that keeps the file from clean-ups while it is beside its place, and reads it.
    int Kept;
    // The file that was in the place when this one was created, which it took over from, and when its status had
    // last changed then.
    int TakenFrom;
    std::optional<std::int64_t> TakenStatusChanged;
    std::filesystem::path Beside;
    std::filesystem::path Place;
    std::optional<OwnerChange> OwnerChanged;
    std::int64_t Written = 0;
    bool Failed = false;
};

} // namespace varlow
