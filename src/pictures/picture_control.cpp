/*
 * Shows one picture in 256 colours, zoomed, brightened and scrolled. LoadPicture gets palette
 * indices from the derived class, BuildPictureDib renumbers them to the colours in use, and
 * FitPictureWindow then sizes the window and its scroll bars. A new zoom needs only another fit, a
 * new gamma only another palette for the same pixels. Paint draws the bitmap, or the placeholder
 * while there is none.
 */
#include "pictures/picture_control.h"

#include "core/messages.h"
#include "core/text.h"
#include "core/wad_file.h"
#include "platform/application.h"
#include "platform/device_context.h"

#include <algorithm>
#include <array>

namespace varlow {

namespace {

constexpr int InitialZoom = 2;
constexpr int InitialGamma = 20;

// Both sides together.
constexpr int Borders = 2;
constexpr Rgb CrossColour{192, 192, 192};
constexpr int PlaceholderTextSize = 12;

// Each component stops at 255 instead of wrapping: with an amount of 20, 192 becomes 212 and 250
// becomes 255, not 14.
Rgb Brightened(Rgb colour, int amount)
{
    const auto raised = [amount](int component) {
        return static_cast<std::uint8_t>(std::min(component + amount, 255));
    };
    return {raised(colour.red), raised(colour.green), raised(colour.blue)};
}

// Gives a reference, so that callers can write the scroll position through it.
int& Along(Axis axis, Point& point)
{
    return axis == Axis::Horizontal ? point.x : point.y;
}

} // namespace

// Read when a control is constructed; a later change does not reach the controls that exist
// already.
int DefaultPictureZoom = InitialZoom;
int DefaultPictureGamma = InitialGamma;

void ResetPictureDefaults()
{
    DefaultPictureZoom = InitialZoom;
    DefaultPictureGamma = InitialGamma;
}

TBitmap256Control::TBitmap256Control(Size room)
    : TCanvasWindow(nullptr, {.border = true, .cursor = Cursor::Cross}),
      MaxW(room.width - Borders),
      MaxH(room.height - Borders)
{
    SetClassName("Bitmap256Control");
    FitPictureWindow();
}

void TBitmap256Control::LoadPicture(std::string_view name, int translation)
{
    const WaitCursor hourglass;
    // Stored before the reading, so that the placeholder can name a picture that was not found.
    PictureName = Name8(name).Text();
    Dib.reset();
    try {
        if (std::optional<GamePicture> picture = ReadPicture(PictureName, translation)) {
            // Must precede BuildPictureDib, which already mixes the bitmap's colours from
            // GamePalette.
            LoadGamePalette();
            BuildPictureDib(std::move(*picture));
        }
    } catch (const ReadError& error) {
        Dib.reset();
        ShowNotification(NamesFiles, "%s", error.what());
    }
    FitPictureWindow();
    Invalidate();
}

void TBitmap256Control::SetPictureZoom(int zoom)
{
    // Keeping the zoom at 1 or more also keeps FitAxis from dividing by zero.
    if (zoom < MinPictureZoom || zoom > MaxPictureZoom || zoom == Zoom)
        return;
    DefaultPictureZoom = Zoom = zoom;
    FitPictureWindow();
    Invalidate();
}

void TBitmap256Control::SetPictureGamma(int gamma)
{
    // The cast wraps: 300 becomes 44, and -1 becomes 255.
    const int amount = static_cast<std::uint8_t>(gamma);
    if (amount == Gamma)
        return;
    DefaultPictureGamma = Gamma = amount;
    // UsedColours matches the pixels of an existing Dib, so a new palette is enough. Without one,
    // the next picture picks up Gamma.
    if (Dib) {
        Dib->SetPalette(BuildLogicalPalette());
        Invalidate();
    }
}

void TBitmap256Control::LoadGamePalette()
{
    // Kept for the life of the control. While there is none, each picture found tries again.
    if (!GamePalette)
        GamePalette = ReadGamePalette();
}

std::vector<Rgb> TBitmap256Control::BuildLogicalPalette() const
{
    const ColourTable colours = GamePalette.value_or(GreyPalette());
    std::vector<Rgb> palette;
    palette.reserve(UsedColours.size());
    // Colour 0 is also what shows through a transparent part, so it stays dark.
    for (const std::uint8_t colour : UsedColours)
        palette.push_back(Brightened(colours[colour], colour == 0 ? 0 : Gamma));
    return palette;
}

void TBitmap256Control::BuildPictureDib(GamePicture picture)
{
    // The initialiser sets element 0 alone, so colour 0 gets position 0 even if no pixel has it.
    std::array<bool, PaletteSize> colourUsed{true};
    for (const std::uint8_t colour : picture.pixels)
        colourUsed[colour] = true;

    // Pixels 5, 9, 5 give UsedColours 0, 5, 9 and become 1, 2, 1. With 256 colours at most, a
    // position fits into a byte.
    std::array<std::uint8_t, PaletteSize> remap{};
    UsedColours.clear();
    for (int colour = 0; colour < PaletteSize; ++colour) {
        if (colourUsed[colour]) {
            remap[colour] = static_cast<std::uint8_t>(UsedColours.size());
            UsedColours.push_back(static_cast<std::uint8_t>(colour));
        }
    }
    for (std::uint8_t& pixel : picture.pixels)
        pixel = remap[pixel];
    Dib.emplace(Size{picture.width, picture.height}, picture.pixels, BuildLogicalPalette());
}

void TBitmap256Control::FitPictureWindow()
{
    const Size picture = Dib ? Dib->Extent() : Size{};
    const int bar = ScrollBarThickness();
    const auto across = [&](bool verticalBar) { return Borders + (verticalBar ? bar : 0); };
    // With MaxW and MaxH 200, bars of 16 and zoom 2, a picture of 120 by 95 is too wide (242). Its
    // height fits alone (192), but not above a horizontal bar (208), so both bars appear.
    const auto tooWide = [&](bool verticalBar) { return picture.width * Zoom + across(verticalBar) > MaxW; };
    const auto tooHigh = [&](bool horizontalBar) { return picture.height * Zoom + across(horizontalBar) > MaxH; };

    // One scroll bar can take the room that would have spared the other.
    const int extraWidth = across(tooHigh(tooWide(false)));
    const int extraHeight = across(tooWide(tooHigh(false)));
    const int visibleWidth = FitAxis(Axis::Horizontal, picture.width, MaxW - extraWidth);
    const int visibleHeight = FitAxis(Axis::Vertical, picture.height, MaxH - extraHeight);
    Resize(Dib ? Size{visibleWidth + extraWidth, visibleHeight + extraHeight} : Size{MaxW + Borders, MaxH + Borders});
}

// Sets one scroll bar, and returns the length on the screen of the whole picture pixels that fit into the room.
int TBitmap256Control::FitAxis(Axis axis, int pictureLength, int room)
{
    // Rounds down to whole picture pixels: a room of 182 at zoom 4 shows 45 of 100, which leaves a
    // range of 55 and returns 180.
    const int page = std::min(pictureLength, room / Zoom);
    const int range = pictureLength - page;
    int& position = Along(axis, ScrollPosition);
    // A smaller picture or zoom can leave the old position beyond the end. Without a picture the
    // range is 0, which resets it.
    position = std::min(position, range);
    SetScrollBar(axis, range > 0 ? std::optional(ScrollBarState{range, page, position}) : std::nullopt);
    return page * Zoom;
}

void TBitmap256Control::EvScroll(Axis axis, int position)
{
    Along(axis, ScrollPosition) = position;
    Invalidate();
}

void TBitmap256Control::Paint(TDC& dc)
{
    // The position counts picture pixels, so 10 at zoom 4 shifts the bitmap by 40 screen pixels.
    if (Dib)
        dc.Draw(*Dib, {-ScrollPosition.x * Zoom, -ScrollPosition.y * Zoom}, Zoom);
    else
        PaintPlaceholder(dc);
}

void TBitmap256Control::PaintPlaceholder(TDC& dc) const
{
    dc.SelectPen(TPen(CrossColour));
    dc.Line({0, 0}, {MaxW, MaxH});
    dc.Line({0, MaxH}, {MaxW, 0});

    const bool named = !PictureName.empty() && !PictureName.starts_with(NoTexture);
    dc.Text({MaxW / 2, MaxH / 2 - PlaceholderTextSize / 2},
            named ? Format("No picture (%s)", PictureName) : "No picture",
            TFont(TFont::Pitch::Variable, PlaceholderTextSize), WhiteRgb, TextAlign::Centre, BlackRgb);
}

} // namespace varlow
