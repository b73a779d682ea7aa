// The marks of the current object and of the selection. They are meant for a context in XOR, where drawing a mark again
// removes it. A tagged LineDef or Sector also marks its partners.
#pragma once

#include "core/colours.h"
#include "core/level.h"
#include "edit/selection.h"
#include "editor/map_dc.h"

namespace varlow {

inline constexpr Colour HighlightColour = Colour::Yellow;
inline constexpr Colour SelectionColour = Colour::Green;
inline constexpr Colour TagPartnerColour = Colour::LightRed;

// NoObject draws nothing.
void MarkObject(TMapDC& dc, ObjectKind kind, int number, Colour colour);
// The same picture as marking each object in SelectionColour, in linear time.
void MarkSelection(TMapDC& dc, ObjectKind kind, const Selection& selection);

} // namespace varlow
