/*
 * Draws on a canvas of 200 x 200 pixels in exclusive-or mode, grabs it and counts the pixels that
 * no longer have the paper colour. The tests pin down which pixels lines and rectangles cover, and
 * that the same shapes drawn again restore the canvas.
 */
#include "platform/canvas_window.h"
#include "platform/device_context.h"
#include "support/fixtures.h"

#include <algorithm>

namespace varlow::test {
namespace {

constexpr Rgb Paper{10, 20, 30};

class Canvas final : public TCanvasWindow {
public:
    Canvas() : TCanvasWindow(nullptr, {.background = Paper}) {}

private:
    void Paint(TDC& /*dc*/) override {}
};

class DeviceContext : public WindowTest {
protected:
    DeviceContext()
    {
        MainWindow()->SetClient(std::make_unique<Canvas>());
        User.Client().Resize({200, 200});
    }

    Picture DrawInXor(const std::function<void(TDC&)>& draw) const
    {
        {
            // The inner block ends this context before Grab reads the pixels. White flips every
            // bit, so the paper's {10, 20, 30} becomes {245, 235, 225} and a pixel drawn once
            // cannot pass for paper.
            TDC dc(static_cast<Canvas&>(*MainWindow()->Client()));
            dc.SetRasterOp(RasterOp::Xor);
            dc.SelectPen(TPen(WhiteRgb));
            draw(dc);
        }
        return User.Client().Grab();
    }

    static auto Inked(const Picture& picture)
    {
        return std::ssize(picture.pixels) - std::ranges::count(picture.pixels, Paper);
    }
};

TEST_F(DeviceContext, ALineHasItsFirstPixelAndNotItsLastInEveryDirection)
{
    constexpr Point From{100, 100};
    for (const Point to : {Point{110, 100}, {90, 100}, {100, 110}, {100, 90}, {110, 110}, {90, 110}, {101, 100}}) {
        const auto line = [&](TDC& dc) { dc.Line(From, to); };
        const Picture picture = DrawInXor(line);
        EXPECT_NE(picture.At(From), Paper);
        EXPECT_EQ(Inked(picture), std::max(std::abs(to.x - From.x), std::abs(to.y - From.y))) << to.x << ", " << to.y;
        EXPECT_EQ(picture.At(to), Paper);
        // Drawn again, the line vanishes, so the next one starts on blank paper.
        DrawInXor(line);
    }
}

TEST_F(DeviceContext, ARectangleInXorKeepsItsCorners)
{
    const Picture picture = DrawInXor([](TDC& dc) { dc.Rectangle({30, 20, 10, 10}); });
    // The corners come in reverse order; the frame covers 10 to 29 by 10 to 19. The short sides
    // count 8 because their ends belong to the long ones: a corner drawn twice would cancel
    // itself.
    EXPECT_EQ(Inked(picture), 2 * 20 + 2 * 8);
    EXPECT_NE(picture.At({29, 19}), Paper);
}

TEST_F(DeviceContext, WhatIsDrawnTwiceInXorIsGone)
{
    TBitmap label(Size{30, 12});
    TDC(label).Fill({2, 2, 28, 10}, {200, 100, 50});
    const auto shapes = [&](TDC& dc) {
        dc.Ellipse({20, 20, 91, 91});
        dc.Draw(label, {40, 40});
        dc.SelectPen(TPen({0, 160, 0}, 3));
        // Both ends lie far outside the canvas and beyond the range of 16-bit coordinates.
        dc.Line({-200000, -150000}, {200000, 150100});
    };
    EXPECT_GT(Inked(DrawInXor(shapes)), 600);
    EXPECT_EQ(Inked(DrawInXor(shapes)), 0);
}

} // namespace
} // namespace varlow::test
