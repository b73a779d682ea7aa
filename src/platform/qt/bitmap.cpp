/*
 * Makes the images, fonts and pens that the drawing code uses, each kept behind a shared `Handle`.
 * Sizes given and returned are logical, while a blank bitmap holds as many real pixels as the
 * screen needs.
 */
#include "platform/bitmap.h"

#include "platform/qt/native.h"

#include <QGuiApplication>

namespace varlow {

TBitmap::TBitmap(Xpm picture) : Handle(std::make_shared<NativeBitmap>(NativeBitmap{QImage(picture)})) {}

TBitmap::TBitmap(Size size) : Handle(std::make_shared<NativeBitmap>())
{
    // At a density of 2, a size of 100 by 50 gets 200 by 100 pixels, and `Extent` still gives 100
    // by 50.
    const qreal density = qApp->devicePixelRatio();
    Handle->image = QImage(ToQt(size) * density, QImage::Format_RGB32);
    Handle->image.setDevicePixelRatio(density);
    Handle->image.fill(Qt::black);
}

TBitmap::TBitmap(Size size, std::span<const std::uint8_t> pixels, std::span<const Rgb> palette)
    : Handle(std::make_shared<NativeBitmap>())
{
    // `QImage` only refers to the caller's memory here, so `copy` makes the bitmap independent of
    // it. The rows must follow each other without padding, one byte per pixel.
    Handle->image = QImage(pixels.data(), size.width, size.height, size.width, QImage::Format_Indexed8).copy();
    SetPalette(palette);
}

Size TBitmap::Extent() const
{
    return FromQt(Handle->image.deviceIndependentSize().toSize());
}

void TBitmap::SetPalette(std::span<const Rgb> palette)
{
    QList<QRgb> table;
    for (const Rgb colour : palette)
        table << ToQt(colour).rgb();
    Handle->image.setColorTable(table);
}

QFont FixedPitchFont()
{
    QFont font = QGuiApplication::font();
    font.setFamily("monospace");
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

TFont::TFont(Pitch pitch, int pixelSize)
{
    QFont font = pitch == Pitch::Fixed ? FixedPitchFont() : QGuiApplication::font();
    font.setPixelSize(pixelSize);
    // The texts are short English ones, drawn at every move of the mouse.
    font.setStyleStrategy(QFont::PreferNoShaping);
    Handle = std::make_shared<NativeFont>(NativeFont{font, QFontMetrics(font)});
}

int TFont::LineHeight() const
{
    return Handle->metrics.height();
}

Size TFont::TextExtent(std::string_view text) const
{
    return {Handle->metrics.horizontalAdvance(ToQt(text)), LineHeight()};
}

// A square cap reaches half the width past each end point. At width 4 that would add 2 pixels at
// either end, so wider pens end flat.
TPen::TPen(Rgb colour, int width)
    : Handle(std::make_shared<NativePen>(
          NativePen{QPen(ToQt(colour), width, Qt::SolidLine, width == 1 ? Qt::SquareCap : Qt::FlatCap, Qt::MiterJoin)}))
{
}

} // namespace varlow
