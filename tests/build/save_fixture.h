// What the tests of saving share: a small main WAD with its level MAP01 open, and ways to look at what was saved.
#pragma once

#include "core/level_lumps.h"
#include "core/options.h"
#include "edit/geometry.h"
#include "support/fixtures.h"
#include "support/wad_builder.h"

#include <algorithm>

namespace varlow::test {

inline const Data& LumpOf(const Lumps& lumps, const std::string& name)
{
    return lumps.at(std::ranges::find(lumps, name, &Lump::name) - lumps.begin()).data;
}

inline void OpenLevel(std::string_view name)
{
    CloseLevel();
    ASSERT_TRUE(LoadLevelObjects(name));
}

inline void AddLine(MapPoint from, MapPoint to, int firstSideDef = 0, int secondSideDef = NoObject)
{
    const auto word = [](int value) { return static_cast<std::int16_t>(value); };
    LevelLineDefs.Append({.start = word(VertexCount()),
                          .end = word(VertexCount() + 1),
                          .firstSideDef = word(firstSideDef),
                          .secondSideDef = word(secondSideDef)});
    for (const MapPoint end : {from, to})
        LevelVertices.Append({word(end.x), word(end.y)});
    LevelChanged = LevelGeometryChanged = true;
}

// Keeps the SideDefs and the Sector, for new lines to use.
inline void RemoveAllLines()
{
    LevelLineDefs.Clear();
    LevelVertices.Clear();
    LevelChanged = LevelGeometryChanged = true;
}

template <class Base>
class WithRoom : public Base {
protected:
    WithRoom()
    {
        WriteWad("main.wad", "IWAD", RoomLevel("MAP01") + RoomLevel("MAP02") + RoomLevel("MAP30"));
        LoadMainWad("main.wad");
        OpenLevel("MAP01");
        OptExpert = true;
    }
};
using SaveTest = WithRoom<Test>;

} // namespace varlow::test
