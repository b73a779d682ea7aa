/*
 * Builds a name row in two mirrored orders from the same framed box and narrow buttons.
 */
#include "resources/name_box.h"

namespace varlow::layout {

namespace {

constexpr int ButtonWidth = 2;

// A Static, so the name is displayed here but cannot be typed in.
Item NameBox(ControlId id)
{
    return Static{id}.Framed().FixedPitch().Wide(NameWidth).Stretch();
}

Item SmallButton(ControlId id, const std::string& label)
{
    return Button{id, label}.Wide(ButtonWidth);
}

} // namespace

Item NameLeftOfList(const NameBoxIds& ids)
{
    return Row{NameBox(ids.box), SmallButton(ids.clear, "c"), SmallButton(ids.copy, "<<")};
}

// Reverses the order above, which keeps the clear button in the middle.
Item NameRightOfList(const NameBoxIds& ids)
{
    return Row{SmallButton(ids.copy, ">>"), SmallButton(ids.clear, "c"), NameBox(ids.box)};
}

} // namespace varlow::layout
