/*
 * Builds the tree of Nodes by dividing the list of the level's segs along one partition after
 * another, until the chooser finds none for a list, which then becomes an SSector. Build drives
 * this: Divide parts a list in two, calling Split for segs that cross the line, and EmitSSector
 * stores a finished list. All add to one NodeTree whose records refer to each other by index, so
 * the order of appending matters. Exceeding a limit ends the build with a WriteError.
 */
#include "build/nodes_builder.h"

#include "build/level_progress.h"
#include "build/partition_chooser.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/wad_file.h"
#include "edit/geometry.h"

#include <utility>
#include <vector>

namespace varlow {
namespace {

using SegList = std::vector<Seg>;

void CheckCount(int count, std::string_view objects)
{
    if (count > MaxObjectCount)
        throw WriteError(
            Format("The level is too large to be saved: its nodes need more than %d %s.", MaxObjectCount, objects));
}

// A Node stores the partition's direction in 16-bit words. A line from x = -20000 to x = 20000
// spans 40000 and would not fit, though both ends do.
void CheckPartitionFits(const Seg& partition)
{
    if (!std::in_range<std::int16_t>(partition.Dx()) || !std::in_range<std::int16_t>(partition.Dy()))
        throw WriteError(Format("LineDef #%d is too long to be saved: a partition line can span at most %d units.\n"
                                "Split the LineDef and save again.",
                                partition.lineDef, INT16_MAX));
}

// A seg has its own side on its right, so the second side runs backwards: a LineDef from Vertex 3
// to 7 gives a seg from 7 to 3. The swap must come before the positions and the angle, which are
// taken from the seg's ends.
Seg WholeSide(int number, Side side)
{
    const LineDef& lineDef = LevelLineDefs[number];
    Seg seg{.start = lineDef.start, .end = lineDef.end, .lineDef = static_cast<std::int16_t>(number)};
    if (side == Side::Second) {
        seg.side = 1;
        std::swap(seg.start, seg.end);
    }
    seg.from = PositionOf(LevelVertices[seg.start]);
    seg.to = PositionOf(LevelVertices[seg.end]);
    seg.angle = static_cast<std::int16_t>(VectorAngle(seg.Dx(), seg.Dy()));
    return seg;
}

SegList SegsOfLevel()
{
    SegList segs;
    segs.reserve(std::size(BothSides) * LineDefCount());
    for (int number = 0; number < LineDefCount(); ++number) {
        for (const Side side : BothSides) {
            if (LevelLineDefs[number].SideDefOn(side) != NoObject)
                segs.push_back(WholeSide(number, side));
        }
    }
    return segs;
}

// Good for one Build, which moves the tree out.
class NodesBuilder {
public:
    NodeTree Build(SegList segs);

private:
    // A Node whose subtrees are not finished yet.
    struct OpenNode {
        Node node;
        SegList leftSegs; // waiting while the right subtree is built
    };

    // Takes the partition by value, because the list it was chosen from is overwritten during the
    // division.
    OpenNode Divide(SegList& segs, Seg partition);
    std::pair<Seg, Seg> Split(const Seg& seg, MapPoint point);
    int EmitSSector(const SegList& segs);

