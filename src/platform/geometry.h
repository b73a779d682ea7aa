// Points, sizes, rectangles and colours of the screen. Lengths are in logical pixels and y grows downwards.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace varlow {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The pixel of an area at the origin that is nearest to the point.
constexpr Point NearestInside(Size area, Point point)
{
    return {std::max(std::min(point.x, area.width - 1), 0), std::max(std::min(point.y, area.height - 1), 0)};
}

// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// A window beside its owner, so that neither covers the other, both level with the owner's top as far as `desktop`
// allows.
struct SideBySide {
    Point owner;
    Point window;
};

// The window goes to the side of the owner where there is more room. When that side has too little, the owner moves
// away from it as far as it must. None when `desktop` is too narrow for both.
constexpr std::optional<SideBySide> BesideOf(Rect owner, Size size, Rect desktop)
{
    if (owner.Width() + size.width > desktop.Width())
        return std::nullopt;
    const int top = std::max(std::min(owner.top, desktop.bottom - size.height), desktop.top);
    const int roomRight = desktop.right - owner.right;
    const int roomLeft = owner.left - desktop.left;
    if (roomRight >= roomLeft) {
        const int left = owner.left - std::max(size.width - roomRight, 0);
        return SideBySide{{left, owner.top}, {left + owner.Width(), top}};
    }
    const int left = owner.left + std::max(size.width - roomLeft, 0);
    return SideBySide{{left, owner.top}, {left - size.width, top}};
}

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb BlackRgb{0, 0, 0};
inline constexpr Rgb WhiteRgb{255, 255, 255};

} // namespace varlow
