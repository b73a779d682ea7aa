// Small levels drawn straight into the tables, and ways to look at what an operation made of them.
#pragma once

#include "core/undo.h"
#include "edit/geometry.h"
#include "edit/selection.h"
#include "platform/message_box.h"
#include "support/fixtures.h"

#include <optional>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace varlow {

void PrintTo(MapPoint point, std::ostream* out);

namespace test {

// These leave the change flags alone. A side gets a SideDef when it is given a Sector, even NoObject.
int DrawVertex(MapPoint point);
int DrawLine(int start, int end, std::optional<int> front = {}, std::optional<int> back = {});
int DrawSector(int floor = 0, int ceiling = 128);
// One-sided walls through new Vertices: clockwise for a room, counter-clockwise for a pillar.
void DrawLoop(const std::vector<MapPoint>& corners, int sector);
void DrawPillar(MapPoint lowCorner, int size, int sector);

// A sound level: square rooms in a row, each its own Sector. The first two:
//
//   (0, 128) 1 --1--> 3 --4--> 5
//            ^        |        |
//            0   #0   2   #1   5
//            |        v        v
//     (0, 0) 0 <--3-- 2 <--6-- 4 (256, 0)
void DrawRooms(int count);

// Crowded, and damaged in every way that a loaded level can be: missing and shared SideDefs, no Sector, equal ends.
void DrawRandomLevel(std::mt19937& random);
int Below(int limit, std::mt19937& random);
// About a third of the objects, in any order.
Selection RandomSelection(ObjectKind kind, std::mt19937& random);

SideDef& SideDefOf(int lineDef, Side side = Side::First);
using Ends = std::vector<std::pair<int, int>>;
Ends EndsOfLineDefs();
std::vector<MapPoint> VertexPositions();
bool ReferencesAreValid();

// The level with its flags and bounds, as it was when this was made.
class LevelMemory {
public:
    bool Matches() const;
    void Restore() const;

private:
    UndoRecord Record = SnapshotLevel({});
    MapBox Bounds = LevelBounds();
};

// Answers message boxes without showing them, for tests that bring up very many.
class BoxLog {
public:
    explicit BoxLog(std::function<Answer()> answer = [] { return Answer::Yes; });

    std::vector<std::string> Texts;

private:
    MessageBoxRedirect Redirect;
};

} // namespace test
} // namespace varlow
