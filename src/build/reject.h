// REJECT: one bit for each pair of Sectors, which spares the game a test of sight when it is set. None is ever set.
#pragma once

#include "platform/files.h"

namespace varlow {

// Appends the lump of the open level. Throws WriteError.
void WriteRejectLump(OutputFile& file);

} // namespace varlow
