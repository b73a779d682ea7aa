// Tidying up after Vertices were dropped or inserted.
#pragma once

#include "edit/selection.h"

namespace varlow {

// On each axis.
inline constexpr int MergeDistance = 3;

// Merges each of the Vertices into another that lies within MergeDistance, splits the LineDefs that pass that close,
// and then merges LineDefs that have come to lie on each other, asking before each of the three. In the selection a
// merged Vertex gives way to its survivor, which becomes the head if it was not selected. True when anything coincided,
// whatever the answers.
bool AutoMerge(Selection& vertices);

} // namespace varlow
