// The controls that show one of the game's pictures, enlarged and brightened, with scroll bars when it does not fit.
// Without a picture they show a crossed placeholder.
#pragma once

#include "pictures/palette.h"
#include "pictures/picture_lumps.h"
#include "platform/canvas_window.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varlow {

inline constexpr int MinPictureZoom = 1;
inline constexpr int MaxPictureZoom = 16;

// The user's last choices, with which every new control starts.
extern int DefaultPictureZoom;
extern int DefaultPictureGamma;
void ResetPictureDefaults();

class TBitmap256Control : public TCanvasWindow {
public:
    // It shrinks to its picture, and never grows beyond `room`.
    explicit TBitmap256Control(Size room);

    // Only sprites heed the translation; see ReadPatchPicture. A file that cannot be read is reported, and leaves no
    // picture.
    void LoadPicture(std::string_view name, int translation = 0);

    // A factor out of range is ignored.
    void SetPictureZoom(int zoom);
    int PictureZoom() const { return Zoom; }
    // The amount that is added to red, green and blue, modulo 256.
    void SetPictureGamma(int gamma);
    int PictureGamma() const { return Gamma; }

protected:
    void Paint(TDC& dc) override;
    void EvScroll(Axis axis, int position) override;

private:
    virtual std::optional<GamePicture> ReadPicture(std::string_view name, int translation) const = 0;

    void LoadGamePalette();
    std::vector<Rgb> BuildLogicalPalette() const;
    void BuildPictureDib(GamePicture picture);
    void FitPictureWindow();
    int FitAxis(Axis axis, int pictureLength, int room);
    void PaintPlaceholder(TDC& dc) const;

    // The largest client area.
    const int MaxW;
    const int MaxH;
    int Zoom = DefaultPictureZoom;
    int Gamma = DefaultPictureGamma;
    Point ScrollPosition; // in pixels of the picture

    std::string PictureName;
    std::optional<ColourTable> GamePalette;
    // The game's colours that the picture uses, and colour 0. The pixels of Dib are positions in this list.
    std::vector<std::uint8_t> UsedColours;
    std::optional<TBitmap> Dib;
};

class TSprite256Control final : public TBitmap256Control {
public:
    using TBitmap256Control::TBitmap256Control;

private:
    std::optional<GamePicture> ReadPicture(std::string_view name, int translation) const override
    {
        return ReadPatchPicture(name, translation);
    }
};

class TWallTextureControl final : public TBitmap256Control {
public:
    using TBitmap256Control::TBitmap256Control;

private:
    std::optional<GamePicture> ReadPicture(std::string_view name, int /*translation*/) const override
    {
        return ComposeWallTexture(name);
    }
};

class TFloorTextureControl final : public TBitmap256Control {
public:
    using TBitmap256Control::TBitmap256Control;

private:
    std::optional<GamePicture> ReadPicture(std::string_view name, int /*translation*/) const override
    {
        return ReadFlatPicture(name);
    }
};

} // namespace varlow
