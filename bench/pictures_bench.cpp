/*
 * Times the composing of wall textures, once for the whole list and once for the costliest texture
 * alone. Both benchmarks get their names from the texture list of the main WAD, outside the timed
 * loops.
 */
#include "bench_support.h"
#include "core/texture_lists.h"
#include "pictures/picture_lumps.h"

#include <algorithm>
#include <chrono>

namespace varlow::bench {
namespace {

std::vector<std::string> WallTextureNames()
{
    LoadWallTextureList();
    std::vector<std::string> names;
    for (const TextureInfo& texture : WallTextureList) {
        if (!texture.name.Is(NoTexture))
            names.emplace_back(texture.name.Text());
    }
    return names;
}

// The best of a few tries, so that another program's turn does not count.
std::chrono::nanoseconds TimeToCompose(const std::string& name)
{
    using Clock = std::chrono::steady_clock;
    // Starts at the largest duration, so the first try replaces it.
    auto best = std::chrono::nanoseconds::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Clock::time_point start = Clock::now();
        // Keeps the compiler from dropping work whose result is not used.
        benchmark::DoNotOptimize(ComposeWallTexture(name));
        best = std::min(best, Clock::now() - start);
    }
    return best;
}

void DecodeEveryWallTexture(benchmark::State& state)
{
    const std::vector<std::string> names = WallTextureNames();
    for (auto _ : state) {
        for (const std::string& name : names)
            benchmark::DoNotOptimize(ComposeWallTexture(name));
    }
    state.SetLabel(Format("%d textures", names.size()));
}
BENCHMARK(DecodeEveryWallTexture)->Unit(benchmark::kMillisecond);

void DecodeSlowestWallTexture(benchmark::State& state)
{
    // Static because the library calls this function again with other iteration counts. The search
    // composes each texture three times, and a repeated search might settle on another texture.
    static const std::string slowest = std::ranges::max(WallTextureNames(), {}, TimeToCompose);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeWallTexture(slowest));
    state.SetLabel(slowest);
}
BENCHMARK(DecodeSlowestWallTexture)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace varlow::bench
