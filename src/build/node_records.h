// The records of the SEGS, SSECTORS and NODES lumps.
#pragma once

#include "build/nodes_builder.h"
#include "core/bytes.h"

namespace varlow {

void WriteRecord(ByteWriter& out, const Seg& seg);
void WriteRecord(ByteWriter& out, const SSector& sSector);
void WriteRecord(ByteWriter& out, const Node& node);

} // namespace varlow
