// Made-up levels near the format's limits, each of one shape that a builder of nodes may find hard: many rooms, a grid
// of Sectors, pillars, a round room, a saw-tooth wall and long corridors at several angles. Each is written as a main
// WAD that holds only E1M1, so that any builder can read it.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace varlow::bench {

class LevelSketch;

struct LevelShape {
    std::string_view name;
    void (*draw)(LevelSketch& sketch);
};

std::span<const LevelShape> SyntheticShapes();

// Returns the number of LineDefs.
int WriteShapeWad(const LevelShape& shape, const std::filesystem::path& path);

} // namespace varlow::bench
