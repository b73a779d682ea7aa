/*
 * Offers a level either by episode and mission or by map number, on two pages of radio buttons
 * whose ids are computed from those numbers.
 */
#include "resources/level_selection.h"

namespace varlow {

using namespace layout;
using namespace LevelSelection;

namespace {

// Four columns of eight make up MapCount, 32; another value here needs a matching number of
// MapColumn calls in the template.
constexpr int MapsInColumn = 8;

Item EpisodeColumn(int episode)
{
    std::vector<Item> items{Label{"Episode " + std::to_string(episode)}};
    for (int mission = 1; mission <= MissionCount; ++mission)
        items.push_back(Radio{MissionButton(episode, mission), "Mission " + std::to_string(mission)});
    return Column(items).Stretch();
}

Item MapColumn(int column)
{
    std::vector<Item> items;
    // Columns count from 0 but maps from 1: column 1 runs from map 9 to 16, with ids 188 to 195.
    for (int map = column * MapsInColumn + 1; map <= (column + 1) * MapsInColumn; ++map)
        items.push_back(Radio{MapButton(map), (map < 10 ? "Map 0" : "Map ") + std::to_string(map)}.Wide(10));
    return Column(items).Stretch();
}

} // namespace

// clang-format off
const DialogTemplate LevelSelectionTemplate{"Select level", Column{
    Pages{
        Group{MissionPage, "Doom 1 / Heretic level number",
              Row{EpisodeColumn(1), Rule{}, EpisodeColumn(2), Rule{}, EpisodeColumn(3)}},
        Group{MapPage, "Doom 2 map number",
              Row{MapColumn(0), MapColumn(1), MapColumn(2), MapColumn(3)}}},
    CheckBox{Doom2, "&Doom 2"},
    Buttons{Ok, Cancel}}};
// clang-format on

} // namespace varlow
