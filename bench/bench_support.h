// What the benchmarks of editor_bench share. They run on the offscreen platform, with freedoom2.wad as the main WAD, in
// expert mode, and every question is answered with Yes.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace varlow::bench {

inline const std::string MainWad = "/usr/share/games/doom/freedoom2.wad";

// Loads MAPxx, where xx is the benchmark's first argument, and returns its name.
std::string OpenLevel(const benchmark::State& state);

// For Apply: runs a benchmark on MAP01 and on MAP12, which is ten times its size.
void OnSmallAndLargeLevel(benchmark::internal::Benchmark* benchmark);

} // namespace varlow::bench
