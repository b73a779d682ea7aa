// The viewers and previews of the game's pictures, and the panel that they share with the Thing dialog.
#pragma once

#include "platform/dialog_template.h"

namespace varlow {

namespace ViewBitmap {
enum : ControlId {
    Names = 100,
    NamesLabel = 101,
    ZoomLabel = 900,
    ZoomSlider = 901,
    GammaLabel = 910,
    GammaSlider = 911,
    Frame = 921,
};
}

// The controls that TViewBitmapDialog needs: room for a picture, with the zoom and brightness sliders on its right.
layout::Item PicturePanel(Size room);

extern const DialogTemplate ViewBitmapListTemplate;
extern const DialogTemplate DisplayBitmapTemplate;

} // namespace varlow
