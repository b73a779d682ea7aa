#include "pictures/previews.h"

namespace varlow {

TDisplayBitmapDialog::TDisplayBitmapDialog(TWindow* parent, std::string_view caption)
    : TViewBitmapDialog(parent, DisplayBitmapTemplate)
{
    SetCaption(caption);
}

void TDisplayBitmapDialog::SetupWindow()
{
    TViewBitmapDialog::SetupWindow();
    const Rect desktop = DesktopRect();
    MoveTo({desktop.left, desktop.top});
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
