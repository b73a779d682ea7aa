/*
 * Places a preview beside the dialog that opened it. The shared base does the caption and the
 * placing, and each derived dialog supplies only the control that reads its kind of picture.
 */
#include "pictures/previews.h"

namespace varlow {

TDisplayBitmapDialog::TDisplayBitmapDialog(TWindow* parent, std::string_view caption)
    : TViewBitmapDialog(parent, DisplayBitmapTemplate)
{
    SetCaption(caption);
}

// Beside its opener it hides none of the opener's controls, nor does the opener hide it once it is clicked again.
void TDisplayBitmapDialog::SetupWindow()
{
    // Comes first because it creates the picture control; the moves below then override any place
    // that the window got there.
    TViewBitmapDialog::SetupWindow();
    const Rect desktop = DesktopRect();
    const Rect own = WindowRect();
    // No parent and no room for both end alike, without places. Past the check below, Parent() is
    // therefore not null.
    const std::optional<SideBySide> places =
        Parent() ? BesideOf(Parent()->WindowRect(), {own.Width(), own.Height()}, desktop) : std::nullopt;
    if (!places)
        return MoveTo({desktop.left, desktop.top});
    Parent()->MoveTo(places->owner);
    MoveTo(places->window);
}

TDisplayWallTextureDialog::TDisplayWallTextureDialog(TWindow* parent)
    : TDisplayBitmapDialog(parent, "Viewing Wall textures")
{
}

std::unique_ptr<TBitmap256Control> TDisplayWallTextureDialog::CreatePictureControl(Size room) const
{
    return std::make_unique<TWallTextureControl>(room);
}

TDisplayFloorTextureDialog::TDisplayFloorTextureDialog(TWindow* parent)
    : TDisplayBitmapDialog(parent, "Viewing Floor/Ceiling textures")
{
}

std::unique_ptr<TBitmap256Control> TDisplayFloorTextureDialog::CreatePictureControl(Size room) const
{
    return std::make_unique<TFloorTextureControl>(room);
}

} // namespace varlow
