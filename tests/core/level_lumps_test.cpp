/*
 * Loads small levels from WAD files written for each test and checks the global level tables, the
 * bounds and the flags that loading leaves behind. Most tests start from a sound square room and
 * swap single lumps, so that a result can be traced to the lump that changed. StoredMapFitsLevel
 * is the recurring question: whether the nodes stored in the WAD still match the walls as loaded.
 */
#include "core/level_lumps.h"
#include "core/level_records.h"
#include "support/wad_builder.h"

namespace varlow::test {
namespace {

using testing::ElementsAre;

class LevelLoading : public Test {
protected:
    // Loads the square room with these lumps in the place of its own.
    static bool LoadRoomWith(const Lumps& changed)
    {
        Lumps level = RoomLevel("E1M1");
        // A changed lump must bear a name that the room already has, because the lump found is
        // written through without a check.
        for (const Lump& lump : changed)
            *std::ranges::find(level, lump.name, &Lump::name) = lump;
        return Load(level);
    }

    static bool Load(const Lumps& lumps)
    {
        WriteWad("main.wad", "IWAD", lumps);
        LoadMainWad("main.wad");
        return LoadLevelObjects("E1M1");
    }

    // One LINEDEFS record of seven words: the two vertices, the fixed values 1, 0 and 0, and the
    // two SideDefs. By default it has SideDef 0 on its first side and none on its second.
    static Data Wall(int start, int end, int first = 0, int second = NoObject)
    {
        return Words({start, end, 1, 0, 0, first, second});
    }

