// Copying from the head of a selection to the rest of it. When there is a rest, each of these runs its confirm dialog
// over `parent`, starting from `ticks`, and copies what the user leaves ticked. The head must be written back before.
#pragma once

#include "dialogs/copy_ticks.h"
#include "edit/selection.h"
#include "platform/window.h"

namespace varlow {

void OfferThingCopy(TWindow& parent, const Selection& things, TickSet ticks);
void OfferVertexCopy(TWindow& parent, const Selection& vertices, TickSet ticks);
void OfferSectorCopy(TWindow& parent, const Selection& sectors, TickSet ticks);
// SideDef numbers are never copied: a LineDef keeps its own SideDef, loses it, or gets a new one.
void OfferLineDefCopy(TWindow& parent, const Selection& lineDefs, TickSet ticks);

} // namespace varlow