    NodeTree Tree{.vertices = LevelVertices};
    PartitionChooser Chooser;
    SegList Left;     // where Divide gathers, so that the lists that wait have no spare room
    int SegTotal = 0; // there are never more SSectors or Nodes than segs, so their limits need no check
};

// Depth first, right before left. The path is kept in a table because a tree can be as deep as it has segs.
NodeTree NodesBuilder::Build(SegList segs)
{
    SegTotal = static_cast<int>(segs.size());
    CheckCount(SegTotal, "Segs");
    // Splits seldom add more than a quarter.
    Tree.segs.Reserve(SegTotal + SegTotal / 4);

    std::vector<OpenNode> path;
    // Say one partition divides the level into R and L. R becomes SSector 0 and the Node's right
    // child; L is then taken up and becomes SSector 1 and the left child; only now is the Node
    // appended. Children thus come before their parent, and the root is the last Node, where the
    // game starts.
    for (;;) {
        while (const Seg* partition = Chooser.ChoosePartitionSeg(segs))
            path.push_back(Divide(segs, *partition));

        int finished = EmitSSector(segs) | Node::SSectorChild;
        // An empty leftSegs means that the left subtree is the one just finished, so the Node is
        // complete. This may complete its parent in turn.
        for (; !path.empty() && path.back().leftSegs.empty(); path.pop_back()) {
            path.back().node.left.child = finished;
            finished = Tree.NodeCount();
            Tree.nodes.Append(path.back().node);
        }
        if (path.empty())
            return std::move(Tree);
        path.back().node.right.child = finished;
        // Leaves the waiting list empty, which is the mark the loop above looks for.
        segs = std::exchange(path.back().leftSegs, {});
    }
}

// Leaves the right side's segs in the list. Both sides keep their order.
NodesBuilder::OpenNode NodesBuilder::Divide(SegList& segs, Seg partition)
{
    CheckPartitionFits(partition);

    Left.clear();
    // The right side is packed into the front of the same list. Each seg read puts at most one
    // there, so writing never overtakes reading.
    auto rightEnd = segs.begin();
    const auto append = [&](const Seg& seg, bool toRight) {
        if (toRight)
            *rightEnd++ = seg;
        else
            Left.push_back(seg);
    };
    for (const Seg& seg : segs) {
        const SegPlace place = PlaceSeg(partition, seg);
        // A seg that straddles the line but yields no point of intersection goes whole to one
        // side.
        if (const auto point = place.straddles ? IntersectPartition(partition, seg, WallOf(seg)) : std::nullopt) {
            const auto [first, rest] = Split(seg, *point);
            append(first, place.startRight);
            append(rest, !place.startRight);
        } else {
            append(seg, place.right);
        }
    }
    segs.erase(rightEnd, segs.end());

    // Build relies on both sides having segs: an empty left list would pass for a finished right
    // subtree.
    if (segs.empty() || Left.empty())
        throw WriteError("Could not split the Segs list (this is a BUG!)");
    return {
        {partition.from, partition.to - partition.from, {ComputeSegBoundingBox(segs)}, {ComputeSegBoundingBox(Left)}},
        Left};
}

// The parts before and after a new Vertex.
std::pair<Seg, Seg> NodesBuilder::Split(const Seg& seg, MapPoint point)
{
    // Both limits are checked before the Vertex is added, so its number fits the segs' 16-bit
    // fields.
    CheckCount(++SegTotal, "Segs");
    CheckCount(Tree.vertices.Count() + 1, "Vertices");

    Seg first = seg;
    Seg rest = seg;
    first.to = rest.from = point;
    first.end = rest.start = static_cast<std::int16_t>(Tree.vertices.Count());
    // The offset runs on along the wall: if the seg starts at 16 and the first part is 50 long,
    // the rest starts at 66. The angle is kept.
    rest.offset = static_cast<std::int16_t>(seg.offset + VectorLength(first.Dx(), first.Dy()));
    Tree.vertices.Append({static_cast<std::int16_t>(point.x), static_cast<std::int16_t>(point.y)});
    return {first, rest};
}

int NodesBuilder::EmitSSector(const SegList& segs)
{
    // Before the segs are appended, while their count is still the index of the first: with 10
    // segs stored, a list of 4 gives {4, 10}.
    Tree.sSectors.Append({static_cast<int>(segs.size()), Tree.SegCount()});
    for (const Seg& seg : segs)
        Tree.segs.Append(seg);
    UpdateLevelProgress({Tree.vertices.Count(), Tree.SegCount(), Tree.SSectorCount()});
    return Tree.SSectorCount() - 1;
}

void ReportResult(const NodeTree& tree)
{
    // Without Nodes the whole level is a single SSector, as no partition was found.
    if (tree.nodes.Empty()) {
        PlayBeep();
        WriteLog("\nError: CreateNodes failed!\n\n");
        return;
    }
    WriteLog(": Nodes created OK.\n");
    WriteLog("\tNumber of Vertices: %d\n", tree.vertices.Count());
    WriteLog("\tNumber of SideDefs: %d\n", SideDefCount());
    WriteLog("\tNumber of Segs:     %d\n", tree.SegCount());
    WriteLog("\tNumber of SSectors: %d\n", tree.SSectorCount());
}

} // namespace

NodeTree CreateNodes()
{
    WriteLog(": Starting Nodes builder...\n");
    WriteLog("\tNumber of Vertices: %d\n", VertexCount());
    WriteLog("\tNumber of Segs:     %d\n", 0); // none is placed yet

    NodeTree tree = NodesBuilder().Build(SegsOfLevel());
    ReportResult(tree);
    return tree;
}

} // namespace varlow
