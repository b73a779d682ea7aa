// Files as the editor needs them: found whatever the case of their names, told apart by identity, and never half
// written. None of this needs a window system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace varlow {

// The absolute path of the file that a name means: each part is taken exactly if it exists, else without regard to
// case.
std::optional<std::filesystem::path> ResolveFileName(const std::filesystem::path& name);

// The system's words for why the last file call of this thread failed, such as "No space left on device". Each of the
// functions here that fails leaves its reason, except a read that finds the file too short.
std::string SystemErrorText();

// Lets the program keep as many files open as the system allows it. Called once at start.
void RaiseOpenFileLimit();

class InputFile;

// Replaces `to` in one step.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Renames only to a name that no file has. Where the file system cannot refuse a name in the same step, a file that
// takes the name at that very moment is replaced.
bool MoveToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives a file a second name, which must be free. Fails also where the file system has no such links.
bool LinkFile(const std::filesystem::path& existing, const std::filesystem::path& newName);
// Renames `from` to `to` if `to` still names `expected`, which then gives way. Otherwise both files keep their names.
// Where the file system cannot swap two names in one step, a file that takes the name `to` at the moment of the rename
// is replaced.
bool ReplaceIfStill(const std::filesystem::path& from, const std::filesystem::path& to, const InputFile& expected);
bool RemoveFile(const std::filesystem::path& name);
// Whether the last of these calls failed because the name that it was to give belongs to a file already, or to another
// file than the one that was to give way.
bool NameWasTaken();

// An open file stays readable when it is renamed or replaced.
class InputFile {
public:
    // Resolves the name. Only a regular file opens, and none when so many are open that the window system could be left
    // without the few files that it needs.
    static std::optional<InputFile> Open(const std::filesystem::path& name);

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
    // What tells that a file has been written.
    struct Stamp {
        std::int64_t size = 0;
        std::int64_t modified = 0;      // in nanoseconds
        std::int64_t statusChanged = 0; // in nanoseconds
        bool operator==(const Stamp&) const = default;
    };

    explicit InputFile(int descriptor) : Descriptor(descriptor) {}
    std::optional<Stamp> CurrentStamp() const;

    int Descriptor;
    Stamp Opened;
};

// A new file that is written beside its place and takes it only in Commit. Destroyed before that, it leaves no trace;
// what a killed program left beside a place goes when the next file for that folder is created.
class OutputFile {
public:
    // The name is taken exactly; a symbolic link is followed and stays. Fails when the folder or a file that is
    // already there may not be written.
    static std::optional<OutputFile> Create(const std::filesystem::path& name);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    // The absolute path that Commit replaces.
    const std::filesystem::path& Target() const { return Place; }
    std::int64_t Size() const { return Written; }

    // Unbuffered: gather small pieces first.
    bool Write(std::span<const std::uint8_t> bytes);
    // Overwrites bytes that were written before.
    bool WriteAt(std::int64_t offset, std::span<const std::uint8_t> bytes);
    // Puts everything on the disk and closes the file, still beside its place.
    bool Close();
    // Closes the file if that is still to do, and renames it to its place.
    bool Commit();
    // The same, but only while its place still holds the file that `sameFile` names as well, which then gives way.
    // Otherwise the file at the place stays, and NameWasTaken() is true. Where the file system cannot swap two names in
    // one step, a file that takes the place at the moment of the rename is replaced.
    bool CommitIfStill(const std::filesystem::path& sameFile);

private:
    OutputFile(int descriptor, int lock, std::filesystem::path beside, std::filesystem::path place);
    // Once the file has taken its place.
    void LeaveBeside();

    int Descriptor;
    // Keeps the file beside its place locked until it is gone from there, also after Close.
    int Lock;
    std::filesystem::path Beside;
    std::filesystem::path Place;
    std::int64_t Written = 0;
    bool Failed = false;
};

} // namespace varlow
