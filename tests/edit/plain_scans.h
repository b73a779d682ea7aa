// The slow and obvious ways of doing what the editor does with indexes and in bulk, to compare its results with.
#pragma once

#include "core/level.h"
#include "edit/geometry.h"

#include <vector>

namespace varlow::test {

void PlainRemove(ObjectKind kind, int number);
int PlainFacingSector(int lineDef, Side side);
int PlainSectorBetween(MapPoint a, MapPoint b);
// The Vertices are listed from the head.
bool PlainAutoMerge(std::vector<int>& vertices);

} // namespace varlow::test
