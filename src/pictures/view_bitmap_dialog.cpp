/*
 * Joins two sliders and their labels to the picture control that a derived dialog creates. A
 * slider sets the control, and the labels then show what the control holds.
 */
#include "pictures/view_bitmap_dialog.h"

#include "core/text.h"

namespace varlow {

TViewBitmapDialog::TViewBitmapDialog(TWindow* parent, const DialogTemplate& dialogTemplate)
    : TCenterDialog(parent, dialogTemplate)
{
    ZoomSlider.SetScale({.min = MinPictureZoom, .max = MaxPictureZoom, .tickGap = 3});
    // The handlers use Picture(), so they must not run before SetupWindow.
    ZoomSlider.OnChange([this] {
        Picture().SetPictureZoom(ZoomSlider.Position());
        ShowSettings();
    });
    GammaSlider.SetScale({.min = 0, .max = 120, .tickGap = 10, .snapToTicks = true});
    GammaSlider.OnChange([this] {
        Picture().SetPictureGamma(GammaSlider.Position());
        ShowSettings();
    });
}

void TViewBitmapDialog::SetupWindow()
{
    // Virtual, so it cannot be called from the constructor, where the derived override is not yet
    // in force.
    PictureControl = CreatePictureControl(PlaceholderSize(ViewBitmap::Frame));
    Place(Picture(), ViewBitmap::Frame);
    // The control starts with the user's last choices, and the sliders follow it.
    ZoomSlider.SetPosition(Picture().PictureZoom());
    GammaSlider.SetPosition(Picture().PictureGamma());
    ShowSettings();
    TCenterDialog::SetupWindow();
}

void TViewBitmapDialog::ShowSettings()
{
    TStatic(*this, ViewBitmap::ZoomLabel).SetText(Format("%u", Picture().PictureZoom()));
    TStatic(*this, ViewBitmap::GammaLabel).SetText(Format("%u", Picture().PictureGamma()));
}

} // namespace varlow
