// The modal viewers of the main menu: a sorted list of names beside the picture of the chosen one.
#pragma once

#include "pictures/view_bitmap_dialog.h"

#include <string>
#include <string_view>
#include <vector>

namespace varlow {

// Pairs a list of names with the picture control of its base. A derived dialog passes its names to
// the constructor and overrides CreatePictureControl; the base calls that during SetupWindow, and
// a choice in the list then loads into the control.
class TViewBitmapListDialog : public TViewBitmapDialog {
protected:
    TViewBitmapListDialog(TWindow* parent, std::string_view caption, std::string_view prompt,
                          std::vector<std::string> names);

private:
    void ShowChosenName();

    // Its lines stand in the order of Names, so Names must not be reordered or shortened once the
    // list is filled.
    const TListBox List{*this, ViewBitmap::Names};
    std::vector<std::string> Names;
};

class TViewSpriteDialog final : public TViewBitmapListDialog {
public:
    explicit TViewSpriteDialog(TWindow* parent);

private:
    std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const override;
};

class TViewWallTextureDialog final : public TViewBitmapListDialog {
public:
    explicit TViewWallTextureDialog(TWindow* parent);

private:
    std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const override;
};

class TViewFloorTextureDialog final : public TViewBitmapListDialog {
public:
    explicit TViewFloorTextureDialog(TWindow* parent);

private:
    std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const override;
};

} // namespace varlow
