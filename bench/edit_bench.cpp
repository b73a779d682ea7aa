// The editing operations and the level checks. None should cost much more on MAP12 than its size explains.
#include "bench_support.h"
#include "core/level_lumps.h"
#include "core/master_directory.h"
#include "core/text.h"
#include "core/texture_lists.h"
#include "core/undo.h"
#include "edit/auto_merge.h"
#include "edit/checks.h"
#include "edit/hit_test.h"
#include "edit/object_store.h"
#include "edit/related_objects.h"
#include "edit/topology.h"
#include "edit/transforms.h"
#include "level_shapes.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <unistd.h>

namespace varlow::bench {
namespace {

using enum ObjectKind;

// Times an operation as a mapper pays for it: within its undo step, and on tables without spare room, as loading and
// Undo leave them. The Undo between two runs only swaps the tables.
void Repeat(benchmark::State& state, const Selection& selected, const std::function<void(Selection&)>& operation)
{
    ResetUndoStore();
    for ([[maybe_unused]] const auto iteration : state) {
        Selection selection = selected;
        {
            const UndoStep step("Benchmark");
            operation(selection);
        }
        if (PeekUndoRecord())
            UndoOnce();
    }
    ReleaseUndoStore();
}

void DeleteAll(benchmark::State& state, ObjectKind kind)
{
    OpenLevel(state);
    Repeat(state, SelectAll(kind), [&](Selection& all) { RemoveObjects(kind, all); });
}

void CopyAll(benchmark::State& state, ObjectKind kind)
{
    OpenLevel(state);
    // A copy of all of MAP12's Sectors would need more SideDefs than a level can hold, and be refused at once.
    const int count = kind == Sectors ? SectorCount() * 3 / 4 : ObjectCount(kind);
    Repeat(state, SelectWhere(count, [](int) { return true; }), [&](Selection& all) {
        if (!DuplicateObjects(kind, all))
            throw std::length_error("the copies do not fit the level");
    });
}

void MoveAll(benchmark::State& state, ObjectKind kind)
{
    OpenLevel(state);
    Repeat(state, SelectAll(kind), [&](const Selection& all) {
        BeginTranslation({0, 0}, 0);
        TranslateObjects(kind, all, {64, 64}, 0);
    });
}

void RotateAll(benchmark::State& state, ObjectKind kind)
{
    OpenLevel(state);
    Repeat(state, SelectAll(kind), [&](const Selection& all) { TransformObjects(kind, all, 0.5, 1); });
}

// Nothing is found there, so the whole table is searched.
void PickInEmptySpace(benchmark::State& state, ObjectKind kind)
{
    OpenLevel(state);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(FindObjectAt(kind, MapBox::Around({LevelMinX - 500, LevelBounds().Centre().y}, 4)));
}

// A press searches the selection before the whole table.
void PickAmongAllSelectedInEmptySpace(benchmark::State& state, ObjectKind kind)
{
    OpenLevel(state);
    const Selection all = SelectAll(kind);
    const MapBox box = MapBox::Around({LevelMinX - 500, LevelBounds().Centre().y}, 4);
    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(FindSelectedObjectAt(kind, box, all));
}

void MergeDroppedVertex(benchmark::State& state)
{
    OpenLevel(state);
    const LineDef& lineDef = LevelLineDefs[0];
    LevelVertices[lineDef.start] = LevelVertices[lineDef.end];
    Repeat(state, {lineDef.start}, AutoMerge);
}

void MergeAllVertices(benchmark::State& state)
{
    OpenLevel(state);
    Repeat(state, SelectAll(Vertices), AutoMerge);
}

// The worst case: every Vertex and every LineDef has a twin.
void MergeCopyOfAllLineDefs(benchmark::State& state)
{
    OpenLevel(state);
    Selection copies = SelectAll(LineDefs);
    DuplicateObjects(LineDefs, copies);
    Repeat(state, VerticesOfLineDefs(copies), AutoMerge);
}

// Each split is measured against the walls and Vertices near it, and against the splits before it.
void SplitAllLineDefs(benchmark::State& state)
{
    OpenLevel(state);
    Repeat(state, SelectAll(LineDefs), [](const Selection& all) { AddMidVertices(all); });
}

// Every n-th LineDef of a made-up level of 32,044, the first argument being n. The level cannot hold all of their
// halves, and can hold those of every 45th.
void SplitLineDefsOfMadeUpLevel(benchmark::State& state)
{
    const auto pillars = std::ranges::find(SyntheticShapes(), "pillars", &LevelShape::name);
    const std::filesystem::path wad =
        std::filesystem::temp_directory_path() / Format("varlow-pillars-%d.wad", getpid());
    WriteShapeWad(*pillars, wad);
    LoadMainWad(wad.string());
    LoadLevelObjects("E1M1");
    const auto step = static_cast<int>(state.range(0));
    Repeat(state, SelectWhere(LineDefCount(), [&](int lineDef) { return lineDef % step == 0; }),
           [](const Selection& some) { AddMidVertices(some); });
    CloseLevel();
    LoadMainWad(MainWad);
    std::filesystem::remove(wad);
}

// Under the real progress dialog.
void Verify(benchmark::State& state, bool (*check)())
{
    OpenLevel(state);
    LoadWallTextureList();
    LoadFlatList();
    Repeat(state, {}, [&](const Selection&) { check(); });
}

#define BENCHMARK_IN_EACH_MODE(function)                                                                               \
    BENCHMARK_CAPTURE(function, Things, Things)->Apply(OnSmallAndLargeLevel);                                          \
    BENCHMARK_CAPTURE(function, Vertices, Vertices)->Apply(OnSmallAndLargeLevel);                                      \
    BENCHMARK_CAPTURE(function, LineDefs, LineDefs)->Apply(OnSmallAndLargeLevel);                                      \
    BENCHMARK_CAPTURE(function, Sectors, Sectors)->Apply(OnSmallAndLargeLevel)

BENCHMARK_IN_EACH_MODE(DeleteAll);
BENCHMARK_IN_EACH_MODE(CopyAll);
BENCHMARK_IN_EACH_MODE(MoveAll);
BENCHMARK_IN_EACH_MODE(RotateAll);
BENCHMARK_IN_EACH_MODE(PickInEmptySpace);
BENCHMARK_IN_EACH_MODE(PickAmongAllSelectedInEmptySpace);
BENCHMARK(MergeDroppedVertex)->Apply(OnSmallAndLargeLevel);
BENCHMARK(MergeAllVertices)->Apply(OnSmallAndLargeLevel);
BENCHMARK(MergeCopyOfAllLineDefs)->Apply(OnSmallAndLargeLevel);
BENCHMARK(SplitAllLineDefs)->Apply(OnSmallAndLargeLevel);
BENCHMARK(SplitLineDefsOfMadeUpLevel)->ArgName("every")->Arg(1)->Arg(45)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Verify, ClosedSectors, VerifyClosedSectors)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(Verify, CrossReferences, VerifyCrossReferences)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(Verify, MissingTextures, VerifyMissingTextures)->Apply(OnSmallAndLargeLevel);
BENCHMARK_CAPTURE(Verify, TextureNames, VerifyTextureNames)->Apply(OnSmallAndLargeLevel);

} // namespace
} // namespace varlow::bench
