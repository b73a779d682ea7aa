// The real game as the judge of a saved level: chocolate-doom plays a demo through it, without a screen or sound.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace varlow::test {

// Succeeds when the game plays to its end a demo in which player 1 runs, turns, shoots and presses on walls in the
// level (such as E1M1 or MAP01). A failure carries what the game printed.
testing::AssertionResult GamePlays(std::string_view levelName, const std::filesystem::path& mainWad,
                                   const std::vector<std::filesystem::path>& patchWads);

} // namespace varlow::test
