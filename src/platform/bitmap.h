// Pictures and drawing tools.
#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace varlow {

// A picture in the XPM text format, as `#include` of an .xpm file gives it.
using Xpm = const char* const*;

struct NativeBitmap;
struct NativeFont;
struct NativePen;

// Copies share their pixels.
class TBitmap {
public:
    explicit TBitmap(Xpm picture);
    // A black bitmap to draw on, at the screen's pixel density.
    explicit TBitmap(Size size);
    // One palette index a pixel, top row first.
    TBitmap(Size size, std::span<const std::uint8_t> pixels, std::span<const Rgb> palette);

    Size Extent() const;
    // Recolours an indexed bitmap and keeps its pixels.
    void SetPalette(std::span<const Rgb> palette);

    NativeBitmap& Native() const { return *Handle; }

private:
    std::shared_ptr<NativeBitmap> Handle;
};

class TFont {
public:
    enum class Pitch { Variable, Fixed };

    TFont(Pitch pitch, int pixelSize);

    int LineHeight() const;
    Size TextExtent(std::string_view text) const;

    const NativeFont& Native() const { return *Handle; }

private:
    std::shared_ptr<const NativeFont> Handle;
};

// A solid pen.
class TPen {
public:
    explicit TPen(Rgb colour, int width = 1);

    const NativePen& Native() const { return *Handle; }

private:
    std::shared_ptr<const NativePen> Handle;
};

} // namespace varlow
