// Drawing on a window's retained picture or on a bitmap. Nothing is antialiased but text, so a shape drawn twice in XOR
// restores every pixel. Only one context may be open on a window at a time.
#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace varlow {

class TCanvasWindow;

enum class RasterOp { Copy, Xor };
enum class TextAlign { Left, Centre, Right };

// Eight rows of eight pixels, which repeat. A set bit is white and a clear one black.
using FillPattern = std::array<std::uint8_t, 8>;

class TDC {
public:
    // What was drawn reaches the screen after the context is destroyed.
    explicit TDC(TCanvasWindow& window);
    explicit TDC(TBitmap& bitmap);
    ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    void SelectPen(const TPen& pen);
    // Returns the operation that was in force.
    RasterOp SetRasterOp(RasterOp operation);

    // Outlines, with the selected pen. A line leaves out its end pixel.
    void Line(Point from, Point to);
    void Polyline(std::span<const Point> points);
    void Rectangle(Rect rect);
    void Ellipse(Rect rect);

    // `corner` is the width and the height of the ellipse that rounds the corners. Only the first has an outline.
    void RoundRect(Rect rect, int corner, Rgb inside);
    void FillRoundRect(Rect rect, int corner, const FillPattern& pattern);

    void Fill(Rect rect, Rgb colour);
    // `top` is the left end, the middle or the right end of the text's upper edge.
    void Text(Point top, std::string_view text, const TFont& font, Rgb colour, TextAlign align = TextAlign::Left,
              std::optional<Rgb> background = std::nullopt);
    // Each pixel becomes a crisp square of `zoom` pixels.
    void Draw(const TBitmap& bitmap, Point corner, int zoom = 1);

private:
    struct State;
    std::unique_ptr<State> Context;
};

} // namespace varlow
