// The base of every dialog that shows a picture. Its template holds a PicturePanel.
#pragma once

#include "core/dialog_support.h"
#include "pictures/picture_control.h"
#include "platform/controls.h"
#include "resources/picture_dialogs.h"

#include <memory>

namespace varlow {

class TViewBitmapDialog : public TCenterDialog {
public:
    TViewBitmapDialog(TWindow* parent, const DialogTemplate& dialogTemplate);

protected:
    void SetupWindow() override;

    // Exists once this class's SetupWindow has run.
    TBitmap256Control& Picture() { return *PictureControl; }

private:
    virtual std::unique_ptr<TBitmap256Control> CreatePictureControl(Size room) const = 0;
    void ShowSettings();

    const TVSlider ZoomSlider{*this, ViewBitmap::ZoomSlider};
    const TVSlider GammaSlider{*this, ViewBitmap::GammaSlider};
    std::unique_ptr<TBitmap256Control> PictureControl;
};

} // namespace varlow
