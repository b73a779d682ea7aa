#include "build/backup.h"

#include "core/master_directory.h"
#include "core/text.h"

#include <algorithm>
#include <optional>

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

bool MayGiveWay(const fs::path& olderBackup, std::string_view levelName)
{
    const std::optional<WadDirectory> directory = DirectoryOf(olderBackup);
    return !FindOpenWad(olderBackup) && directory && HoldsOnlyLevel(*directory, levelName);
}

fs::path BackupName(fs::path file, int number)
{
    return file.replace_extension(number == 0 ? ".BAK" : Format(".BK%d", number));
}

fs::path FreeBackupName(const fs::path& file)
{
    int number = 0;
    while (ResolveFileName(BackupName(file, number)))
        ++number;
    return BackupName(file, number);
}

WriteError CommitError()
{
    return WriteError{"Error writing to PWAD file"};
}

WriteError RenameError(const fs::path& from, const fs::path& to)
{
    return WriteError{Format("Could not rename \"%s\" to \"%s\"", from.string(), to.string())};
}

// Unless it was opened through another hard link, which still leads to it.
void FollowToBackup(WadFile* wad, const fs::path& backup)
{
    if (wad && !wad->stream.IsNamedBy(wad->path)) {
        wad->path = backup;
        wad->fileName = ToLower(backup.string());
    }
}

// The old file keeps its name until the new one takes it over.
void CommitBesideLink(OutputFile& file, const fs::path& backup)
{
    if (!file.Commit()) {
        std::error_code ignored;
        fs::remove(backup, ignored);
        throw CommitError();
    }
}

// Where the file system has no hard links, the name is free for a moment between the two renames.
void CommitAfterRename(OutputFile& file, const fs::path& target, const fs::path& backup, WadFile* openWad)
{
    if (!RenameFile(target, backup))
        throw RenameError(target, backup);
    if (!file.Commit()) {
        if (RenameFile(backup, target))
            throw CommitError();
        FollowToBackup(openWad, backup);
        throw RenameError(backup, target);
    }
}

} // namespace

std::optional<fs::path> CommitWithBackup(OutputFile& file, std::string_view levelName)
{
    const fs::path target = file.Target();
    WadFile* const openWad = FindOpenWad(target);
    const Contents contents = ContentsOf(target, levelName);
    if (contents == Contents::Nothing || (contents == Contents::OnlyTheLevel && !openWad)) {
        if (!file.Commit())
            throw CommitError();
        return std::nullopt;
    }

    // The old file first takes a free name as well, so that an older backup outlives a save that fails.
    const std::optional<fs::path> olderBackup = ResolveFileName(BackupName(target, 0));
    const bool replacesOlder = olderBackup && MayGiveWay(*olderBackup, levelName);
    fs::path backup = FreeBackupName(target);
    if (LinkFile(target, backup))
        CommitBesideLink(file, backup);
    else
        CommitAfterRename(file, target, backup, openWad);

    if (replacesOlder && RenameFile(backup, *olderBackup))
        backup = *olderBackup;
    FollowToBackup(openWad, backup);
    return contents == Contents::More ? std::optional(backup) : std::nullopt;
}

} // namespace varlow
