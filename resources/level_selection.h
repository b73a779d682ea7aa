// The dialog in which a level is chosen by its number.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace LevelSelection {

inline constexpr int EpisodeCount = 3;
inline constexpr int MissionCount = 9;
inline constexpr int MapCount = 32;

enum : ControlId { Doom2 = 100, MissionPage = 101, MapPage = 102, FirstMission = 120, FirstMap = 180 };

// Episodes, missions and maps are counted from 1.
constexpr ControlId MissionButton(int episode, int mission)
{
    return FirstMission + (episode - 1) * MissionCount + (mission - 1);
}

constexpr ControlId MapButton(int map)
{
    return FirstMap + (map - 1);
}

} // namespace LevelSelection

extern const DialogTemplate LevelSelectionTemplate;

} // namespace varlow