    static std::array<int, 4> Bounds() { return {LevelMinX, LevelMaxX, LevelMinY, LevelMaxY}; }
};

// Encodes the loaded table again and compares it with the bytes in the WAD, so one dropped record
// or altered field gives false. The current level must have a lump of that name.
template <class Record>
bool WritesBackAs(const Block<Record>& table, std::string_view lumpName)
{
    ByteWriter out;
    for (const Record& record : table)
        WriteRecord(out, record);
    return std::ranges::equal(out.Data(), ReadLump(*FindLumpEntry(LevelLumps(*CurrentLevelEntry()), lumpName)));
}

TEST_F(LevelLoading, ReadsEveryFieldAndLeavesTheChangeFlagsAlone)
{
    // Set beforehand, because loading must neither clear this flag nor set the other one.
    LevelChanged = true;
    // Two leftovers must not reach the tables: the nine bytes after the only whole ten-byte Thing,
    // and the vertex at 900, 900 that no LineDef uses.
    ASSERT_TRUE(LoadRoomWith({
        {"THINGS", Words({-1, 2, 3, 4, 5}) + Data(9)},
        {"LINEDEFS", Words({1, 0, 6, 7, 8, 0, -1})},
        {"SIDEDEFS", Words({9, 10}) + Name("UPPERTEX") + Name("LOWER") + Name("NORMAL") + Words({0})},
        {"VERTEXES", Words({-11, 12, 13, -14, 900, 900})},
        {"SECTORS", Words({15, 16}) + Name("FLOOR") + Name("CEILING") + Words({17, 18, 19})},
    }));
    EXPECT_THAT(std::span(LevelThings), ElementsAre(Thing{-1, 2, 3, 4, 5}));
    EXPECT_THAT(std::span(LevelLineDefs), ElementsAre(LineDef{1, 0, 6, 7, 8, 0, NoObject}));
    EXPECT_THAT(std::span(LevelSideDefs),
                ElementsAre(SideDef{9, 10, Name8("UPPERTEX"), Name8("LOWER"), Name8("NORMAL"), 0}));
    EXPECT_THAT(std::span(LevelVertices), ElementsAre(Vertex{-11, 12}, Vertex{13, -14}));
    EXPECT_THAT(std::span(LevelSectors), ElementsAre(Sector{15, 16, Name8("FLOOR"), Name8("CEILING"), 17, 18, 19}));
    // The bounds ignore the dropped vertex. As it was the last one, no other vertex got a new
    // number, and the stored map still fits.
    EXPECT_THAT(Bounds(), ElementsAre(-11, 13, -14, 12));
    EXPECT_TRUE(StoredMapFitsLevel);
    EXPECT_TRUE(LevelChanged);
    EXPECT_FALSE(LevelGeometryChanged);
}

TEST_F(LevelLoading, AllFreedoomLevelsLoadAndWriteBackTheSameRecords)
{
    int levels = 0;
    for (const std::string& wad : {Freedoom1, Freedoom2}) {
        LoadMainWad(wad);
        for (const MasterDirEntry& entry : MasterDirectory) {
            if (!IsLevelMarkerName(entry.name.Text()))
                continue;
            SCOPED_TRACE(entry.name.Text());
            ASSERT_TRUE(LoadLevelObjects(entry.name.Text()));
            EXPECT_TRUE(WritesBackAs(LevelThings, "THINGS"));
            EXPECT_TRUE(WritesBackAs(LevelSideDefs, "SIDEDEFS"));
            EXPECT_TRUE(WritesBackAs(LevelSectors, "SECTORS"));
            // LineDefs come back byte for byte only if loading renumbered and removed nothing,
            // which is what the flag reports, so both must agree for each level.
            EXPECT_EQ(WritesBackAs(LevelLineDefs, "LINEDEFS"), StoredMapFitsLevel);
            ++levels;
        }
    }
    // Without this count the test would pass even if no level marker were recognised.
    EXPECT_EQ(levels, 68);
}

TEST_F(LevelLoading, AnUnusedVertexInTheMiddleRenumbersThoseAfterIt)
{
    // No wall uses vertex 2. Dropping it moves 3 and 4 down to 2 and 3, so the wall from 4 to 3
    // becomes one from 3 to 2.
    LoadRoomWith({{"LINEDEFS", Wall(0, 1) + Wall(4, 3)}, {"VERTEXES", Words({0, 0, 1, 1, 99, 99, 3, 3, 4, 4})}});
    EXPECT_THAT(std::span(LevelVertices), ElementsAre(Vertex{0, 0}, Vertex{1, 1}, Vertex{3, 3}, Vertex{4, 4}));
    EXPECT_EQ(LevelLineDefs[1].start, 3);
    EXPECT_EQ(LevelLineDefs[1].end, 2);
    EXPECT_FALSE(StoredMapFitsLevel);
}

TEST_F(LevelLoading, AMissingLumpIsNotTakenFromTheNextLevel)
{
    // E1M1 has only its marker and THINGS here, and 25 bytes make two whole records. The other
    // counts stay 0 only if the search ends at the E1M2 marker.
    ASSERT_TRUE(Load(Lumps{{"E1M1"}, {"THINGS", Data(25)}} + RoomLevel("E1M2")));
    EXPECT_EQ(ThingCount(), 2);
    EXPECT_EQ(LineDefCount() + SideDefCount() + VertexCount() + SectorCount(), 0);
    // With no vertices the bounds stay inverted, each minimum above its maximum.
    EXPECT_THAT(Bounds(), ElementsAre(32767, -32767, 32767, -32767));
}

TEST_F(LevelLoading, StoredNodesFitAPatchOfThingsButNotOneOfWalls)
{
    const Lumps room = RoomLevel("E1M1");
    Load(room);
    // The number counts the room's leading lumps that the patch takes over, marker included. Two
    // reach to THINGS; five reach to VERTEXES and leave the nodes in the main WAD; eleven are the
    // whole level. The bytes are the same throughout, so the flag depends on which file the lumps
    // come from.
    for (const auto& [entries, fits] : {std::pair{2, true}, {5, false}, {11, true}}) {
        const std::string name = std::to_string(entries) + ".wad";
        WriteWad(name, "PWAD", Lumps(room.begin(), room.begin() + entries));
        LoadPatchWad(name);
        LoadLevelObjects("E1M1");
        EXPECT_EQ(StoredMapFitsLevel, fits) << name;
    }
}

TEST_F(LevelLoading, ReferencesToMissingObjectsAreRepairedWithOneNotification)
{
    // The walls (0, 4) and (-1, 2) name vertices that the room lacks and are removed. The wall
    // with SideDefs 4 and -2 loses both references, while -1 means no SideDef and is not counted.
    // The empty SECTORS lump leaves all four SideDefs without a Sector.
    User.ExpectBox("LineDefs removed for a missing Vertex: 2\nReferences to a missing SideDef cleared: 2\n"
                   "References to a missing Sector cleared: 4");
    ASSERT_TRUE(
        LoadRoomWith({{"LINEDEFS", Wall(0, 4) + Wall(0, 1, 4, -2) + Wall(-1, 2) + Wall(1, 0, 3)}, {"SECTORS"}}));
    EXPECT_THAT(std::span(LevelLineDefs), ElementsAre(LineDef{0, 1, 1}, LineDef{1, 0, 1, 0, 0, 3}));
    EXPECT_EQ(SectorOn(LevelLineDefs[1], Side::First), NoObject);
    EXPECT_FALSE(StoredMapFitsLevel);
}

TEST_F(LevelLoading, MoreThan32767ObjectsOfAKindAreRefused)
{
    // The largest count allowed is the largest signed 16-bit number.
    EXPECT_TRUE(LoadRoomWith({{"SECTORS", Data(32767 * SectorRecordSize)}}));
    User.ExpectBox("it has 32768 Sectors");
    EXPECT_FALSE(LoadRoomWith({{"SECTORS", Data(32768 * SectorRecordSize)}}));
    // A refused load leaves no level behind, not even the one loaded just before.
    EXPECT_EQ(CurrentLevelEntry(), nullptr);
    EXPECT_EQ(ThingCount(), 0);
}

TEST_F(LevelLoading, AnEmptyLevelTakesThePlaceOfAnExistingOne)
{
    LoadRoomWith({});
    CreateEmptyLevel("E1M1");
    EXPECT_EQ(LineDefCount(), 0);
    EXPECT_THAT(Bounds(), ElementsAre(-4000, 4000, -4000, 4000));
    EXPECT_FALSE(StoredMapFitsLevel);
    // An empty level needs an existing directory entry to stand in for, so an unknown name is
    // fatal.
    EXPECT_EQ(User.CatchFatalError([] { CreateEmptyLevel("E9M9"); }), "Level \"E9M9\"data not found");
}

} // namespace
} // namespace varlow::test
