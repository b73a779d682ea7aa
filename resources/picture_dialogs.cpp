/*
 * Lays out two picture dialogs around one shared panel, a picture frame with a zoom and a gamma
 * slider beside it; only the list viewer adds a column of names.
 */
#include "resources/picture_dialogs.h"

namespace varlow {

using namespace layout;

namespace {

// At the initial zoom a viewer holds the widest usual texture, 256 x 128, and a preview one of 128 x 128.
constexpr Size ViewerRoom{520, 400};
constexpr Size PreviewRoom{264, 284};

Item NameColumn()
{
    return Column{Static{ViewBitmap::NamesLabel, "Choose bitmap name:"}, List{ViewBitmap::Names}.Wide(20).Stretch()};
}

Item SliderColumn(const std::string& title, ControlId slider, ControlId value)
{
    return Column{
        Label{title}.Wrapped().Wide(8).High(2).Aligned(Align::Centre),
        Slider{slider}.Stretch().Aligned(Align::Centre),
        Static{value, "-"}.Aligned(Align::Centre),
    };
}

} // namespace

// The control numbers are fixed, so a dialog can hold one panel only, and its other controls must
// keep off 900, 901, 910, 911 and 921. The panel is built from constants, so templates in other
// files can call this during static initialisation in whatever order.
Item PicturePanel(Size room)
{
    return Row{
        Column{Placeholder{ViewBitmap::Frame, room}, Space{}},
        SliderColumn("Zoom factor", ViewBitmap::ZoomSlider, ViewBitmap::ZoomLabel),
        SliderColumn("Gamma Correction", ViewBitmap::GammaSlider, ViewBitmap::GammaLabel),
    };
}

const DialogTemplate ViewBitmapListTemplate{
    "Viewing bitmaps", Column{Row{NameColumn().Stretch(), PicturePanel(ViewerRoom)}.Stretch(), Buttons{Close}}};

const DialogTemplate DisplayBitmapTemplate{"Viewing bitmaps", Column{PicturePanel(PreviewRoom), Buttons{Close}}};

} // namespace varlow
