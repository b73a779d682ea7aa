/*
 * Writes segs, SSectors and Nodes as the 16-bit words of their lumps, field by field, so that the
 * order in the file does not depend on the layout of the structs.
 */
#include "build/node_records.h"

#include <initializer_list>

namespace varlow {
namespace {

void WriteWords(ByteWriter& out, std::initializer_list<int> words)
{
    for (const int word : words)
        out.Int16(word);
}

} // namespace

void WriteRecord(ByteWriter& out, const Seg& seg)
{
    WriteWords(out, {seg.start, seg.end, seg.angle, seg.lineDef, seg.side, seg.offset});
}

void WriteRecord(ByteWriter& out, const SSector& sSector)
{
    WriteWords(out, {sSector.segCount, sSector.firstSeg});
}

void WriteRecord(ByteWriter& out, const Node& node)
{
    WriteWords(out, {node.start.x, node.start.y, node.direction.x, node.direction.y});
    // Right before left, as with the children below.
    for (const MapBox& box : {node.right.box, node.left.box})
        WriteWords(out, {box.maxY, box.minY, box.minX, box.maxX});
    WriteWords(out, {node.right.child, node.left.child});
}

} // namespace varlow
