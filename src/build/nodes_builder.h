// The nodes builder: divides the level's segs again and again, until each group is convex. The game walks the resulting
// tree to draw from front to back and to find the Sector under a point.
#pragma once

#include "build/seg.h"
#include "core/memory.h"

namespace varlow {

// A convex group of consecutive segs.
struct SSector {
    int segCount = 0;
    int firstSeg = 0;
};

struct Node {
    static constexpr int SSectorChild = 0x8000;

    struct Half {
        MapBox box;
        int child = 0; // a Node's number, or an SSector's with SSectorChild set
    };

    MapPoint start; // of the partition line
    MapPoint direction;
    Half right;
    Half left;
};

struct NodeTree {
    Block<Vertex> vertices; // those of the level, then the points at which segs were split
    Block<Seg> segs;
    Block<SSector> sSectors;
    Block<Node> nodes; // each after its children, so the root is the last; none in a convex level

    int SegCount() const { return segs.Count(); }
    int SSectorCount() const { return sSectors.Count(); }
    int NodeCount() const { return nodes.Count(); }
};

// Builds the tree of the open level, and leaves the level as it is. Throws WriteError when the lumps could not hold it.
NodeTree CreateNodes();

} // namespace varlow
