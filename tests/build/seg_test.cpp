#include "build/seg.h"

#include <gtest/gtest.h>

#include <optional>

namespace varlow::test {
namespace {

Seg Line(MapPoint from, MapPoint to)
{
    return {.from = from, .to = to};
}

TEST(Seg, IsSplitUnlessTheTruncatedCrossingIsOneOfItsOwnEnds)
{
    const struct {
        const char* what;
        Seg partition;
        Seg seg;
        std::optional<MapPoint> split;
        bool startRight;
        bool right; // of the whole seg, if it is not split
    } cases[] = {
        {"crossed 4 units from its start", Line({836, 0}, {836, 128}), Line({832, 64}, {1024, 256}), MapPoint{836, 68},
         false, true},
        {"crossed 2 units from the partition's start", Line({128, -1792}, {128, -1536}),
         Line({384, -1792}, {-60, -1796}), MapPoint{128, -1794}, true, true},
        {"whose crossing truncates to its start", Line({0, 0}, {3, 1}), Line({10, 3}, {10, 100}), std::nullopt, true,
         false},
        {"whose crossing truncates to its end", Line({0, 0}, {3, 1}), Line({10, 100}, {10, 3}), std::nullopt, false,
         false},
        {"with its ends equally far off", Line({0, 1}, {1, 0}), Line({1, 1}, {0, 0}), std::nullopt, false, false},
    };
    for (const auto& [what, partition, seg, split, startRight, right] : cases) {
        SCOPED_TRACE(what);
        const SegPlace place = PlaceSeg(partition, seg);
        EXPECT_TRUE(place.straddles);
        EXPECT_EQ(place.startRight, startRight);
        EXPECT_EQ(IntersectPartition(partition, seg), split);
        if (!split) {
            EXPECT_EQ(place.right, right);
        }
    }
}

} // namespace
} // namespace varlow::test
