/*
 * Lets the user pick a level by radio button, from a page of episodes and missions or a page of
 * maps. The Doom2 check box decides which page is shown and, on OK, which one is read. The last
 * choice is kept in variables of this file and not in the dialog, so that the next dialog can
 * start from it. A chosen name is accepted only if the master directory has an entry for it.
 */
#include "dialogs/episode_mission_dialog.h"

#include "core/master_directory.h"
#include "core/messages.h"
#include "platform/controls.h"
#include "resources/level_selection.h"

namespace varlow {

using namespace LevelSelection;

namespace {

enum class LevelKind { None, EpisodeMission, Map };

// None means that nothing has been chosen yet or the choice was forgotten; the constructor then
// goes by GameKind.
LevelKind LastLevelKind = LevelKind::None;
int LastEpisode = 1;
int LastMission = 1;
int LastMap = 1;

std::string MissionName(int episode, int mission)
{
    return Format("E%dM%d", episode, mission);
}

// Pads to two digits: 7 gives MAP07 and 12 gives MAP12.
std::string MapName(int map)
{
    return Format("MAP%02d", map);
}

bool LevelExists(std::string_view name)
{
    return FindLumpEntry(name) != nullptr;
}

} // namespace

TEpisodeMissionDialog::TEpisodeMissionDialog(TWindow* parent) : TCenterDialog(parent, LevelSelectionTemplate)
{
    // The remembered level may be absent from the directory, which leaves its button checked but
    // disabled. That is why CmOk looks the name up again.
    TRadioButton(*this, MissionButton(LastEpisode, LastMission)).SetChecked(true);
    TRadioButton(*this, MapButton(LastMap)).SetChecked(true);

    for (int episode = 1; episode <= EpisodeCount; ++episode)
        for (int mission = 1; mission <= MissionCount; ++mission)
            TRadioButton(*this, MissionButton(episode, mission)).Enable(LevelExists(MissionName(episode, mission)));
    for (int map = 1; map <= MapCount; ++map)
        TRadioButton(*this, MapButton(map)).Enable(LevelExists(MapName(map)));

    const TCheckBox doom2(*this, Doom2);
    doom2.SetChecked(LastLevelKind == LevelKind::None ? GameKind == Game::Doom2 : LastLevelKind == LevelKind::Map);
    doom2.OnClick([this] { BnDoom2Clicked(); });
    // Shows the right page at the start, before there has been a click.
    BnDoom2Clicked();
}

void TEpisodeMissionDialog::BnDoom2Clicked()
{
    TControl(*this, TCheckBox(*this, Doom2).IsChecked() ? MapPage : MissionPage).Show();
}

void TEpisodeMissionDialog::CmOk()
{
    // The choice is remembered even if the level turns out not to exist; the dialog then stays
    // open for another try.
    Chosen = TCheckBox(*this, Doom2).IsChecked() ? ChooseMap() : ChooseMission();
    if (LevelExists(Chosen))
        CloseWindow(IdOk);
    else
        ShowNotification("Invalid level number: %s.\nThe level is not present in the Master directory", Chosen);
}

std::string TEpisodeMissionDialog::ChooseMission()
{
    LastLevelKind = LevelKind::EpisodeMission;
    // If no button is checked, the remembered numbers stay, so the name is still well formed.
    for (int episode = 1; episode <= EpisodeCount; ++episode) {
        for (int mission = 1; mission <= MissionCount; ++mission) {
            if (TRadioButton(*this, MissionButton(episode, mission)).IsChecked()) {
                LastEpisode = episode;
                LastMission = mission;
            }
        }
    }
    return MissionName(LastEpisode, LastMission);
}

std::string TEpisodeMissionDialog::ChooseMap()
{
    LastLevelKind = LevelKind::Map;
    for (int map = 1; map <= MapCount; ++map)
        if (TRadioButton(*this, MapButton(map)).IsChecked())
            LastMap = map;
    return MapName(LastMap);
}

void ForgetLastLevelChoice()
{
    LastLevelKind = LevelKind::None;
    LastEpisode = LastMission = LastMap = 1;
}

} // namespace varlow
