/*
 * Cleans up around a selection of Vertices in three phases whose order matters: merging Vertices
 * that nearly coincide, splitting LineDefs that pass close by, and merging LineDefs that then join
 * the same two Vertices. Each phase has its own Question, and a refusal in one of the first two
 * ends the run. Strips narrow the search to candidates by x, and exact tests follow.
 */
#include "edit/auto_merge.h"

#include "edit/hit_test.h"
#include "edit/object_store.h"
#include "edit/prompts.h"
#include "edit/related_objects.h"
#include "edit/strips.h"
#include "edit/topology.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace varlow {

namespace {

// Asked until the answer is Yes. A phase changes nothing before that, so it may put off its deletions to its end: no
// box comes up in between.
class Question {
public:
    // Keeps only a view of the text, so the characters must outlive the Question; the callers here
    // pass literals.
    explicit Question(std::string_view text) : Text(text) {}

    bool Ask()
    {
        Granted = Granted || Confirm(Text);
        return Granted;
    }

    bool Granted = false;

private:
    std::string_view Text;
};

MapBox Surroundings(int vertex)
{
    return MapBox::Around(PositionOf(LevelVertices[vertex]), MergeDistance);
}

// The lowest-numbered other Vertex in the same place, or NoObject.
int FindTwin(int vertex, const Strips& vertexColumns, const Selection& gone)
{
    const MapBox box = Surroundings(vertex);
    std::vector<int> twins = vertexColumns.Within(box.minX, box.maxX);
    // The strips go by x alone, so the box test is still needed for y. Vertices already merged are
    // left out, as they are about to disappear.
    std::erase_if(twins, [&](int other) {
        return !box.Contains(PositionOf(LevelVertices[other])) || other == vertex || InSelection(gone, other);
    });
    return twins.empty() ? NoObject : std::ranges::min(twins);
}

// False when the user declined.
bool MergeCoincidingVertices(Selection& vertices, Question& question)
{
    Strips columns;
    for (int vertex = 0; vertex < VertexCount(); ++vertex)
        columns.Add(vertex, LevelVertices[vertex].x, LevelVertices[vertex].x);

    std::vector<int> survivors(VertexCount());
    std::iota(survivors.begin(), survivors.end(), 0);
    Selection merged;
    // Walks a copy, because the loop adds survivors to vertices.
    for (const int vertex : Selection(vertices)) {
        const int twin = FindTwin(vertex, columns, merged);
        if (twin == NoObject)
            continue;
        // A refusal can come only at the first twin, before anything is recorded, because a Yes
        // holds for the rest of the phase.
        if (!question.Ask())
            return false;
        // If 5 goes to 3 and later 3 goes to 1, the entry of 5 stays 3 until the loop below turns
        // it into 1.
        survivors[vertex] = twin;
        AddToSelection(merged, vertex);
        AddToSelection(vertices, twin);
    }
    if (merged.Empty())
        return true;

    // A twin may have been merged in its turn. That happened later, so it comes earlier here.
    for (const int vertex : merged)
        survivors[vertex] = survivors[survivors[vertex]];
    // Must precede MergeVertices: VertexCount still includes the merged ones here, and merged is
    // moved away next.
    RenumberSelection(vertices, NumbersAfterRemoval(VertexCount(), merged));
    MergeVertices(std::move(merged), survivors);
    return true;
}

void AddToColumns(Strips& columns, int lineDef)
{
    columns.Add(lineDef, StartOf(LevelLineDefs[lineDef]).x, EndOf(LevelLineDefs[lineDef]).x);
}

// In ascending order, without those that end there.
std::vector<int> LineDefsPassing(int vertex, const Strips& lineDefColumns)
{
    const MapBox box = Surroundings(vertex);
    std::vector<int> passing = lineDefColumns.Within(box.minX, box.maxX);
    std::erase_if(passing, [&](int number) {
        const LineDef& lineDef = LevelLineDefs[number];
        return lineDef.start == vertex || lineDef.end == vertex || !LineDefIntersectsBox(lineDef, box);
    });
    // A LineDef can turn up more than once, as a split registers it again. unique drops only
    // neighbouring repeats, so the sort comes first.
    std::ranges::sort(passing);
    passing.erase(std::unique(passing.begin(), passing.end()), passing.end());
    return passing;
}

// False when the user declined, or the level is full.
bool SplitPassingLineDefs(const Selection& vertices, Question& question)
{
    Strips columns;
    for (int lineDef = 0; lineDef < LineDefCount(); ++lineDef)
        AddToColumns(columns, lineDef);

    for (const int vertex : vertices) {
        for (const int lineDef : LineDefsPassing(vertex, columns)) {
            if (!question.Ask() || !HasRoomToSplit({lineDef}))
                return false;
            // Both parts end at the Vertex, so neither passes it any more. The old, wider entry of
            // the shortened LineDef does no harm, since LineDefsPassing tests the line itself
            // again.
            AddToColumns(columns, SplitLineDef(lineDef, vertex));
            // The bend may reach into another strip.
            columns.Add(lineDef, LevelVertices[vertex].x, LevelVertices[vertex].x);
        }
    }
    return true;
}

// For each LineDef the next higher one between the same Vertices, or NoObject.
std::vector<int> ChainSuperimposedLineDefs()
{
    std::vector<int> next(LineDefCount());
    std::unordered_map<int, int> lowest(LineDefCount());
    // Counting down, lowest holds the lowest number met so far for a pair. With 2, 5 and 9 on the
    // same Vertices, 9 gets NoObject, 5 gets 9 and 2 gets 5.
    for (int number = LineDefCount() - 1; number >= 0; --number) {
        const int key = VertexPairKey(LevelLineDefs[number].start, LevelLineDefs[number].end);
        next[number] = std::exchange(lowest.try_emplace(key, NoObject).first->second, number);
    }
    return next;
}

void TakeMissingSides(LineDef& kept, const LineDef& other)
{
    // A LineDef that runs the other way has its first side where kept has its second, so the sides
    // are swapped.
    const bool reversed = kept.start != other.start;
    for (const Side side : BothSides)
        if (kept.SideDefOn(side) == NoObject)
            kept.SideDefOn(side) = other.SideDefOn(reversed ? Opposite(side) : side);
    if (kept.firstSideDef != NoObject && kept.secondSideDef != NoObject)
        kept.flags |= LineDefFlag::TwoSided;
}

void MergeSuperimposedLineDefs(Question& question)
{
    const std::vector<int> next = ChainSuperimposedLineDefs();
    Selection merged;
    for (int kept = 0; kept < LineDefCount(); ++kept) {
        if (InSelection(merged, kept))
            continue;
        for (int other = next[kept]; other != NoObject; other = next[other]) {
            // After a No the next pair asks again, so 2 may take 9 but not 5; the selection test
            // then keeps 5 from taking 9 as well.
            if (!InSelection(merged, other) && question.Ask()) {
                TakeMissingSides(LevelLineDefs[kept], LevelLineDefs[other]);
                AddToSelection(merged, other);
            }
        }
    }
    if (!merged.Empty())
        RemoveObjects(ObjectKind::LineDefs, merged);
}

} // namespace

bool AutoMerge(Selection& vertices)
{
    const LongOperation operation;

    SetStatusText("AutoMerge: Merging Vertices ...");
    Question merge("Some Vertices occupy the same position.\nDo you want to merge them into one ?");
    if (!MergeCoincidingVertices(vertices, merge))
        return true;

    SetStatusText("AutoMerge: Spliting LineDefs ...");
    // Taken after merging, when vertices holds the new numbers, and before splitting, which itself
    // ties LineDefs to the Vertices.
    const bool haveLineDefs = !LineDefsAtVertices(vertices).Empty();
    Question split("Some Vertices are on a LineDef. Do you want to split the LineDef there ?");
    if (!SplitPassingLineDefs(vertices, split))
        return true;

    // If control gets here, a question without a Yes was never put, so changed is false only when
    // nothing coincided.
    const bool changed = merge.Granted || split.Granted;
    if (changed && haveLineDefs) {
        SetStatusText("AutoMerge: Merging LineDefs ...");
        Question superimposed("Some LineDefs are superimposed. Do you want to merge them into one ?");
        MergeSuperimposedLineDefs(superimposed);
    }
    return changed;
}

} // namespace varlow
