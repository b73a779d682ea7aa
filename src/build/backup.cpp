#include "build/backup.h"

#include "core/master_directory.h"
#include "core/text.h"

#include <algorithm>
#include <optional>
#include <string>

namespace varlow {
namespace {

namespace fs = std::filesystem;

bool HoldsOnlyLevel(const WadDirectory& directory, std::string_view levelName)
{
    const std::span<const WadDirEntry> entries = directory.entries;
    if (entries.empty() || entries.size() > 1 + LevelLumpNames.size() || !entries.front().name.Is(levelName))
        return false;
    return std::ranges::all_of(entries.subspan(1), [](const WadDirEntry& entry) {
        return std::ranges::find(LevelLumpNames, entry.name.Text()) != LevelLumpNames.end();
    });
}

std::optional<WadDirectory> DirectoryOf(const fs::path& path)
{
    const std::optional<InputFile> file = InputFile::Open(path);
    return file ? ReadWadDirectory(*file) : std::nullopt;
}

// What a file that is in the way holds. One that is no WAD that can be read, such as a text or a WAD cut short, might
// hold anything.
enum class Contents { Nothing, OnlyTheLevel, More, Unknown };

Contents ContentsOf(const fs::path& target, std::string_view levelName)
{
    // A file whose name differs in case is not in the way.
    if (std::error_code ignored; !fs::exists(target, ignored))
        return Contents::Nothing;
    const std::optional<WadDirectory> directory = DirectoryOf(target);
    if (!directory)
        return Contents::Unknown;
    return HoldsOnlyLevel(*directory, levelName) ? Contents::OnlyTheLevel : Contents::More;
}

// Held open, so that it is known again should another save put a file of its own under that name meanwhile.
std::optional<InputFile> OlderBackupThatMayGiveWay(const fs::path& olderBackup, std::string_view levelName)
{
    std::optional<InputFile> file = InputFile::Open(olderBackup);
    if (!file || FindOpenWad(olderBackup))
        return std::nullopt;
    const std::optional<WadDirectory> directory = ReadWadDirectory(*file);
    return directory && HoldsOnlyLevel(*directory, levelName) ? std::move(file) : std::nullopt;
}

fs::path BackupName(fs::path file, int number)
{
    return file.replace_extension(number == 0 ? ".BAK" : Format(".BK%d", number));
}

struct BackupNameTaken {
    fs::path name;
    bool taken;
};

// Gives the old file each free backup name in turn until one is still free when it takes it, as another save of the
// same file may take a name first. When `take` fails for any other reason, that is the name that it could not take.
template <class Take>
BackupNameTaken TakeFreeBackupName(const fs::path& target, Take take)
{
    for (int number = 0;; ++number) {
        fs::path backup = BackupName(target, number);
        if (ResolveFileName(backup))
            continue;
        if (take(target, backup))
            return {std::move(backup), true};
        if (!NameWasTaken())
            return {std::move(backup), false};
    }
}

WriteError CommitError(const fs::path& target)
{
    return WriteError{Format("Error writing to PWAD file \"%s\": %s", target.string(), SystemErrorText())};
}

WriteError RenameError(const fs::path& from, const fs::path& to)
{
    return WriteError{Format("Could not rename \"%s\" to \"%s\": %s", from.string(), to.string(), SystemErrorText())};
}

// The save gives the open WAD new names, which change its status time; that alone must not make the next save take it
// for a file that another program wrote.
class StatusTimeOfOwnNames {
public:
    explicit StatusTimeOfOwnNames(WadFile* wad) : Wad(wad && !ChangedSinceOpened(*wad) ? wad : nullptr) {}
    ~StatusTimeOfOwnNames()
    {
        if (Wad)
            Wad->stream.KeepUnchangedAfterOwnNames();
    }
    StatusTimeOfOwnNames(const StatusTimeOfOwnNames&) = delete;
    StatusTimeOfOwnNames& operator=(const StatusTimeOfOwnNames&) = delete;

private:
    WadFile* Wad;
};

// Unless it was opened through another hard link, which still leads to it.
void FollowToBackup(WadFile* wad, const fs::path& backup)
{
    if (wad && !wad->stream.IsNamedBy(wad->path)) {
        wad->path = backup;
        wad->fileName = ToLower(backup.string());
    }
}

// The old file keeps its name until the new one takes it over. Another save may put a file of its own under the name
// meanwhile, which then stays.
void CommitBesideLink(OutputFile& file, const fs::path& backup)
{
    if (file.CommitIfStill(backup))
        return;
    std::string message =
        NameWasTaken() ? Format("Could not replace \"%s\": another program saved it meanwhile", file.Target().string())
                       : CommitError(file.Target()).what();
    if (!RemoveFile(backup))
        message += Format("\nIts backup \"%s\", a second name of the old file, could not be removed: %s",
                          backup.string(), SystemErrorText());
    throw WriteError(message);
}

// Where the file system has no hard links, the name is free for a moment between the two renames.
fs::path CommitAfterRename(OutputFile& file, const fs::path& target, WadFile* openWad)
{
    const auto [backup, moved] = TakeFreeBackupName(target, MoveToFreeName);
    if (!moved)
        throw RenameError(target, backup);
    if (file.Commit())
        return backup;
    const WriteError failure = CommitError(target);
    if (MoveToFreeName(backup, target))
        throw failure;
    const WriteError stranded = RenameError(backup, target);
    FollowToBackup(openWad, backup);
    throw stranded;
}

} // namespace

std::optional<fs::path> CommitWithBackup(OutputFile& file, std::string_view levelName)
{
    const fs::path target = file.Target();
    WadFile* const openWad = FindOpenWad(target);
    const StatusTimeOfOwnNames ownNames(openWad);
    const Contents contents = ContentsOf(target, levelName);
    if (contents == Contents::Nothing || (contents == Contents::OnlyTheLevel && !openWad)) {
        if (!file.Commit())
            throw CommitError(target);
        return std::nullopt;
    }

    // The old file first takes a free name as well, so that an older backup outlives a save that fails.
    const std::optional<fs::path> olderBackup = ResolveFileName(BackupName(target, 0));
    const std::optional<InputFile> givesWay =
        olderBackup ? OlderBackupThatMayGiveWay(*olderBackup, levelName) : std::nullopt;
    auto [backup, linked] = TakeFreeBackupName(target, LinkFile);
    if (linked)
        CommitBesideLink(file, backup);
    else
        backup = CommitAfterRename(file, target, openWad);

    if (givesWay && ReplaceIfStill(backup, *olderBackup, *givesWay))
        backup = *olderBackup;
    FollowToBackup(openWad, backup);
    return contents == Contents::More ? std::optional(backup) : std::nullopt;
}

} // namespace varlow
