// The modeless previews, which open beside the dialog that opens them, their parent, moving it aside if they must, or
// where the screen is too narrow for both in its top left corner. They show the picture that they are told to.
#pragma once

#include "pictures/view_bitmap_dialog.h"

#include <string_view>

namespace varlow {

class TDisplayBitmapDialog : public TViewBitmapDialog {
public:
    // Only after Create.
    void ShowName(std::string_view name) { Picture().LoadPicture(name); }

protected:
    TDisplayBitmapDialog(TWindow* parent, std::string_view caption);

private:
    void SetupWindow() override;
};

class TDisplayWallTextureDialog final : public TDisplayBitmapDialog {
public:
    explicit TDisplayWallTextureDialog(TWindow* parent);

private:
    std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const override;
};

class TDisplayFloorTextureDialog final : public TDisplayBitmapDialog {
public:
    explicit TDisplayFloorTextureDialog(TWindow* parent);

private:
    std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const override;
};

} // namespace varlow
