/*
 * Leads a save through its questions to the written file. SaveLevel and SaveLevelAs first have the
 * starting points and references confirmed, then SaveUnder asks for a file and writes it. In the
 * functions whose names begin with Returns, true means that the user wants to go back to the
 * editor, which calls the save off. In those that begin with Confirm, true means that the save
 * goes on.
 */
#include "editor/level_saver.h"

#include "build/level_save.h"
#include "core/level_lumps.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/undo.h"
#include "dialogs/episode_mission_dialog.h"
#include "platform/message_box.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace varlow {
namespace {

// The start of player n is a Thing of type n.
constexpr int PlayerCount = 4;
constexpr int DeathMatchStart = 11;

int CountThings(int type)
{
    return static_cast<int>(std::ranges::count(LevelThings, type, &Thing::type));
}

bool ReturnsForMissingPlayer()
{
    // Asks once, about the first player missing: without players 2 and 4, the question names
    // player 2. Player 1 is left to ConfirmStartingPoints, as it matters for single player games.
    for (int player = 2; player <= PlayerCount; ++player) {
        if (CountThings(player) == 0)
            return AskYesNo("There is no player %d starting point. You will not be able to use this level for "
                            "multi-player games.\nDo you want to return to the editor ?",
                            player);
    }
    return false;
}

bool ReturnsForMissingDeathMatchStarts()
{
    const int starts = CountThings(DeathMatchStart);
    if (starts >= PlayerCount)
        return false;
    const std::string finding = starts == 0   ? "There are no DeathMatch starting points."
                                : starts == 1 ? "There is only one DeathMatch starting point."
                                              : Format("There are only %d DeathMatch starting points.", starts);
    return AskYesNo("%s\nYou need at least four starting points to play DeathMatch games.\n"
                    "Do you to want to return to the editor ?",
                    finding);
}

// False when the user would rather go back and add some.
bool ConfirmStartingPoints()
{
    const bool hasPlayer1 = CountThings(1) > 0;
    // Experts are spared these questions only when player 1 has a start. Without one they are
    // asked like everybody else, and go through the multi-player questions too if they carry on.
    if (hasPlayer1 && OptExpert)
        return true;
    if (!hasPlayer1 && AskYesNo("There is no player 1 starting point. You will not be able to use this level for "
                                "single player games.\nDo you want to return to the editor ?"))
        return false;
    return !ReturnsForMissingPlayer() && !ReturnsForMissingDeathMatchStarts();
}

// Turns down NoObject as well as a number beyond the end of its table.
bool Exists(int number, int count)
{
    return number >= 0 && number < count;
}

// The game reads the first SideDef of every LineDef, and the Sector of every SideDef that a LineDef uses.
bool ReturnsForMissingReferences()
{
    constexpr std::string_view Consequence = "The game will not be able to load this level.\n"
                                             "Do you want to return to the editor ?";
    for (int number = 0; number < LineDefCount(); ++number) {
        // The first fault found settles the matter: a No accepts a level that will not load, so
        // further faults are not asked about.
        if (!Exists(LevelLineDefs[number].firstSideDef, SideDefCount()))
            return AskYesNo("LineDef #%d has no first SideDef. %s", number, Consequence);
    }
    // SideDefs that no LineDef uses are left out, so one without a Sector does not hold up the
    // save.
    std::vector<bool> used(SideDefCount());
    for (const LineDef& lineDef : LevelLineDefs) {
        for (const Side side : BothSides) {
            // The test also guards the index into used, since a LineDef may have no second
            // SideDef.
            if (const int sideDef = lineDef.SideDefOn(side); Exists(sideDef, SideDefCount()))
                used[sideDef] = true;
        }
    }
    for (int number = 0; number < SideDefCount(); ++number) {
        if (used[number] && !Exists(LevelSideDefs[number].sector, SectorCount()))
            return AskYesNo("SideDef #%d is not bound to any Sector. %s", number, Consequence);
    }
    return false;
}

// False when the user would rather go back and mend the level first.
bool ConfirmSaving()
{
    return ConfirmStartingPoints() && !ReturnsForMissingReferences();
}

} // namespace

void LevelSaver::SaveLevelAs()
{
    if (!ConfirmSaving())
        return;
    if (TEpisodeMissionDialog dialog(&Editor); dialog.Execute())
        SaveUnder(dialog.ChosenLevel());
}

bool LevelSaver::OfferToSave()
{
    const bool changed = LevelChanged || LevelGeometryChanged;
    // True when nothing has changed, when the user declines to save, or when the save succeeds. A
    // save that is called off or fails gives false, so the level stays open and the changes are
    // kept.
    return !changed || !AskYesNo("You have unsaved changes. Do you want to save them ?") || SaveLevel();
}

bool LevelSaver::SaveLevel()
{
    return ConfirmSaving() && SaveUnder(std::string(LevelName));
}

bool LevelSaver::SaveUnder(const std::string& levelName)
{
    const std::optional<std::string> fileName = AskSaveFileName(levelName);
    // The undo store is reset only after the file has been written; until then each way out leaves
    // it alone.
    if (!fileName || !SaveLevelFile(*fileName, levelName))
        return false;
    ResetUndoStore();
    return true;
}

std::optional<std::string> LevelSaver::AskSaveFileName(const std::string& levelName)
{
    // The first open wad counts as the main one. Both it and the entry of the current level must
    // exist here.
    const WadFile* mainWad = &OpenWadList.front();
    const WadFile* source = CurrentLevelEntry()->file;
    // A level from the main wad is offered a file of its own, such as "E1M1.wad" for E1M1. Any
    // other is offered the file it came from.
    SaveDialogData.fileName = source == mainWad ? levelName + ".wad" : source->path.string();

    const MessageBox refusal{"Error", "You cannot overwrite main wad file !\nYou can retry to choose another file name",
                             BoxIcon::None, BoxButtons::RetryCancel};
    do {
        std::optional<std::string> chosen = ChooseFileToSave(SaveDialogData);
        // Leaves the loop when the user cancels the dialog or picks any file but the main wad. The
        // main wad brings the refusal, and Retry opens the dialog again.
        if (!chosen || FindOpenWad(*chosen) != mainWad)
            return chosen;
    } while (ShowMessageBox(refusal) == Answer::Retry);
    return std::nullopt;
}

} // namespace varlow
