/*
 * Checks what TBitmap256Control puts on the screen by loading made-up pictures and reading the
 * window's pixels back. A test sets a size and loads a name; the control then asks SizedControl's
 * ReadPicture, which answers with a picture of that size or with none. The fixture loads a palette
 * and sets the brightness to 0, so the expected colours are the palette's own: 200 is {200, 100,
 * 0}, 100 is {100, 50, 0} and 0 is black.
 */
#include "core/master_directory.h"
#include "pictures/picture_control.h"
#include "support/picture_builder.h"

#include <algorithm>

namespace varlow::test {
namespace {

// Shows a blank sprite of any size, with colour 200 in its first pixel and 100 in its last.
class SizedControl : public TBitmap256Control {
public:
    using TBitmap256Control::EvScroll;
    using TBitmap256Control::TBitmap256Control;

    // LoadPicture gets this through ReadPicture, so it has to be set before that call; when empty,
    // the control shows its placeholder.
    std::optional<Size> NextSize;

private:
    std::optional<GamePicture> ReadPicture(std::string_view /*name*/, int /*translation*/) const override
    {
        if (!NextSize)
            return std::nullopt;
        GamePicture picture{NextSize->width, NextSize->height, Bytes(NextSize->width * NextSize->height)};
        picture.At(0, 0) = 200;
        picture.At(picture.width - 1, picture.height - 1) = 100;
        return picture;
    }
};

class PictureControl : public WindowTest {
protected:
    PictureControl()
    {
        WriteWad("main.wad", "IWAD", {{"E1M1", {}}, {"PLAYPAL", PaletteLump()}});
        LoadMainWad("main.wad");
        Control.SetPictureGamma(0);
        Control.Show();
    }

    void Load(std::optional<Size> size, std::string_view name = "NAME")
    {
        Control.NextSize = size;
        Control.LoadPicture(name);
    }

    Picture Shown() const { return User.Find("Bitmap256Control").value().Grab(); }

    SizedControl Control{{202, 202}};
};

TEST_F(PictureControl, EachPixelBecomesACrispSquareAtEveryZoom)
{
    Load(Size{3, 2});

    for (int zoom = MinPictureZoom; zoom <= MaxPictureZoom; ++zoom) {
        Control.SetPictureZoom(zoom);
        const Picture shown = Shown();
        ASSERT_EQ(shown.size, (Size{3 * zoom, 2 * zoom}));
        // The last pixel of the first square and the first pixel of the last one: smooth scaling
        // would mix in the black neighbours here.
        EXPECT_EQ(shown.At({zoom - 1, zoom - 1}), (Rgb{200, 100, 0}));
        EXPECT_EQ(shown.At({2 * zoom, zoom}), (Rgb{100, 50, 0}));
        EXPECT_EQ(std::ranges::count(shown.pixels, BlackRgb), 4 * zoom * zoom);
    }

    Control.SetPictureZoom(0);
    Control.SetPictureZoom(17);
    EXPECT_EQ(Control.PictureZoom(), MaxPictureZoom);
}

TEST_F(PictureControl, BrightnessIsAddedToEveryColourButTheFirst)
{
    Load(Size{2, 2});

    Control.SetPictureGamma(120);

    EXPECT_EQ(Shown().At({0, 0}), (Rgb{255, 220, 120}));
    EXPECT_EQ(Shown().At({2, 0}), BlackRgb);
}

TEST_F(PictureControl, ScrollBarsAppearAsNeededAndLeaveWholePixelsVisible)
{
    constexpr int Zoom = 4;
    // Rounded down to whole picture pixels: 198 without a bar gives 49 * 4 = 196, and a bar of 15,
    // say, leaves 183, hence 180. In the last case 49 * 4 fits the width until the vertical bar
    // takes its share.
    const int besideBar = (198 - Control.ScrollBarThickness()) / Zoom * Zoom;
    const struct {
        const char* what;
        Size picture;
        Size visible;
    } cases[] = {
        {"just fits", {49, 49}, {196, 196}},
        {"too wide", {64, 20}, {196, 80}},
        {"too high", {20, 64}, {80, 196}},
        {"both", {64, 64}, {besideBar, besideBar}},
        {"one bar calls for the other", {49, 64}, {besideBar, besideBar}},
    };
    Control.SetPictureZoom(Zoom);
    for (const auto& [what, picture, visible] : cases) {
        Load(picture);
        EXPECT_EQ(Shown().size, visible) << what;
    }
}

TEST_F(PictureControl, ScrollingGoesByPicturePixelsAndStaysInsideASmallerPicture)
{
    Control.SetPictureZoom(16);
    Load(Size{60000, 20});
    const Size view = Shown().size;
    const Point lastPixel{view.width - 16, view.height - 16};

    // Positions count picture pixels: at zoom 16 this picture is 960000 screen pixels wide, more
    // than 16 bits can hold.
    Control.EvScroll(Axis::Horizontal, 60000 - view.width / 16);
    Control.EvScroll(Axis::Vertical, 20 - view.height / 16);
    EXPECT_EQ(Shown().At(lastPixel), (Rgb{100, 50, 0}));

    // 15 * 16 = 240 still needs both bars, so the view keeps its size, while the old positions lie
    // beyond the new picture and have to be pulled back.
    Load(Size{15, 15});
    EXPECT_EQ(Shown().At(lastPixel), (Rgb{100, 50, 0}));
}

TEST_F(PictureControl, ThePlaceholderIsCrossedOutAndNamesWhatIsMissing)
{
    const Picture nameless = Shown();
    EXPECT_EQ(nameless.size, (Size{200, 200}));
    EXPECT_EQ(nameless.At({20, 20}), (Rgb{192, 192, 192}));
    EXPECT_EQ(nameless.At({20, 100}), BlackRgb);

    Load(Size{2, 2});
    Load(std::nullopt, "-");
    EXPECT_TRUE(Shown() == nameless);
    Load(std::nullopt, "TROOA1");
    EXPECT_FALSE(Shown() == nameless);
}

TEST_F(PictureControl, WithoutAPaletteThePictureIsGrey)
{
    WriteWad("grey.wad", "IWAD", {{"E1M1", {}}});
    LoadMainWad("grey.wad");

    User.ExpectBox("Couldn't locate DOOM palette");
    Load(Size{2, 2});

    EXPECT_EQ(Shown().At({0, 0}), (Rgb{200, 200, 200}));
}

} // namespace
} // namespace varlow::test
