/*
 * Cuts one string of bytes into files and takes them through the readers: the first as
 * configuration, the second as main WAD, the others as patch WADs. Pictures are then decoded, and
 * levels are loaded, saved and loaded again. The readers work on the program's global options and
 * directory, so ReadEverything resets these at the end. Message boxes are answered by a handler
 * that throws Fatal for a stop box; ReadOptions and ReadWads catch it, so the cleaning up still
 * follows.
 */
#include "fuzz/read_everything.h"

#include "build/level_save.h"
#include "core/level_lumps.h"
#include "core/options.h"
#include "core/shutdown.h"
#include "core/texture_lists.h"
#include "pictures/palette.h"
#include "pictures/picture_lumps.h"
#include "platform/message_box.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace varlow::fuzz {

namespace {

// JoinFiles puts it behind each file and WriteFiles cuts there, so a file that contains it comes
// back as two.
constexpr std::string_view Separator = "<next file>";

// More of the same finds nothing new, and makes an input look like a hang.
constexpr std::size_t MaxFiles = 5;
constexpr std::size_t MaxNamesOfAKind = 4;

// Thrown out of the box of FatalError, before that can end the program.
struct Fatal {};

// Two separators in a row give an empty file, which keeps the files after it in their places. One
// at the very end adds no file, and whatever follows the fifth file is dropped.
std::vector<std::string> WriteFiles(std::span<const std::uint8_t> joinedFiles, const std::filesystem::path& folder)
{
    std::string_view rest(reinterpret_cast<const char*>(joinedFiles.data()), joinedFiles.size());
    std::vector<std::string> names;
    while (!rest.empty() && names.size() < MaxFiles) {
        const std::string_view content = rest.substr(0, rest.find(Separator));
        names.push_back(folder / Format("file%d", names.size()));
        // The stream is a temporary, closed at the end of this statement, so the content is
        // written before a reader opens the file.
        std::ofstream(names.back(), std::ios::binary) << content;
        // The last file may have no separator behind it. With 5 bytes left and none found, 5 + 11
        // would reach past the end, which remove_prefix does not allow.
        rest.remove_prefix(std::min(rest.size(), content.size() + Separator.size()));
    }
    return names;
}

// Only the split factor is kept: the other options would open a log, or ask for windows.
void ReadOptions(const std::string& fileName)
{
    try {
        ReadConfigFile(fileName);
    } catch (const Fatal&) {
        // The WADs get their turn all the same.
    }
    // Also reached after a fatal message, with whatever factor was set by then.
    const int splitFactor = OptSplitFactor;
    ResetOptions();
    OptSplitFactor = splitFactor;
}

// Copies, because saving changes the master directory. The last ones, because patch WADs add theirs at the end.
template <class Entries>
std::vector<std::string> LastNames(const Entries& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : std::span(entries).last(std::min(entries.size(), MaxNamesOfAKind)))
        names.emplace_back(entry.name.Text());
    return names;
}

void ReadPictures(Outcome& outcome)
{
    // The palette and the two lists come first, since the loops below take their names from the
    // lists.
    ReadGamePalette();
    LoadWallTextureList();
    LoadFlatList();
    for (const std::string& name : LastNames(EntriesBetween("S_START", "S_END")))
        outcome.pictures += ReadPatchPicture(name).has_value();
    // A texture without dimensions is not composed, and one counts only if both steps succeed.
    for (const std::string& name : LastNames(WallTextureList))
        outcome.pictures += WallTextureDimensions(name) && ComposeWallTexture(name);
    for (const std::string& name : LastNames(FlatList))
        outcome.pictures += ReadFlatPicture(name).has_value();
}

// The flag must be set before each save, as it decides whether the save rebuilds. A failed save is
// not followed by a load.
bool SaveAndLoadAgain(const std::string& level, bool rebuild, const std::filesystem::path& folder)
{
    LevelGeometryChanged = rebuild;
    return SaveLevelFile(folder / "saved.wad", level) && LoadLevelObjects(level);
}

void RebuildLevels(Outcome& outcome, const std::filesystem::path& folder)
{
    std::vector<MasterDirEntry> markers = MasterDirectory;
    std::erase_if(markers, [](const MasterDirEntry& entry) { return !IsLevelMarkerName(entry.name.Text()); });
    for (const std::string& level : LastNames(markers)) {
        // Saved first as it is and then with a rebuild. The level counts once, and only if each
        // step succeeded.
        outcome.savedLevels +=
            LoadLevelObjects(level) && SaveAndLoadAgain(level, false, folder) && SaveAndLoadAgain(level, true, folder);
        CloseLevel();
    }
}

// Needs at least one file name, which the caller checks. What was counted before a fatal message
// stays in the outcome.
void ReadWads(Outcome& outcome, std::span<const std::string> fileNames, const std::filesystem::path& folder)
{
    try {
        LoadMainWad(fileNames.front());
        for (const std::string& patchWad : fileNames.subspan(1))
            LoadPatchWad(patchWad);
        DropUnusedWads();
        ReadPictures(outcome);
        RebuildLevels(outcome, folder);
    } catch (const Fatal&) {
        // The program would have ended here, in good order.
    }
}

} // namespace

FileContent JoinFiles(const std::vector<FileContent>& files)
{
    FileContent joined;
    for (const FileContent& file : files) {
        joined.insert(joined.end(), file.begin(), file.end());
        joined.insert(joined.end(), Separator.begin(), Separator.end());
    }
    return joined;
}

Outcome ReadEverything(std::span<const std::uint8_t> joinedFiles, const std::filesystem::path& folder)
{
    Outcome outcome;
    // Set up before the first reader runs, and after the outcome to which it refers. Questions are
    // answered with Yes, so that the work goes on.
    const MessageBoxRedirect agree([&outcome](const MessageBox& box) {
        outcome.messages.push_back(box.text);
        if (box.icon == BoxIcon::Stop)
            throw Fatal{};
        return box.buttons == BoxButtons::Ok ? Answer::Ok : Answer::Yes;
    });

    // A folder that exists is refused, because everything in it would be deleted at the end.
    if (!std::filesystem::create_directory(folder))
        throw std::invalid_argument(folder.string() + " exists already");
    const std::vector<std::string> fileNames = WriteFiles(joinedFiles, folder);
    if (!fileNames.empty())
        ReadOptions(fileNames.front());
    if (fileNames.size() > 1)
        ReadWads(outcome, std::span(fileNames).subspan(1), folder);

    // Closes the WADs before the folder that holds them is removed.
    ShutdownCleanup();
    ResetOptions();
    std::filesystem::remove_all(folder);
    return outcome;
}

} // namespace varlow::fuzz
