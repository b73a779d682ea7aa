/*
 * Pins down the rounding of the geometry helpers, then the zoom steps and the conversion between
 * map and window. The view tests share global state, namely the client size, the map origin and
 * the zoom ratio, so each sets what its numbers depend on before it converts or zooms.
 */
#include "edit/geometry.h"
#include "edit/map_view.h"
#include "sketch.h"

#include <numbers>

namespace varlow::test {
namespace {

TEST(Geometry, RoundsByAddingAHalfAndTruncating)
{
    EXPECT_EQ(VectorAngle(1, 0), 0);
    EXPECT_EQ(VectorAngle(1, 1), 8192);
    EXPECT_EQ(VectorAngle(-1, 0), -32768);
    // A quarter turn is 16384, and -16384 + 0.5 truncates towards zero to -16383. The same happens
    // below, where -100 becomes -99.
    EXPECT_EQ(VectorAngle(0, -1), -16383);
    EXPECT_EQ(VectorLength(10, 10), 14);
    EXPECT_EQ(VectorLength(-65535, 65535), 92680);
    EXPECT_EQ(RotateScaleOffset({100, 0}, std::numbers::pi / 2, 1.5), (MapPoint{0, 150}));
    EXPECT_EQ(RotateScaleOffset({100, 0}, std::numbers::pi, 1), (MapPoint{-99, 0}));
}

TEST(Geometry, SnapsToTheNearestGridPoint)
{
    EXPECT_EQ(SnapToGrid({-33, 95}, 64), (MapPoint{-64, 64}));
    // Exactly half a step goes up, also below zero: -32 + 32 gives 0, while -33 + 32 gives -1 and
    // falls to -64.
    EXPECT_EQ(SnapToGrid({-32, 96}, 64), (MapPoint{0, 128}));
    EXPECT_EQ(SnapToGrid({-33, 95}, 0), (MapPoint{-33, 95}));
}

class MapView : public Test {
protected:
    static std::pair<int, int> Ratio() { return {ZoomMul, ZoomDiv}; }
};

TEST_F(MapView, ZoomsThroughEveryStepAndBack)
{
    ClientPixelWidth = 1400;
    ClientPixelHeight = 900;
    SetZoomScale(MaxZoomScale);
    std::vector<std::pair<int, int>> steps{{4, 1}, {3, 1}, {2, 1}};
    for (int divisor = 1; divisor <= 20; ++divisor)
        steps.emplace_back(1, divisor);

    for (const auto& step : steps) {
        ASSERT_EQ(Ratio(), step);
        // At the last step ZoomOut returns false and leaves the ratio alone, so the way back can
        // start from there.
        EXPECT_EQ(ZoomOut(), step != steps.back());
    }
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        ASSERT_EQ(Ratio(), *step);
        EXPECT_EQ(ZoomIn(), *step != steps.front());
    }
}

TEST_F(MapView, AGrowingWindowRaisesTheScaleToStayWithinTheMapSpace)
{
    SetZoomScale(1.0 / 30);
    EXPECT_EQ(Ratio(), std::pair(1, 30));
    // A side of 1400 pixels at 1/20 spans 28000 map units, which the test above allows. With 1401
    // it would be 28020, so the scale goes to 1/19.
    ClientPixelHeight = 1401;
    UpdateMinZoomScale();
    EXPECT_EQ(Ratio(), std::pair(1, 19));
}

TEST_F(MapView, ConvertsBetweenMapAndWindowWithoutWrapping)
{
    ClientPixelWidth = 640;
    ClientPixelHeight = 480;
    SetMapOrigin({-100, -100});
    SetZoomScale(0.5);
    // The origin appears in the middle of the window, at (320, 240). 420 is 100 pixels to the
    // right, or 200 units at scale 0.5, and -100 + 200 is 100. Window y grows downwards, map y
    // upwards.
    EXPECT_EQ(WindowToMap({420, 140}), (MapPoint{100, 100}));
    EXPECT_EQ(MapToWindow({101, -103}), (Point{420, 241}));
    SetZoomScale(4);
    // 320 + 32800 * 4 is 131520, far outside 16 bits.
    EXPECT_EQ(MapToWindow({32700, 32700}), (Point{131520, -130960}));
}

} // namespace
} // namespace varlow::test
