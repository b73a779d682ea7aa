/*
 * Runs an external command that makes a level WAD with the built program, then checks its lumps
 * and that the game plays it.
 */
#include "core/text.h"
#include "support/game.h"
#include "support/wad_builder.h"

#include <cstdlib>

namespace varlow::test {
namespace {

using Journey = Test;

TEST_F(Journey, ALevelMadeWithRealKeysAndMouseIsPlayedByTheGame)
{
    const std::filesystem::path wad = Folder / "first.wad";
    const std::string command =
        Format("'%s/tests/shell/make-first-level' '%s' '%s'", VARLOW_SOURCE_DIR, VARLOW_PROGRAM, wad.string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    const Lumps lumps = ReadWad(wad);
    ASSERT_EQ(lumps.size(), 11);
    // A thing is x, y, angle, type and flags, two bytes each; past the 4 position bytes stand 0, 1
    // and 7.
    EXPECT_EQ(Data(lumps[1].data.begin() + 4, lumps[1].data.end()), Words({0, 1, 7})) << "one player 1 start";
    EXPECT_EQ(lumps[2].data.size(), 4 * 14) << "four LineDefs";
    EXPECT_TRUE(GamePlays("MAP01", Freedoom2, {wad}));
}

} // namespace
} // namespace varlow::test
