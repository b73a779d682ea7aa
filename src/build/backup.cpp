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

// What a file that is in the way holds. One that is no WAD that can be read, such as a text or a WAD cut short, might
// hold anything.
enum class Contents { OnlyTheLevel, More, Unknown };

Contents ContentsOf(const InputFile& file, std::string_view levelName)
{
    const std::optional<WadDirectory> directory = ReadWadDirectory(file);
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

// A file that a save moved under a hidden name, and could not give back the name that it had, gets a backup's name.
NameOfItsOwn BackupNameFor(const fs::path& target)
{
    return [target](const fs::path& hidden) -> std::optional<fs::path> {
        const auto [name, moved] = TakeFreeBackupName(
            target, [&](const fs::path&, const fs::path& backup) { return MoveToFreeName(hidden, backup); });
        return moved ? std::optional(name) : std::nullopt;
    };
}

WriteError TakenError(const fs::path& target)
{
    return WriteError{Format("Could not replace \"%s\": another program saved it meanwhile", target.string())};
}

// Why the file could not take its place, and where the files are that were in the way.
std::string CommitFailure(const fs::path& target, const CommitOutcome& outcome)
{
    std::string message = NameWasTaken() ? TakenError(target).what() : CommitError(target).what();
    if (outcome.othersFileKeptAs)
        message += Format("\nIts name leads to yet another file now, and the one that it held is kept as \"%s\".",
                          outcome.othersFileKeptAs->string());
    return message;
}

// The old file keeps its name until the new one takes it over. Another save may put a file of its own under the name
// meanwhile, which then stays. Returns where the old file is kept.
fs::path CommitBesideLink(OutputFile& file, const InputFile& old, const fs::path& backup, Backup& result)
{
    const CommitOutcome outcome = file.CommitIfStill(old, backup, BackupNameFor(file.Target()));
    if (outcome.committed) {
        result.othersFileKeptAs = outcome.othersFileKeptAs;
        return outcome.oldFileKeptAs.value_or(backup);
    }
    std::string message = CommitFailure(file.Target(), outcome);
    switch (RemoveSecondName(backup, old, BackupNameFor(file.Target()))) {
    case NameRemoval::LastName:
        message += Format("\nThe file that it held before is kept as \"%s\".", backup.string());
        break;
    case NameRemoval::Failed:
        message += Format("\nIts backup \"%s\", a second name of the old file, could not be removed: %s",
                          backup.string(), SystemErrorText());
        break;
    default:
        break;
    }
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

// A file that holds no more than the level gives way without a backup.
void CommitInPlaceOf(OutputFile& file, const InputFile& old)
{
    const CommitOutcome outcome = file.CommitIfStill(old, {}, BackupNameFor(file.Target()));
    if (!outcome.committed)
        throw WriteError(CommitFailure(file.Target(), outcome));
}

} // namespace

Backup CommitWithBackup(OutputFile& file, std::string_view levelName)
{
    const fs::path target = file.Target();
    WadFile* const openWad = FindOpenWad(target);
    const StatusTimeOfOwnNames ownNames(openWad);
    // Every step below acts on this file, wherever its name leads meanwhile.
    const std::optional<InputFile> old = InputFile::OpenExactly(target);
    if (!old) {
        if (errno != ENOENT)
            throw CommitError(target);
        if (!file.CommitIfFree())
            throw NameWasTaken() ? TakenError(target) : CommitError(target);
        return {};
    }
    const Contents contents = ContentsOf(*old, levelName);
    if (contents == Contents::OnlyTheLevel && !openWad) {
        CommitInPlaceOf(file, *old);
        return {};
    }

    // The old file first takes a free name as well, so that an older backup outlives a save that fails.
    const std::optional<fs::path> olderBackup = ResolveFileName(BackupName(target, 0));
    const std::optional<InputFile> givesWay =
        olderBackup ? OlderBackupThatMayGiveWay(*olderBackup, levelName) : std::nullopt;
    Backup result;
    BackupNameTaken link = TakeFreeBackupName(target, LinkFile);
    // Another save may take the backup's name right after the link. Its file keeps that name, and the old file takes
    // the next free one. A link that did not reach the old file, because another file had taken the place, stays
    // as a second name of that file.
    while (link.taken && !old->IsNamedBy(link.name)) {
        if (!old->IsNamedBy(target))
            throw TakenError(target);
        link = TakeFreeBackupName(target, LinkFile);
    }
    const fs::path backup =
        link.taken ? CommitBesideLink(file, *old, link.name, result) : CommitAfterRename(file, target, openWad);

    const bool gaveWay = givesWay && ReplaceIfStill(backup, *olderBackup, *givesWay, *old, BackupNameFor(target)) &&
                         old->IsNamedBy(*olderBackup);
    const fs::path keptIn = gaveWay ? *olderBackup : backup;
    FollowToBackup(openWad, keptIn);
    if (contents == Contents::More)
        result.restKeptIn = keptIn;
    return result;
}

} // namespace varlow
