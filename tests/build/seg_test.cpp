/*
 * Checks how a seg is placed against a partition and where it is cut, with segs whose ends lie on
 * opposite sides. PlaceSeg judges by the seg's own ends, whereas IntersectPartition takes the
 * crossing from the wall and may still refuse to split.
 */
#include "build/seg.h"

#include <gtest/gtest.h>

#include <optional>

namespace varlow::test {
namespace {

Seg Line(MapPoint from, MapPoint to)
{
    return {.from = from, .to = to};
}

TEST(Seg, IsCutWhereThePartitionMeetsItsWallStrictlyBetweenItsEnds)
{
    // In the second case the wall is at y = 6 where x = 60, while the line through the seg's own
    // ends would give 7.6. In the fifth the crossing at x = 0.2 rounds to the seg's start, so
    // nothing is cut.
    const struct {
        const char* what;
        Seg partition;
        Seg seg;
        Seg wall;
        std::optional<MapPoint> split;
        bool startRight;
        bool right; // of the whole seg, if it is not split
    } cases[] = {
        {"crossed 4 units from its start", Line({836, 0}, {836, 128}), Line({832, 64}, {1024, 256}),
         Line({832, 64}, {1024, 256}), MapPoint{836, 68}, false, true},
        {"on its wall, not on the line through its own ends", Line({60, 0}, {60, 100}), Line({50, 7}, {100, 10}),
         Line({0, 0}, {100, 10}), MapPoint{60, 6}, false, true},
        {"at half a unit, rounded away from zero", Line({1, -10}, {1, 10}), Line({0, 0}, {200, 100}),
         Line({0, 0}, {200, 100}), MapPoint{1, 1}, false, true},
        {"at half a unit below zero", Line({-1, 10}, {-1, -10}), Line({0, 0}, {-200, -100}), Line({0, 0}, {-200, -100}),
         MapPoint{-1, -1}, false, true},
        {"whose crossing rounds to its start", Line({0, -1}, {1, 4}), Line({0, 0}, {100, 0}), Line({0, 0}, {100, 0}),
         std::nullopt, false, true},
        {"whose crossing lies at its end along its longer axis", Line({18, -2}, {22, 2}), Line({10, 1}, {20, -1}),
         Line({0, 0}, {100, 0}), std::nullopt, false, false},
        {"whose crossing lies beyond its end", Line({18, -3}, {23, 2}), Line({10, 1}, {20, -2}), Line({0, 0}, {100, 0}),
         std::nullopt, false, false},
        {"from a nearly parallel partition, far beyond the map", Line({-32000, 2}, {32000, 1}),
         Line({30000, 2}, {31000, 0}), Line({0, 0}, {32000, 0}), std::nullopt, false, true},
        {"by a partition parallel to its wall", Line({0, 0}, {10, 0}), Line({0, 1}, {100, -1}), Line({0, 0}, {100, 0}),
         std::nullopt, false, false},
    };
    for (const auto& [what, partition, seg, wall, split, startRight, right] : cases) {
        SCOPED_TRACE(what);
        const SegPlace place = PlaceSeg(partition, seg);
        EXPECT_TRUE(place.straddles);
        EXPECT_EQ(place.startRight, startRight);
        EXPECT_EQ(IntersectPartition(partition, seg, wall), split);
        // A whole seg must go to one side. In these cases that is the side on which its end lies
        // farther from the partition; in the last both are 1 unit away and it goes left.
        if (!split) {
            EXPECT_EQ(place.right, right);
        }
    }
}

} // namespace
} // namespace varlow::test
